#include "platform/fps/BodyPart.h"

#include "platform/Engine.h"
#include "platform/fps/Enemy.h"
#include "platform/fps/GameHooks.h"
#include "platform/fps/Player.h"
#include "platform/fps/SlowMotion.h"

namespace fps {

void BodyPart::awake() {
    enemy_ = gameObject().getComponentInParent<Enemy>();
    if (enemy_) enemy_->parts_.push_back(this);
}

void BodyPart::takeHit(const Hit& hit) {
    // A corpse takes no hits at all, so shooting a dead enemy's head counts nothing.
    if (!enemy_ || enemy_->isDead()) return;
    enemy_->applyDamage(hit.damage);
    if (countsAsHeadShot(hit)) countHeadShot();
}

bool BodyPart::countsAsHeadShot(const Hit& hit) const {
    return isHead() && !headShotCounted && enemy_->isDead() && !hit.explosion &&
           platform::distance(gameObject().position, hit.attackerPosition) < kHeadShotRange;
}

// Runs after the kill was reported: for the last enemy the stars are already judged, and the
// bullet time the report switched on makes the slow motion certain.
void BodyPart::countHeadShot() {
    GameHooks& game = hooks();
    if (game.bulletTime()) slowMotionChance = 1;
    if (engine().random().value01() <= slowMotionChance)
        if (Player* player = Player::instance; player && player->slowMotion) player->slowMotion->beginEffect();
    headShotCounted = true;
    game.countHeadShot();
    game.playHeadShotSound();
}

void BodyPart::bindMembers(platform::Binder<BodyPart>& b) {
    b.fieldAt("headShotSound", [](BodyPart& self) -> auto& { return self.headShotSound.name; });
    b.field("slowMotionChance", &BodyPart::slowMotionChance);
    b.field("headShotCounted", &BodyPart::headShotCounted);
}

}  // namespace fps
