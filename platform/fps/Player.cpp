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
    if (!instance.claim(*this)) return;
    if (!inventory) inventory = gameObject().getComponent<Inventory>();
    if (!slowMotion) slowMotion = gameObject().getComponent<SlowMotion>();
    if (!voice) voice = gameObject().getComponent<platform::AudioSource>();
}

void Player::start() {
    if (!mainCamera) mainCamera = platform::Camera::main(engine());
    syncCamera();
}

std::int32_t Player::currentWeaponNumber() const { return inventory ? inventory->currentWeapon : 0; }

void Player::update() {
    syncCamera();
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
    if (hitPoints < 1) return;
    if (!invulnerable) hitPoints -= damage;
    hooks().playerHurt(*this, hitPoints);
    if (hitPoints < 1) die();
}

void Player::die() {
    if (isDead) return;
    isDead = true;
    if (slowMotion) slowMotion->endEffect();
    if (voice) voice->playOneShot(deathSound);
    movementInput = false;
    hooks().playerDied(*this);
}

void Player::setZoom(bool on) {
    zoomed = on;
    if (mainCamera) mainCamera->verticalFieldOfView = on ? kZoomedFieldOfView : kNormalFieldOfView;
}

void Player::aimAt(platform::Vec3 point, float distance) {
    gameObject().forward = {0, 0, 1};
    gameObject().position = point - platform::Vec3{0, 0, distance} - platform::Vec3{0, eyeHeight, 0};
    syncCamera();
}

void Player::aimAtNothing() {
    gameObject().forward = {0, 1, 0};
    syncCamera();
}

void Player::onFireButton() {
    if (!inventory || !movementInput) return;
    if (Weapon* w = inventory->inHand()) w->fire();
}

void Player::onZoomButton() { setZoom(!zoomed); }

void Player::onSwitchWeaponButton() {
    if (!inventory) return;
    const std::int32_t count = inventory->weaponCount();
    for (std::int32_t step = 1; step <= count; ++step) {
        std::int32_t n = (inventory->currentWeapon - 1 + step) % count + 1;
        if (inventory->select(n)) return;
    }
}

void Player::onGrenadeButton() {
    if (inventory && movementInput) inventory->quickThrow();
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
    b.method("ApplyDamage", &Player::applyDamage);
    b.method("_FireButton", &Player::onFireButton);
    b.method("_ZoomButton", &Player::onZoomButton);
    b.method("_SwitchWeaponButton", &Player::onSwitchWeaponButton);
    b.method("_GrenadeButton", &Player::onGrenadeButton);
}

}  // namespace fps
