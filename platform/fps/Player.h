#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Singleton.h"
#include "platform/Vec3.h"
#include "platform/ui/Audio.h"

namespace platform {
class Camera;
}

namespace fps {

class AmmoReadout;
class HealthReadout;
class Inventory;
class SlowMotion;

// The player: hit points, zoom, the camera rig (the main camera at eye height, looking where
// the player faces) and the death handling. It moves only when placed or aimed.
class Player : public platform::Component {
    CAMPAIGN_COMPONENT(Player)
public:
    static inline platform::Singleton<Player> instance;
    static constexpr float kZoomedFieldOfView = 20;
    static constexpr float kNormalFieldOfView = 60;

    float hitPoints = 100;
    float maxHitPoints = 100;
    bool zoomed = false;
    bool invulnerable = false;
    bool movementInput = true;
    bool isDead = false;
    float eyeHeight = 1.6f;
    platform::Ref<platform::Camera> mainCamera;
    platform::Ref<platform::Camera> weaponCamera;
    platform::Ref<Inventory> inventory;
    platform::Ref<SlowMotion> slowMotion;
    platform::Ref<HealthReadout> healthReadout;
    platform::Ref<AmmoReadout> ammoReadout;
    platform::Ref<platform::AudioSource> voice;
    platform::AudioClip deathSound{"player-death"};

    // The catalogue number of the weapon in hand, 0 when none.
    std::int32_t currentWeaponNumber() const;
    // The camera shots and aim rays start from: the main camera.
    platform::Camera* aimCamera() const { return mainCamera; }

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    static void bindMembers(platform::Binder<Player>& b);

    // Damage from anywhere; applied unchanged unless the player is invulnerable.
    void applyDamage(float damage);
    void setZoom(bool on);
    // Stands so that the eye is that far from the point, looking at it along the world's z axis.
    void aimAt(platform::Vec3 point, float distance);
    // Looks up at the open sky, where nothing can be hit.
    void aimAtNothing();
    // Keeps the main camera at the eye, facing where the player faces.
    void syncCamera();

    void onFireButton();
    void onZoomButton();
    void onSwitchWeaponButton();
    void onGrenadeButton();

private:
    void die();
};

}  // namespace fps
