#pragma once

#include "platform/Component.h"
#include "platform/fps/Hit.h"
#include "platform/ui/Audio.h"

namespace fps {

class Enemy;

// A hit zone of an enemy (its body or its head), on an object with a collider tagged "Flesh".
// A part that carries a head-shot sound is a head.
class BodyPart : public platform::Component {
    CAMPAIGN_COMPONENT(BodyPart)
public:
    static constexpr float kHeadShotRange = 15;

    platform::AudioClip headShotSound;
    float slowMotionChance = 0;
    bool headShotCounted = false;

    bool isHead() const { return !headShotSound.name.empty(); }
    Enemy* enemy() const { return enemy_; }

    void awake() override;
    static void bindMembers(platform::Binder<BodyPart>& b);

    // Damages the owning enemy, then counts a head shot when the hit qualifies.
    void takeHit(const Hit& hit);

private:
    bool countsAsHeadShot(const Hit& hit) const;
    void countHeadShot();
    platform::Ref<Enemy> enemy_;
};

}  // namespace fps
