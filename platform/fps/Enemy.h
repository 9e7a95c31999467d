#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Vec3.h"
#include "platform/fps/EnemyAttack.h"

namespace platform {
class Rigidbody;
}

namespace fps {

class BodyPart;
class Player;

// An enemy: hit points and its body parts. It stands where it was spawned; while the run's
// attacks are on it fires at the player it sees (EnemyAttack.h). Every hit it takes comes
// through its parts.
class Enemy : public platform::Component {
    CAMPAIGN_COMPONENT(Enemy)
public:
    float hitPoints = 100;
    float maxHitPoints = 100;
    bool isRagdoll = false;
    // Deaths seen by the framework's own death effects (the kill report comes before them).
    int deathEvents = 0;
    // How it fights back, from the game as it is made; the delay before its first shot is the
    // rules' reaction plus this share of an interval, so that a row does not fire in volleys.
    AttackRules attack;
    float attackPhase = 0;
    bool seesPlayer = false;
    std::int32_t shotsAtPlayer = 0;

    bool isDead() const { return hitPoints <= 0; }
    const std::vector<platform::Ref<BodyPart>>& parts() const { return parts_; }
    // The first part that is (or is not) a head.
    BodyPart* part(bool head) const;

    void awake() override;
    void update() override;
    static void bindMembers(platform::Binder<Enemy>& b);

    // Lowers the hit points; true when this damage killed the enemy. A dead enemy ignores it.
    bool applyDamage(float damage);
    // Kills at once as a rag doll, pushing the hit part's body; no kill is reported.
    void killAsRagdoll(BodyPart* hitPart, platform::Rigidbody* pushed, platform::Vec3 force);

private:
    friend class BodyPart;
    void deathEffects();
    bool sees(const Player& player) const;
    void becomeRagdoll();
    std::vector<platform::Ref<BodyPart>> parts_;
    double nextShotTime_ = 0;
};

}  // namespace fps
