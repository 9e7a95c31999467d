#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Vec3.h"

namespace platform {

class Rigidbody;

enum class ColliderShape { Box, Sphere };

// A collision volume. Positions are the object's position plus the centre. The shape is a tag,
// not a virtual call, so that the physics step tests pairs from flat arrays.
class Collider : public Component {
public:
    const ColliderShape shape;
    bool isTrigger = false;
    Vec3 center;
    // The rigid body this collider moves with: on its own object or a parent.
    Rigidbody* attachedRigidbody() const;
    bool overlaps(const Collider& other) const;
    // Distance along the ray to the first point of this volume, if it is hit within maxDistance.
    std::optional<float> raycast(Vec3 origin, Vec3 direction, float maxDistance) const;
    Vec3 worldCenter() const;

    void awake() override;
    void onDestroy() override;
    static void bindMembers(Binder<Collider>& b);

protected:
    explicit Collider(ColliderShape s) : shape(s) {}
};

class BoxCollider : public Collider {
    CAMPAIGN_COMPONENT(BoxCollider)
public:
    BoxCollider() : Collider(ColliderShape::Box) {}
    static void bindMembers(Binder<BoxCollider>& b) { b.inherit<Collider>(); }
    Vec3 size{1, 1, 1};
};

class SphereCollider : public Collider {
    CAMPAIGN_COMPONENT(SphereCollider)
public:
    SphereCollider() : Collider(ColliderShape::Sphere) {}
    static void bindMembers(Binder<SphereCollider>& b) { b.inherit<Collider>(); }
    float radius = 0.5f;
};

// A collider's volume as the physics step sees it: its bounds and, for a sphere, its centre
// and radius. Built afresh for every step and every ray cast.
struct ColliderVolume {
    ColliderShape shape = ColliderShape::Box;
    Vec3 min, max;  // the box itself, or the box around the sphere
    Vec3 centre;
    float radius = 0;
};
ColliderVolume volumeOf(const Collider& c);
bool volumesOverlap(const ColliderVolume& a, const ColliderVolume& b);
std::optional<float> raycastVolume(const ColliderVolume& v, Vec3 origin, Vec3 direction, float maxDistance);

// A body the physics step moves and reports contacts for. The headless physics does not
// integrate forces: it records the last push so that callers can check it.
class Rigidbody : public Component {
    CAMPAIGN_COMPONENT(Rigidbody)
public:
    bool isKinematic = false;
    Vec3 lastForce;
    void addForce(Vec3 force) { lastForce = force; }
    static void bindMembers(Binder<Rigidbody>& b);
};

struct Collision {
    Collider* collider = nullptr;  // the other collider
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other's body, if any
};

struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0;
    Vec3 point;
};

// Overlap contacts and triggers, checked after every fixed step, and ray casts.
// Contacts are reported for pairs in which at least one collider has a rigid body.
//
// The step finds candidate pairs by sort and sweep along x (its cost grows with the colliders
// and the pairs that are near, not with every pair), tests them from flat arrays by shape tag,
// and reports them in the order the all-pairs step would: by the first collider's place in the
// list, then the second's.
class Physics {
public:
    // The nearest solid (non-trigger) collider hit by the ray within maxDistance.
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance) const;
    void step();
    // Off, the step finds and reports nothing: only for measuring what the rest of a frame costs.
    bool stepEnabled = true;

    void add(Collider& c);
    void remove(Collider& c);

    // The colliders in the order they were added (for tools and reference checks).
    const std::vector<Collider*>& colliders() const { return colliders_; }
    // The pairs found touching at the last step, in the order they were reported.
    const std::vector<std::pair<Collider*, Collider*>>& contacts() const { return touching_; }

private:
    void notify(Collider& self, Collider& other, bool entered);
    void refreshVolumes() const;
    void findPairs();
    bool wasTouching(const std::pair<Collider*, Collider*>& pair) const;

    std::vector<Collider*> colliders_;
    std::vector<std::pair<Collider*, Collider*>> touching_, next_, touchingSorted_;
    std::vector<Rigidbody*> bodies_;
    // Scratch of each step, kept so that a step allocates nothing once they have grown.
    mutable std::vector<ColliderVolume> volumes_;
    mutable std::vector<char> live_;
    std::vector<std::uint32_t> order_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> candidates_;
};

}  // namespace platform
