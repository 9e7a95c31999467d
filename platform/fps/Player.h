#pragma once

#include <cstdint>
#include <optional>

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
// the player faces), walking and turning, and the death handling.
//
// It turns by yaw (degrees from +z toward +x, to the right) and pitch (degrees above the
// horizon, within kPitchLimit either way) and walks in the plane of its yaw at walkSpeed game
// units a second, its body a vertical capsule of bodyRadius from its feet to its eye that no
// solid collider of another object lets through. A dead player neither walks nor turns, nor
// fires; while the time scale is 0 nothing walks or turns.
class Player : public platform::Component {
    CAMPAIGN_COMPONENT(Player)
public:
    static inline platform::Singleton<Player> instance;
    static constexpr float kZoomedFieldOfView = 20;
    static constexpr float kNormalFieldOfView = 60;
    static constexpr float kPitchLimit = 80;

    float hitPoints = 100;
    float maxHitPoints = 100;
    bool zoomed = false;
    bool invulnerable = false;
    bool movementInput = true;
    bool isDead = false;
    float eyeHeight = 1.6f;
    float walkSpeed = 6;
    float bodyRadius = 0.4f;
    // Where the player faces as yaw and pitch; the yaw stays what it was while the player looks
    // straight up (fps aim nothing), where the facing has no direction on the ground.
    float yaw = 0;
    float pitch = 0;
    // What remains of a walk ordered by distance (fps walk), in units.
    float walkLeft = 0;
    platform::Ref<platform::Camera> mainCamera;
    platform::Ref<platform::Camera> weaponCamera;
    platform::Ref<Inventory> inventory;
    platform::Ref<SlowMotion> slowMotion;
    platform::Ref<HealthReadout> healthReadout;
    platform::Ref<AmmoReadout> ammoReadout;
    platform::Ref<platform::AudioSource> voice;
    platform::AudioClip deathSound{"player-death"};

    // Whether the player's own controls act: not once dead (movement input stops with the death).
    bool controlsWork() const { return movementInput && !isDead; }
    // Whether the view may turn and the weapon fire on its own: the controls work and game time
    // passes (paused, under the damage prompt or at an end panel the time scale is 0).
    bool playing() const;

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

    // Turns by that many degrees to the right and up; the pitch stops at the limits.
    void turn(float yawDegrees, float pitchDegrees);
    // Turns, within the pitch limits, until the eye faces that point.
    void turnTowards(platform::Vec3 point);
    // The walking stick: right and forward, each -1 to 1 (a longer push walks no faster); the
    // player walks that way every frame until it is let go (0, 0).
    void setWalkInput(float right, float forward);
    // Walks that far that way (right, forward) over the next frames at the walking speed; a
    // collider in the way ends the walk where it stands.
    void walk(float right, float forward, float distance);
    // Moves by that much in the world unless a collider is in the way, and then as far as it can
    // along each of x and z alone (sliding along what stops it). True when it moved the whole way.
    bool moveBy(platform::Vec3 delta);
    // Whether the body standing with its feet there would overlap a solid collider of another object.
    bool bodyBlockedAt(platform::Vec3 feet) const;

    void onFireButton();
    void onZoomButton();
    void onSwitchWeaponButton();
    void onGrenadeButton();
    std::optional<platform::NoChangeReason> whyGrenadeButtonDoesNothing() const;
    std::optional<platform::NoChangeReason> whyFireButtonDoesNothing() const;

private:
    void die();
    void face(platform::Vec3 direction);
    void walkFrame();
    // The world direction, on the ground, of right and forward as the player faces now.
    platform::Vec3 onGround(float right, float forward) const;

    float inputRight_ = 0, inputForward_ = 0;
    float orderRight_ = 0, orderForward_ = 0;
};

}  // namespace fps
