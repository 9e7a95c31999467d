#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Vec3.h"

namespace platform {

class Rigidbody;

// A collision volume. Positions are the object's position plus the centre.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center;
    // The rigid body this collider moves with: on its own object or a parent.
    Rigidbody* attachedRigidbody() const;
    virtual bool overlaps(const Collider& other) const = 0;
    // Distance along the ray to the first point of this volume, if it is hit within maxDistance.
    virtual std::optional<float> raycast(Vec3 origin, Vec3 direction, float maxDistance) const = 0;
    Vec3 worldCenter() const;

    void awake() override;
    void onDestroy() override;
    static void bindMembers(Binder<Collider>& b);
};

class BoxCollider : public Collider {
    CAMPAIGN_COMPONENT(BoxCollider)
public:
    static void bindMembers(Binder<BoxCollider>& b) { b.inherit<Collider>(); }
    Vec3 size{1, 1, 1};
    bool overlaps(const Collider& other) const override;
    std::optional<float> raycast(Vec3 origin, Vec3 direction, float maxDistance) const override;
};

class SphereCollider : public Collider {
    CAMPAIGN_COMPONENT(SphereCollider)
public:
    static void bindMembers(Binder<SphereCollider>& b) { b.inherit<Collider>(); }
    float radius = 0.5f;
    bool overlaps(const Collider& other) const override;
    std::optional<float> raycast(Vec3 origin, Vec3 direction, float maxDistance) const override;
};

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
class Physics {
public:
    // The nearest solid (non-trigger) collider hit by the ray within maxDistance.
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance) const;
    void step();

    void add(Collider& c);
    void remove(Collider& c);

private:
    void notify(Collider& self, Collider& other, bool entered);
    std::vector<Collider*> colliders_;
    std::vector<std::pair<Collider*, Collider*>> touching_, next_;
    std::vector<Rigidbody*> bodies_;
};

}  // namespace platform
