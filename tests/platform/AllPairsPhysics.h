/*
 * Finds touching colliders by comparing each live one with those after it in the list, so n
 * colliders need up to n(n-1)/2 shape tests. Bodies are looked up once into a list parallel to the
 * input, and pairs that cannot count are dropped before the costlier shape test. Both lists are
 * members refilled on each call, so the returned reference shows these pairs only until the next
 * call.
 */
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Physics.h"

namespace testing_support {

// The physics step as it was before the broad phase: every pair of live colliders, in list
// order, tested with the shapes' own rules. Kept as the reference the sort-and-sweep step is
// checked against (tests) and measured against (bench).
class AllPairsPhysics {
public:
    using Pair = std::pair<platform::Collider*, platform::Collider*>;

    // The touching pairs among the colliders, as the all-pairs step would report them.
    const std::vector<Pair>& contacts(const std::vector<platform::Collider*>& colliders) {
        pairs_.clear();
        bodies_.clear();
        // Indices must match those of the input, so a collider that is not live still takes a
        // place, as null.
        for (platform::Collider* c : colliders) bodies_.push_back(live(*c) ? c->attachedRigidbody() : nullptr);
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            if (!live(*colliders[i])) continue;
            for (std::size_t j = i + 1; j < colliders.size(); ++j) {
                if (!live(*colliders[j])) continue;
                // A pair needs a body on at least one side, and two colliders of the same body do
                // not touch each other.
                if (!bodies_[i] && !bodies_[j]) continue;
                if (bodies_[i] && bodies_[i] == bodies_[j]) continue;
                if (overlap(*colliders[i], *colliders[j])) pairs_.emplace_back(colliders[i], colliders[j]);
            }
        }
        return pairs_;
    }

private:
    static bool live(const platform::Collider& c) { return c.isActiveAndEnabled(); }
    static float clampf(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }

    static bool overlap(const platform::Collider& a, const platform::Collider& b) {
        using platform::BoxCollider;
        using platform::SphereCollider;
        auto* ab = dynamic_cast<const BoxCollider*>(&a);
        auto* bb = dynamic_cast<const BoxCollider*>(&b);
        auto* as = dynamic_cast<const SphereCollider*>(&a);
        auto* bs = dynamic_cast<const SphereCollider*>(&b);
        if (ab && bb) {
            // Size is the full extent, hence the halves. Boxes of size 2 centred at 0 and 2 span
            // -1 to 1 and 1 to 3; the shared edge counts as touching.
            platform::Vec3 amin = ab->worldCenter() - ab->size * 0.5f, amax = ab->worldCenter() + ab->size * 0.5f;
            platform::Vec3 bmin = bb->worldCenter() - bb->size * 0.5f, bmax = bb->worldCenter() + bb->size * 0.5f;
            return amin.x <= bmax.x && amax.x >= bmin.x && amin.y <= bmax.y && amax.y >= bmin.y && amin.z <= bmax.z &&
                   amax.z >= bmin.z;
        }
        if (as && bs) {
            float r = as->radius + bs->radius;
            platform::Vec3 d = as->worldCenter() - bs->worldCenter();
            // Comparing squares avoids the root: radii 1 and 2 with centres 3 apart give 9 <= 9, a
            // touch.
            return d.dot(d) <= r * r;
        }
        // One of each shape is left here, in either order; this relies on colliders being boxes or
        // spheres.
        const BoxCollider* box = ab ? ab : bb;
        const SphereCollider* sphere = as ? as : bs;
        platform::Vec3 min = box->worldCenter() - box->size * 0.5f, max = box->worldCenter() + box->size * 0.5f;
        platform::Vec3 c = sphere->worldCenter();
        // The point of the box nearest to the sphere's centre. For a box from -1 to 1 and a centre
        // at x = 3, it lies at x = 1, so a radius of 2 just touches. A centre inside the box is
        // its own nearest point, at distance 0.
        platform::Vec3 p{clampf(c.x, min.x, max.x), clampf(c.y, min.y, max.y), clampf(c.z, min.z, max.z)};
        return (p - c).dot(p - c) <= sphere->radius * sphere->radius;
    }

    std::vector<Pair> pairs_;
    std::vector<platform::Rigidbody*> bodies_;
};

}  // namespace testing_support
