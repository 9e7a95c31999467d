#include "platform/fps/Enemy.h"

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/fps/BodyPart.h"
#include "platform/fps/GameHooks.h"
#include "platform/fps/Player.h"

namespace fps {

BodyPart* Enemy::part(bool head) const {
    for (BodyPart* p : parts_)
        if (p->isHead() == head) return p;
    return nullptr;
}

// At its creation rather than its start (a frame later for an enemy spawned during one): whatever
// reads the enemy in the frame it appears in sees the game's rules, not the framework's own.
void Enemy::awake() { attack = hooks().enemyAttack(*this); }

// Seen from its head: the player's eye within range, on the side the enemy faces.
bool Enemy::sees(const Player& player) const {
    const platform::Vec3 head = gameObject().position + platform::Vec3{0, 1.8f, 0};
    const platform::Vec3 eye = player.gameObject().position + platform::Vec3{0, player.eyeHeight, 0};
    const platform::Vec3 toEye = eye - head;
    // A positive dot product means the eye is less than 90 degrees off the facing direction.
    return toEye.length() <= attack.range && toEye.dot(gameObject().forward) > 0;
}

void Enemy::update() {
    if (!enemyAttacksOn() || isDead() || attack.damage <= 0) return;
    Player* player = Player::instance;
    if (!player || &player->engine() != &engine() || player->isDead || !player->gameObject().activeInHierarchy()) {
        seesPlayer = false;
        return;
    }
    const bool seen = sees(*player);
    const double now = engine().time();
    // Seen at time 10 with reaction 1, phase 0.25 and interval 2.5, the first shot is due at
    // 11.625. Losing sight and regaining it starts this delay again.
    if (seen && !seesPlayer) nextShotTime_ = now + attack.reaction + attackPhase * attack.interval;
    seesPlayer = seen;
    if (!seen || now + platform::kTimeTolerance < nextShotTime_) return;
    // Counts on from the due time, not from now, so late frames do not stretch the average
    // interval. One update fires at most one shot.
    nextShotTime_ += attack.interval;
    ++shotsAtPlayer;
    player->applyDamage(attack.damage);
}

bool Enemy::applyDamage(float damage) {
    // Leaving early for a dead enemy keeps the kill report and the death effects to one per death
    // by damage.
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

// Bypasses applyDamage, so neither the hooks nor deathEvents register this death. A null pushed
// body skips the push.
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
    b.fieldAt("attackRange", [](Enemy& self) -> auto& { return self.attack.range; });
    b.fieldAt("attackInterval", [](Enemy& self) -> auto& { return self.attack.interval; });
    b.fieldAt("attackReaction", [](Enemy& self) -> auto& { return self.attack.reaction; });
    b.fieldAt("attackDamage", [](Enemy& self) -> auto& { return self.attack.damage; });
    b.field("attackPhase", &Enemy::attackPhase);
    b.field("seesPlayer", &Enemy::seesPlayer);
    b.field("shotsAtPlayer", &Enemy::shotsAtPlayer);
}

}  // namespace fps
