#include "platform/fps/Player.h"

#include "platform/Engine.h"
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
}  // namespace

void Player::awake() {
    if (!Instance.claim(*this)) return;
    if (!inventory) inventory = gameObject().getComponent<Inventory>();
    if (!slowMotion) slowMotion = gameObject().getComponent<SlowMotion>();
    if (!voice) voice = gameObject().getComponent<platform::AudioSource>();
}

void Player::start() {
    if (!mainCamera) mainCamera = platform::Camera::main(engine());
    SyncCamera();
}

std::int32_t Player::currentWeaponNumber() const { return inventory ? inventory->currentWeapon : 0; }

void Player::update() {
    SyncCamera();
    if (currentWeaponNumber() < kFirstScopedWeapon) return;
    hooks().showScope(zoomed);
}

void Player::lateUpdate() {
    if (healthReadout) healthReadout->Show(hitPoints);
}

void Player::SyncCamera() {
    if (!mainCamera) return;
    platform::GameObject& eye = mainCamera->gameObject();
    eye.position = gameObject().position + platform::Vec3{0, eyeHeight, 0};
    eye.forward = gameObject().forward;
}

void Player::ApplyDamage(float damage) {
    if (hitPoints < 1) return;
    if (!invulnerable) hitPoints -= damage;
    hooks().playerHurt(*this, hitPoints);
    if (hitPoints < 1) Die();
}

void Player::Die() {
    if (isDead) return;
    isDead = true;
    if (slowMotion) slowMotion->End();
    if (voice) voice->playOneShot(deathSound);
    movementInput = false;
    hooks().playerDied(*this);
}

void Player::SetZoom(bool on) {
    zoomed = on;
    if (mainCamera) mainCamera->verticalFieldOfView = on ? kZoomedFieldOfView : kNormalFieldOfView;
}

void Player::AimAt(platform::Vec3 point, float distance) {
    gameObject().forward = {0, 0, 1};
    gameObject().position = point - platform::Vec3{0, 0, distance} - platform::Vec3{0, eyeHeight, 0};
    SyncCamera();
}

void Player::AimAtNothing() {
    gameObject().forward = {0, 1, 0};
    SyncCamera();
}

void Player::_FireButton() {
    if (!inventory || !movementInput) return;
    if (Weapon* w = inventory->inHand()) w->Fire();
}

void Player::_ZoomButton() { SetZoom(!zoomed); }

void Player::_SwitchWeaponButton() {
    if (!inventory) return;
    for (std::int32_t step = 1; step < Inventory::kEntries; ++step) {
        std::int32_t n = (inventory->currentWeapon - 1 + step) % (Inventory::kEntries - 1) + 1;
        if (inventory->Select(n)) return;
    }
}

void Player::_GrenadeButton() {
    if (inventory && movementInput) inventory->QuickThrow();
}

void Player::bindMembers(platform::Binder<Player>& b) {
    b.field("hitPoints", &Player::hitPoints);
    b.field("maxHitPoints", &Player::maxHitPoints);
    b.field("zoomed", &Player::zoomed);
    b.field("invulnerable", &Player::invulnerable);
    b.field("movementInput", &Player::movementInput);
    b.field("isDead", &Player::isDead);
    b.field("eyeHeight", &Player::eyeHeight);
    b.field("mainCamera", &Player::mainCamera);
    b.field("weaponCamera", &Player::weaponCamera);
    b.field("inventory", &Player::inventory);
    b.field("slowMotion", &Player::slowMotion);
    b.field("healthReadout", &Player::healthReadout);
    b.field("ammoReadout", &Player::ammoReadout);
    b.field("voice", &Player::voice);
    b.fieldAt("deathSound", [](Player& self) -> auto& { return self.deathSound.name; });
    b.method("ApplyDamage", &Player::ApplyDamage);
    b.method("_FireButton", &Player::_FireButton);
    b.method("_ZoomButton", &Player::_ZoomButton);
    b.method("_SwitchWeaponButton", &Player::_SwitchWeaponButton);
    b.method("_GrenadeButton", &Player::_GrenadeButton);
}

}  // namespace fps
