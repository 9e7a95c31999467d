/*
 * Moves, turns and hurts the player and passes button presses on to the inventory. Each update
 * walks first and then puts the main camera at the eye, where shots start; turn and the aiming
 * methods sync the camera themselves. The object's forward vector is the facing that counts: face
 * works out yaw and pitch from it, and turn begins by doing so. Walking goes through moveBy, which
 * asks bodyBlockedAt before it changes the position. Damage runs from applyDamage to die, with the
 * game's hooks called on the way.
 */
#include "platform/fps/Player.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/RunStatics.h"
#include "platform/fps/AmmoReadout.h"
#include "platform/fps/GameHooks.h"
#include "platform/fps/HealthReadout.h"
#include "platform/fps/Inventory.h"
#include "platform/fps/SlowMotion.h"
#include "platform/fps/Weapon.h"
#include "platform/ui/Camera.h"

namespace fps {

namespace {
constexpr std::int32_t kFirstScopedWeapon = 6;
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

// The point of the segment from y0 up to y1 (over x, z) nearest to the volume: for a sphere, its
// centre's height clamped; for a box, the lowest height both share, else the nearer end.
float nearestHeight(const platform::ColliderVolume& v, float y0, float y1) {
    if (v.shape == platform::ColliderShape::Sphere) return std::clamp(v.centre.y, y0, y1);
    // For a segment from 0.4 to 1.6, a box from 1 to 3 gives lo 1 and hi 1.6, so 1. A box ending
    // at 0.2 gives lo 0.4 above hi 0.2, so the lower end, 0.4.
    const float lo = std::max(v.min.y, y0), hi = std::min(v.max.y, y1);
    if (lo <= hi) return lo;
    return v.max.y < y0 ? y0 : y1;
}

bool sphereTouches(const platform::ColliderVolume& v, platform::Vec3 c, float r) {
    if (v.shape == platform::ColliderShape::Sphere) {
        const platform::Vec3 d = c - v.centre;
        const float reach = r + v.radius;
        return d.dot(d) < reach * reach;
    }
    const platform::Vec3 p{std::clamp(c.x, v.min.x, v.max.x), std::clamp(c.y, v.min.y, v.max.y),
                           std::clamp(c.z, v.min.z, v.max.z)};
    // Strictly less, so bare contact is no overlap: with the feet at 0, a floor whose top is at 0
    // lies exactly one radius below the body's lower centre, and counting it would block every
    // step.
    return (p - c).dot(p - c) < r * r;
}
}  // namespace

void Player::awake() {
    // A player whose claim is refused leaves here without looking up its references.
    if (!instance.claim(*this)) return;
    if (!inventory) inventory = gameObject().getComponent<Inventory>();
    if (!slowMotion) slowMotion = gameObject().getComponent<SlowMotion>();
    if (!voice) voice = gameObject().getComponent<platform::AudioSource>();
}

void Player::start() {
    if (!mainCamera) mainCamera = platform::Camera::main(engine());
    syncCamera();
}

bool Player::playing() const { return controlsWork() && engine().timeScale() > 0; }

std::int32_t Player::currentWeaponNumber() const { return inventory ? inventory->currentWeapon : 0; }

void Player::update() {
    // Walking comes before the sync, or the camera would trail one frame behind the body.
    if (movementInput) walkFrame();
    syncCamera();
    // Returns for number 0, no weapon, as well as for 1 to 5; from 6 up the hook hears both zoom
    // states.
    if (currentWeaponNumber() < kFirstScopedWeapon) return;
    hooks().showScope(zoomed);
}

void Player::lateUpdate() {
    if (healthReadout) healthReadout->Show(hitPoints);
}

void Player::syncCamera() {
    if (!mainCamera) return;
    platform::GameObject& eye = mainCamera->gameObject();
    eye.position = gameObject().position + platform::Vec3{0, eyeHeight, 0};
    eye.forward = gameObject().forward;
}

void Player::applyDamage(float damage) {
    // Below 1 counts as dead: 100 points less 99.5 leaves 0.5 and leads to die. Damage after that
    // returns here, without calling the hook.
    if (hitPoints < 1) return;
    // An invulnerable player loses nothing, but the hook still hears of the hit, with the points
    // unchanged.
    if (!invulnerable) hitPoints -= damage;
    hooks().playerHurt(*this, hitPoints);
    if (hitPoints < 1) die();
}

void Player::die() {
    // The playerHurt hook may itself deal the fatal damage; the outer applyDamage then calls die a
    // second time, and this makes that call do nothing.
    if (isDead) return;
    isDead = true;
    if (slowMotion) slowMotion->endEffect();
    if (voice) voice->playOneShot(deathSound);
    movementInput = false;
    // Drops the ordered walk and the held stick, so neither resumes if movement input is switched
    // on again.
    walkLeft = inputRight_ = inputForward_ = 0;
    hooks().playerDied(*this);
}

void Player::setZoom(bool on) {
    zoomed = on;
    if (mainCamera) mainCamera->verticalFieldOfView = on ? kZoomedFieldOfView : kNormalFieldOfView;
}

void Player::aimAt(platform::Vec3 point, float distance) {
    face({0, 0, 1});
    // The feet go eyeHeight below the eye: for point (0, 1.6, 10) and distance 5 at eye height 1.6
    // they stand at (0, 0, 5). The position is set directly, with no collider check.
    gameObject().position = point - platform::Vec3{0, 0, distance} - platform::Vec3{0, eyeHeight, 0};
    syncCamera();
}

void Player::aimAtNothing() {
    face({0, 1, 0});
    syncCamera();
}

void Player::face(platform::Vec3 direction) {
    const platform::Vec3 f = direction.normalized();
    gameObject().forward = f;
    // x goes first because yaw counts from +z toward +x: facing (1, 0, 0) gives 90.
    if (std::hypot(f.x, f.z) > 1e-6f) yaw = std::atan2(f.x, f.z) * kDegrees;
    // Rounding can push f.y just past 1, where asin would give NaN.
    pitch = std::asin(std::clamp(f.y, -1.0f, 1.0f)) * kDegrees;
}

void Player::turn(float yawDegrees, float pitchDegrees) {
    if (!playing()) return;
    // From the facing itself, which placing and aiming set too.
    face(gameObject().forward);
    // Wraps the yaw into -180 to 180: 170 plus 30 becomes -160.
    float y = std::remainder(yaw + yawDegrees, 360.0f);
    // aimAtNothing leaves the pitch at 90, beyond the limit, so the next turn brings it down to 80
    // at most.
    float p = std::clamp(pitch + pitchDegrees, -kPitchLimit, kPitchLimit);
    const float cy = std::cos(y / kDegrees), sy = std::sin(y / kDegrees);
    const float cp = std::cos(p / kDegrees), sp = std::sin(p / kDegrees);
    gameObject().forward = {sy * cp, sp, cy * cp};
    yaw = y;
    pitch = p;
    syncCamera();
}

void Player::turnTowards(platform::Vec3 point) {
    const platform::Vec3 d = point - (gameObject().position + platform::Vec3{0, eyeHeight, 0});
    const float ground = std::hypot(d.x, d.z);
    if (ground < 1e-6f && std::abs(d.y) < 1e-6f) return;
    // Refreshes yaw and pitch from the facing, since the differences below are measured from them.
    face(gameObject().forward);
    // A point straight above or below has no direction on the ground, so the yaw stays and only
    // the pitch changes.
    const float wantYaw = ground < 1e-6f ? yaw : std::atan2(d.x, d.z) * kDegrees;
    const float wantPitch = std::atan2(d.y, ground) * kDegrees;
    // The remainder picks the shorter way round: from 170 to -170 is -340, which becomes 20. Going
    // through turn applies the pitch limit and its refusal when not playing.
    turn(std::remainder(wantYaw - yaw, 360.0f), wantPitch - pitch);
}

void Player::setWalkInput(float right, float forward) {
    inputRight_ = std::clamp(right, -1.0f, 1.0f);
    inputForward_ = std::clamp(forward, -1.0f, 1.0f);
}

void Player::walk(float right, float forward, float distance) {
    const float len = std::hypot(right, forward);
    // A refused order also cancels the one still under way.
    if (!movementInput || len <= 0 || distance <= 0) {
        walkLeft = 0;
        return;
    }
    // Only the direction is kept, so the distance alone sets how far: right 3, forward 4 becomes
    // 0.6 and 0.8.
    orderRight_ = right / len;
    orderForward_ = forward / len;
    walkLeft = distance;
}

platform::Vec3 Player::onGround(float right, float forward) const {
    // Pitch plays no part, so looking up or down does not slow the walk. At yaw 90, forward is (1,
    // 0, 0) and right is (0, 0, -1).
    const float y = yaw / kDegrees;
    const float cy = std::cos(y), sy = std::sin(y);
    // Forward is (sin, 0, cos) of the yaw, right a quarter turn clockwise from it seen from above.
    return platform::Vec3{sy, 0, cy} * forward + platform::Vec3{cy, 0, -sy} * right;
}

void Player::walkFrame() {
    const float stride = walkSpeed * static_cast<float>(engine().deltaTime());
    if (stride <= 0) return;
    // An ordered walk takes precedence: the stick is not read until it has ended.
    if (walkLeft > 0) {
        // The last step is cut to what remains, so the walk does not overshoot.
        const float step = std::min(walkLeft, stride);
        if (moveBy(onGround(orderRight_, orderForward_) * step))
            walkLeft -= step;
        else
            walkLeft = 0;
        // Repeated subtraction can leave a tiny rest, which would hold the stick off for another
        // frame.
        if (walkLeft < 1e-4f) walkLeft = 0;
        return;
    }
    if (inputRight_ == 0 && inputForward_ == 0) return;
    float right = inputRight_, forward = inputForward_;
    // Only a push longer than 1 is shortened: (1, 1) becomes about (0.71, 0.71), while (0, 0.5)
    // stays and walks at half speed.
    if (const float len = std::hypot(right, forward); len > 1) {
        right /= len;
        forward /= len;
    }
    moveBy(onGround(right, forward) * stride);
}

bool Player::moveBy(platform::Vec3 delta) {
    platform::GameObject& self = gameObject();
    const platform::Vec3 from = self.position;
    if (!bodyBlockedAt(from + delta)) {
        self.position = from + delta;
        return true;
    }
    // Slide: what of the step along x alone, then along z alone, the colliders let through.
    if (delta.x != 0 && !bodyBlockedAt(self.position + platform::Vec3{delta.x, 0, 0}))
        self.position = self.position + platform::Vec3{delta.x, 0, 0};
    // Starts from where the x slide ended, so the two slides together cannot end in a blocked
    // place.
    if (delta.z != 0 && !bodyBlockedAt(self.position + platform::Vec3{0, 0, delta.z}))
        self.position = self.position + platform::Vec3{0, 0, delta.z};
    // False even after a slide, which is how walkFrame knows to end an ordered walk.
    return false;
}

bool Player::bodyBlockedAt(platform::Vec3 feet) const {
    const platform::GameObject& self = gameObject().root();
    // The heights of the capsule's two end centres: eye height 1.6 and radius 0.4 give 0.4 and 1.6
    // above the feet. The max keeps top from falling below bottom, which the clamp in
    // nearestHeight requires.
    const float bottom = feet.y + bodyRadius, top = feet.y + std::max(eyeHeight, bodyRadius);
    for (const platform::Collider* c : engine().physics().colliders()) {
        // Comparing roots leaves out colliders anywhere in the player's own hierarchy, which would
        // otherwise block every step.
        if (c->isTrigger || !c->isActiveAndEnabled() || &c->gameObject().root() == &self) continue;
        const platform::ColliderVolume v = platform::volumeOf(*c);
        if (v.max.y < bottom - bodyRadius || v.min.y > top + bodyRadius) continue;
        if (sphereTouches(v, {feet.x, nearestHeight(v, bottom, top), feet.z}, bodyRadius)) return true;
    }
    return false;
}

void Player::onFireButton() {
    if (!inventory || !controlsWork()) return;
    if (Weapon* w = inventory->inHand()) w->fire();
}

void Player::onZoomButton() { setZoom(!zoomed); }

void Player::onSwitchWeaponButton() {
    if (!inventory) return;
    const std::int32_t count = inventory->weaponCount();
    for (std::int32_t step = 1; step <= count; ++step) {
        // Counts on from the current number and wraps: with 3 weapons and 3 in hand, the steps try
        // 1, 2, then 3 again. From 0, nothing in hand, the first try is 1. A count of 0 never
        // reaches the modulo.
        std::int32_t n = (inventory->currentWeapon - 1 + step) % count + 1;
        if (inventory->select(n)) return;
    }
}

void Player::onGrenadeButton() {
    if (inventory && controlsWork()) inventory->quickThrow();
}

std::optional<platform::NoChangeReason> Player::whyGrenadeButtonDoesNothing() const {
    if (!controlsWork()) return hooks().whyControlDoesNothing(ControlRefusal::PlayerDead);
    const Weapon* grenade = inventory ? static_cast<const Weapon*>(inventory->grenade) : nullptr;
    // With no grenade weapon at all the answer is no reason, not NoGrenades.
    if (grenade && grenade->ammo < 1) return hooks().whyControlDoesNothing(ControlRefusal::NoGrenades);
    return std::nullopt;
}

// A reload or the wait between two shots passes by itself: only what lasts is a reason.
std::optional<platform::NoChangeReason> Player::whyFireButtonDoesNothing() const {
    if (!controlsWork()) return hooks().whyControlDoesNothing(ControlRefusal::PlayerDead);
    const Weapon* w = inventory ? inventory->inHand() : nullptr;
    if (w && w->whyNoShot() == Weapon::NoShot::Empty) return hooks().whyControlDoesNothing(ControlRefusal::NoAmmunition);
    return std::nullopt;
}

void Player::bindMembers(platform::Binder<Player>& b) {
    b.field("hitPoints", &Player::hitPoints);
    b.field("maxHitPoints", &Player::maxHitPoints);
    b.field("zoomed", &Player::zoomed);
    b.field("invulnerable", &Player::invulnerable);
    b.field("movementInput", &Player::movementInput);
    b.field("isDead", &Player::isDead);
    b.field("eyeHeight", &Player::eyeHeight);
    b.field("walkSpeed", &Player::walkSpeed);
    b.field("bodyRadius", &Player::bodyRadius);
    b.field("yaw", &Player::yaw);
    b.field("pitch", &Player::pitch);
    b.field("walkLeft", &Player::walkLeft);
    b.field("mainCamera", &Player::mainCamera);
    b.field("weaponCamera", &Player::weaponCamera);
    b.field("inventory", &Player::inventory);
    b.field("slowMotion", &Player::slowMotion);
    b.field("healthReadout", &Player::healthReadout);
    b.field("ammoReadout", &Player::ammoReadout);
    b.field("voice", &Player::voice);
    // Binds the name inside the clip, not the AudioClip itself.
    b.fieldAt("deathSound", [](Player& self) -> auto& { return self.deathSound.name; });
    b.method("ApplyDamage", &Player::applyDamage);
    b.method("_FireButton", &Player::onFireButton);
    b.whyNothing("_FireButton", &Player::whyFireButtonDoesNothing);
    b.method("_ZoomButton", &Player::onZoomButton);
    b.method("_SwitchWeaponButton", &Player::onSwitchWeaponButton);
    b.method("_GrenadeButton", &Player::onGrenadeButton);
    b.whyNothing("_GrenadeButton", &Player::whyGrenadeButtonDoesNothing);
}

}  // namespace fps
