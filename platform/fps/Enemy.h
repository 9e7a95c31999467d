#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Vec3.h"

namespace platform {
class Rigidbody;
}

namespace fps {

class BodyPart;

// An enemy: hit points and its body parts. It stands where it was spawned and does not
// attack; every hit it takes comes through its parts.
class Enemy : public platform::Component {
    CAMPAIGN_COMPONENT(Enemy)
public:
    float hitPoints = 100;
    float maxHitPoints = 100;
    bool isRagdoll = false;
    // Deaths seen by the framework's own death effects (the kill report comes before them).
    int deathEvents = 0;

    bool isDead() const { return hitPoints <= 0; }
    const std::vector<platform::Ref<BodyPart>>& parts() const { return parts_; }
    // The first part that is (or is not) a head.
    BodyPart* part(bool head) const;

    static void bindMembers(platform::Binder<Enemy>& b);

    // Lowers the hit points; true when this damage killed the enemy. A dead enemy ignores it.
    bool applyDamage(float damage);
    // Kills at once as a rag doll, pushing the hit part's body; no kill is reported.
    void killAsRagdoll(BodyPart* hitPart, platform::Rigidbody* pushed, platform::Vec3 force);

private:
    friend class BodyPart;
    void deathEffects();
    void becomeRagdoll();
    std::vector<platform::Ref<BodyPart>> parts_;
};

}  // namespace fps
