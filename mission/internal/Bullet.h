#pragma once

#include "platform/Component.h"
#include "platform/ui/Audio.h"

namespace mission {

// The cinematic bullet: the game all but stops while a camera follows it to its target; the
// enemy it reaches falls as a rag doll.
class Bullet : public platform::Component {
    CAMPAIGN_COMPONENT(Bullet)
public:
    static constexpr int kEnemyLayer = 13;
    static constexpr float kPushForce = 30;
    static constexpr double kFlightTimeScale = 0.001;
    static constexpr double kSafetyNetSeconds = 5;

    float speed = 1000;
    platform::Ref<platform::GameObject> bulletBody;
    platform::Ref<platform::GameObject> bulletCam;
    platform::Ref<platform::GameObject> hitTransform;
    platform::AudioClip hit{"bullet-hit"};
    platform::AudioClip fire{"bullet-fire"};
    platform::Ref<platform::AudioSource> audioSource;
    bool once = true;

    void awake() override;
    void update() override;
    void onCollisionEnter(const platform::Collision& c) override { onContact(c); }
    void onCollisionStay(const platform::Collision& c) override { onContact(c); }
    static void bindMembers(platform::Binder<Bullet>& b);

    void onDestroyRequested();
    platform::Routine Wait();

private:
    void onContact(const platform::Collision& c);
    void faceTarget();
    void setWeaponCamera(bool on);
};

}  // namespace mission
