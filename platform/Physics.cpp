/*
 * Keeps the list of colliders, finds which of them touch, and casts rays against them. Colliders
 * enter and leave the list through awake() and onDestroy(). Each step or ray cast first turns the
 * live ones into flat volumes, and the free functions test those. step() pairs the volumes,
 * compares the pairs with those of the step before, and calls the components on both sides. The
 * order of the collider list decides the order of the callbacks, so it must stay stable.
 */
#include "platform/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"

namespace platform {

namespace {
float clampf(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }

// Clamping the centre to the box gives the box point nearest to it; a centre inside clamps to
// itself, at distance 0. Exact touching counts as overlap.
bool sphereBox(Vec3 c, float r, Vec3 min, Vec3 max) {
    Vec3 p{clampf(c.x, min.x, max.x), clampf(c.y, min.y, max.y), clampf(c.z, min.z, max.z)};
    return (p - c).dot(p - c) <= r * r;
}

bool boundsOverlap(const ColliderVolume& a, const ColliderVolume& b) {
    return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y &&
           a.min.z <= b.max.z && a.max.z >= b.min.z;
}

bool live(const Collider& c) { return c.isActiveAndEnabled(); }

// A sphere's bounds are widened by a hair, so that rounding in centre ± radius never drops a
// pair that the exact test would find touching.
float slack(Vec3 c, float r) {
    // The first part grows with the coordinates, as float rounding does, and the second keeps the
    // margin above zero at the origin. Centre (10, 0, 0) with radius 0.5 gives about 0.000106.
    return 1e-5f * (std::fabs(c.x) + std::fabs(c.y) + std::fabs(c.z) + std::fabs(r)) + 1e-6f;
}
}  // namespace

Vec3 Collider::worldCenter() const { return gameObject().position + center; }

Rigidbody* Collider::attachedRigidbody() const { return gameObject().getComponentInParent<Rigidbody>(); }

void Collider::awake() { engine().physics().add(*this); }
void Collider::onDestroy() { engine().physics().remove(*this); }

void Collider::bindMembers(Binder<Collider>& b) {
    b.field("isTrigger", &Collider::isTrigger);
}

void Rigidbody::bindMembers(Binder<Rigidbody>& b) {
    b.field("isKinematic", &Rigidbody::isKinematic);
}

// The casts rely on the shape tag that each subclass passes to its constructor. Boxes stay aligned
// to the axes: size 1 at the origin spans -0.5 to 0.5. Only a sphere's bounds get the slack; its
// radius stays exact for the final test.
ColliderVolume volumeOf(const Collider& c) {
    ColliderVolume v;
    v.shape = c.shape;
    v.centre = c.worldCenter();
    if (c.shape == ColliderShape::Box) {
        Vec3 h = static_cast<const BoxCollider&>(c).size * 0.5f;
        v.min = v.centre - h;
        v.max = v.centre + h;
    } else {
        v.radius = static_cast<const SphereCollider&>(c).radius;
        float r = v.radius + slack(v.centre, v.radius);
        v.min = v.centre - Vec3{r, r, r};
        v.max = v.centre + Vec3{r, r, r};
    }
    return v;
}

bool volumesOverlap(const ColliderVolume& a, const ColliderVolume& b) {
    if (a.shape == ColliderShape::Box && b.shape == ColliderShape::Box) return boundsOverlap(a, b);
    if (a.shape == ColliderShape::Sphere && b.shape == ColliderShape::Sphere) {
        float r = a.radius + b.radius;
        Vec3 d = a.centre - b.centre;
        return d.dot(d) <= r * r;
    }
    const ColliderVolume& box = a.shape == ColliderShape::Box ? a : b;
    const ColliderVolume& sphere = a.shape == ColliderShape::Box ? b : a;
    return sphereBox(sphere.centre, sphere.radius, box.min, box.max);
}

std::optional<float> raycastVolume(const ColliderVolume& v, Vec3 origin, Vec3 direction, float maxDistance) {
    Vec3 d = direction.normalized();
    if (v.shape == ColliderShape::Sphere) {
        Vec3 m = origin - v.centre;
        float b = m.dot(d);
        float c = m.dot(m) - v.radius * v.radius;
        // The origin is outside the sphere and the ray points away from it.
        if (c > 0 && b > 0) return std::nullopt;
        float disc = b * b - c;
        if (disc < 0) return std::nullopt;
        // The nearer root, clamped to 0 for an origin inside. From 5 in front of a unit sphere, b
        // = -5 and c = 24, so disc = 1 and t = 4.
        float t = std::max(0.0f, -b - std::sqrt(disc));
        if (t > maxDistance) return std::nullopt;
        return t;
    }
    // Each axis narrows the stretch of the ray that lies inside the box. Along x from -3, a box
    // from -1 to 1 leaves 2 to 4, so the hit is at 2; an origin inside gives 0.
    float tmin = 0, tmax = maxDistance;
    const float o[3] = {origin.x, origin.y, origin.z}, dv[3] = {d.x, d.y, d.z};
    const float lo[3] = {v.min.x, v.min.y, v.min.z}, hi[3] = {v.max.x, v.max.y, v.max.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces can't be divided by its direction; it misses unless
        // it already runs between them.
        if (std::fabs(dv[i]) < 1e-8f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return std::nullopt;
            continue;
        }
        float t1 = (lo[i] - o[i]) / dv[i], t2 = (hi[i] - o[i]) / dv[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return std::nullopt;
    }
    return tmin;
}

bool Collider::overlaps(const Collider& other) const { return volumesOverlap(volumeOf(*this), volumeOf(other)); }

std::optional<float> Collider::raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    return raycastVolume(volumeOf(*this), origin, direction, maxDistance);
}

void Physics::add(Collider& c) {
    if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end()) colliders_.push_back(&c);
}

