#include "platform/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"

namespace platform {

namespace {
struct Box {
    Vec3 min, max;
};

Box boxOf(const BoxCollider& b) {
    Vec3 c = b.worldCenter();
    Vec3 h = b.size * 0.5f;
    return {c - h, c + h};
}

float clampf(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }

bool sphereBox(Vec3 c, float r, const Box& b) {
    Vec3 p{clampf(c.x, b.min.x, b.max.x), clampf(c.y, b.min.y, b.max.y), clampf(c.z, b.min.z, b.max.z)};
    return (p - c).dot(p - c) <= r * r;
}

bool live(const Collider& c) { return c.isActiveAndEnabled(); }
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

bool BoxCollider::overlaps(const Collider& other) const {
    Box a = boxOf(*this);
    if (auto* ob = dynamic_cast<const BoxCollider*>(&other)) {
        Box b = boxOf(*ob);
        return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y &&
               a.min.z <= b.max.z && a.max.z >= b.min.z;
    }
    if (auto* os = dynamic_cast<const SphereCollider*>(&other)) return sphereBox(os->worldCenter(), os->radius, a);
    return false;
}

std::optional<float> BoxCollider::raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    Box b = boxOf(*this);
    Vec3 d = direction.normalized();
    float tmin = 0, tmax = maxDistance;
    const float o[3] = {origin.x, origin.y, origin.z}, dv[3] = {d.x, d.y, d.z};
    const float lo[3] = {b.min.x, b.min.y, b.min.z}, hi[3] = {b.max.x, b.max.y, b.max.z};
    for (int i = 0; i < 3; ++i) {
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

bool SphereCollider::overlaps(const Collider& other) const {
    if (auto* os = dynamic_cast<const SphereCollider*>(&other)) {
        float r = radius + os->radius;
        Vec3 d = worldCenter() - os->worldCenter();
        return d.dot(d) <= r * r;
    }
    return other.overlaps(*this);
}

std::optional<float> SphereCollider::raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    Vec3 d = direction.normalized();
    Vec3 m = origin - worldCenter();
    float b = m.dot(d);
    float c = m.dot(m) - radius * radius;
    if (c > 0 && b > 0) return std::nullopt;
    float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    float t = std::max(0.0f, -b - std::sqrt(disc));
    if (t > maxDistance) return std::nullopt;
    return t;
}

void Physics::add(Collider& c) {
    if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end()) colliders_.push_back(&c);
}

void Physics::remove(Collider& c) {
    std::erase(colliders_, &c);
    std::erase_if(touching_, [&](auto& p) { return p.first == &c || p.second == &c; });
}

std::optional<RaycastHit> Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    std::optional<RaycastHit> best;
    for (Collider* c : colliders_) {
        if (!live(*c) || c->isTrigger) continue;
        if (auto t = c->raycast(origin, direction, maxDistance); t && (!best || *t < best->distance))
            best = RaycastHit{c, *t, origin + direction.normalized() * *t};
    }
    return best;
}

void Physics::notify(Collider& self, Collider& other, bool entered) {
    GameObject& o = self.gameObject();
    Rigidbody* body = self.attachedRigidbody();
    GameObject* bodyObject = body ? &body->gameObject() : nullptr;
    Collision collision{&other, &other.gameObject(), other.attachedRigidbody()};
    auto tell = [&](GameObject& target) {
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

void Physics::step() {
    next_.clear();
    // Each collider's body is looked up once per step, not once per pair.
    bodies_.clear();
    for (Collider* c : colliders_) bodies_.push_back(live(*c) ? c->attachedRigidbody() : nullptr);
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider* a = colliders_[i];
        if (!live(*a)) continue;
        for (std::size_t j = i + 1; j < colliders_.size(); ++j) {
            Collider* b = colliders_[j];
            if (!live(*b)) continue;
            Rigidbody* ra = bodies_[i];
            Rigidbody* rb = bodies_[j];
            if (!ra && !rb) continue;
            if (ra && ra == rb) continue;
            if (!a->overlaps(*b)) continue;
            next_.emplace_back(a, b);
        }
    }
    for (auto& pair : next_) {
        bool was = std::find(touching_.begin(), touching_.end(), pair) != touching_.end();
        if (was && (pair.first->isTrigger || pair.second->isTrigger)) continue;
        // A callback may switch a collider off; check again before each side hears of it.
        if (live(*pair.first) && live(*pair.second)) notify(*pair.first, *pair.second, !was);
        if (live(*pair.first) && live(*pair.second)) notify(*pair.second, *pair.first, !was);
    }
    std::swap(touching_, next_);
}

}  // namespace platform
