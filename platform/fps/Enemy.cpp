#include "platform/fps/Enemy.h"

#include "platform/Physics.h"
#include "platform/fps/BodyPart.h"
#include "platform/fps/GameHooks.h"

namespace fps {

BodyPart* Enemy::part(bool head) const {
    for (BodyPart* p : parts_)
        if (p->isHead() == head) return p;
    return nullptr;
}

bool Enemy::applyDamage(float damage) {
    if (isDead()) return false;
    hitPoints -= damage;
    if (!isDead()) return false;
    // The game hears of the death before anything of the framework's own reacts to it.
    hooks().enemyKilled(*this);
    deathEffects();
    return true;
}

void Enemy::deathEffects() {
    ++deathEvents;
    becomeRagdoll();
}

void Enemy::becomeRagdoll() {
    isRagdoll = true;
    for (BodyPart* p : parts_)
        if (auto* body = p->gameObject().getComponent<platform::Rigidbody>()) body->isKinematic = false;
}

void Enemy::killAsRagdoll(BodyPart*, platform::Rigidbody* pushed, platform::Vec3 force) {
    if (hitPoints > 0) hitPoints = 0;
    becomeRagdoll();
    if (pushed) pushed->addForce(force);
}

void Enemy::bindMembers(platform::Binder<Enemy>& b) {
    b.field("hitPoints", &Enemy::hitPoints);
    b.field("maxHitPoints", &Enemy::maxHitPoints);
    b.field("isRagdoll", &Enemy::isRagdoll);
    b.field("deathEvents", &Enemy::deathEvents);
}

}  // namespace fps