void Physics::remove(Collider& c) {
    std::erase(colliders_, &c);
    // Dropping its pairs also keeps a later collider at the same address from passing as already
    // touching.
    std::erase_if(touching_, [&](auto& p) { return p.first == &c || p.second == &c; });
}

// Entries of colliders that aren't live keep old data, so check live_ before reading volumes_.
void Physics::refreshVolumes() const {
    volumes_.resize(colliders_.size());
    live_.resize(colliders_.size());
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        live_[i] = live(*colliders_[i]);
        if (live_[i]) volumes_[i] = volumeOf(*colliders_[i]);
    }
}

std::optional<RaycastHit> Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    refreshVolumes();
    std::optional<RaycastHit> best;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        if (!live_[i] || colliders_[i]->isTrigger) continue;
        // With equal distances the collider added earlier wins.
        if (auto t = raycastVolume(volumes_[i], origin, direction, maxDistance); t && (!best || *t < best->distance))
            best = RaycastHit{colliders_[i], *t, origin + direction.normalized() * *t};
    }
    return best;
}

// Tells self's side only; step() calls it once for each side. The body's object hears too, but
// just once when the collider sits on it.
void Physics::notify(Collider& self, Collider& other, bool entered) {
    GameObject& o = self.gameObject();
    Rigidbody* body = self.attachedRigidbody();
    GameObject* bodyObject = body ? &body->gameObject() : nullptr;
    Collision collision{&other, &other.gameObject(), other.attachedRigidbody()};
    auto tell = [&](GameObject& target) {
        // The size is read again on each pass, so a callback may add components meanwhile.
        for (std::size_t i = 0; i < target.components().size(); ++i) {
            Component& c = *target.components()[i];
            if (!c.isActiveAndEnabled()) continue;
            if (self.isTrigger || other.isTrigger) {
                if (entered) c.onTriggerEnter(other);
            } else if (entered) {
                c.onCollisionEnter(collision);
            } else {
                c.onCollisionStay(collision);
            }
        }
    };
    tell(o);
    if (bodyObject && bodyObject != &o) tell(*bodyObject);
}

// Sort and sweep along x: only colliders whose x ranges overlap are paired, then their y and z
// ranges, then the exact test. The pairs are put in the all-pairs order before anyone hears of
// them, so callbacks run exactly as they would with every pair tested.
void Physics::findPairs() {
    refreshVolumes();
    bodies_.resize(colliders_.size());
    order_.clear();
    for (std::uint32_t i = 0; i < colliders_.size(); ++i) {
        // Each collider's body is looked up once per step, not once per pair.
        bodies_[i] = live_[i] ? colliders_[i]->attachedRigidbody() : nullptr;
        if (live_[i]) order_.push_back(i);
    }
    std::sort(order_.begin(), order_.end(), [this](std::uint32_t a, std::uint32_t b) {
        return volumes_[a].min.x < volumes_[b].min.x || (volumes_[a].min.x == volumes_[b].min.x && a < b);
    });
    candidates_.clear();
    for (std::size_t k = 0; k < order_.size(); ++k) {
        const std::uint32_t i = order_[k];
        const ColliderVolume& a = volumes_[i];
        // Sorted by min.x, so the first volume starting beyond a.max.x ends the search for a. If a
        // ends at 2, one starting at 2 is still tested.
        for (std::size_t m = k + 1; m < order_.size() && volumes_[order_[m]].min.x <= a.max.x; ++m) {
            const std::uint32_t j = order_[m];
            Rigidbody* ra = bodies_[i];
            Rigidbody* rb = bodies_[j];
            if (!ra && !rb) continue;
            // Colliders of the same body never touch each other.
            if (ra && ra == rb) continue;
            const ColliderVolume& b = volumes_[j];
            if (!boundsOverlap(a, b) || !volumesOverlap(a, b)) continue;
            // The lower index goes first, so a pair has the same form at each step, as
            // wasTouching() needs.
            candidates_.emplace_back(std::min(i, j), std::max(i, j));
        }
    }
    std::sort(candidates_.begin(), candidates_.end());
    next_.clear();
    for (const auto& [i, j] : candidates_) next_.emplace_back(colliders_[i], colliders_[j]);
}

bool Physics::wasTouching(const std::pair<Collider*, Collider*>& pair) const {
    return std::binary_search(touchingSorted_.begin(), touchingSorted_.end(), pair);
}

void Physics::step() {
    if (!stepEnabled) return;
    findPairs();
    // A sorted copy serves the binary search, while touching_ keeps the reporting order that
    // contacts() shows.
    touchingSorted_.assign(touching_.begin(), touching_.end());
    std::sort(touchingSorted_.begin(), touchingSorted_.end());
    for (auto& pair : next_) {
        bool was = wasTouching(pair);
        // Triggers report only the entry; solid pairs go on to get onCollisionStay.
        if (was && (pair.first->isTrigger || pair.second->isTrigger)) continue;
        // A callback may switch a collider off; check again before each side hears of it.
        if (live(*pair.first) && live(*pair.second)) notify(*pair.first, *pair.second, !was);
        if (live(*pair.first) && live(*pair.second)) notify(*pair.second, *pair.first, !was);
    }
    std::swap(touching_, next_);
}

}  // namespace platform
