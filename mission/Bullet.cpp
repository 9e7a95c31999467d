/*
 * Flies a bullet at its target under a flight time scale and its own camera; the first contact
 * with the enemy layer kills the enemy as a ragdoll. Starting a bullet changes state the whole
 * game shares, the time scale and the weapon camera, and Wait restores both, so each ending has to
 * pass through Wait. A call delayed by kSafetyNetSeconds covers the bullet that hits nothing.
 */
#include "mission/internal/Bullet.h"

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/fps/BodyPart.h"
#include "platform/fps/Enemy.h"
#include "platform/ui/Camera.h"

namespace mission {

namespace {
constexpr double kBeforeNormalSpeed = 0.1;
constexpr double kBeforeCleanUp = 2;
}  // namespace

void Bullet::awake() {
    audioSource = gameObject().getComponent<platform::AudioSource>();
    setWeaponCamera(false);
    if (bulletCam) bulletCam->setActive(true);
    if (audioSource) audioSource->playOneShot(fire);
    invoke([this] { onDestroyRequested(); }, kSafetyNetSeconds);
    faceTarget();
    engine().setTimeScale(kFlightTimeScale);
}

void Bullet::setWeaponCamera(bool on) {
    if (platform::GameObject* o = engine().findWithTag("WeaponCam"))
        if (auto* camera = o->getComponent<platform::Camera>()) camera->setEnabled(on);
}

void Bullet::faceTarget() {
    if (hitTransform) gameObject().lookAt(hitTransform->position);
}

void Bullet::update() {
    // After a hit the body is hidden, which ends the flight here while the object lives on for
    // Wait.
    if (!bulletBody || !bulletBody->activeInHierarchy()) return;
    platform::GameObject& self = gameObject();
    // The step follows the old direction and the turn comes after it, so a moving target is chased
    // one frame behind. Without a target the bullet flies straight on.
    self.position = self.position + self.forward * (speed * static_cast<float>(engine().deltaTime()));
    bulletBody->position = self.position;
    faceTarget();
}

void Bullet::onContact(const platform::Collision& c) {
    // The first accepted contact clears once, so touching several parts of an enemy kills it only
    // once; contacts on other layers leave it set.
    if (!c.gameObject || c.gameObject->layer() != kEnemyLayer || !once) return;
    once = false;
    if (auto* body = gameObject().getComponent<platform::Rigidbody>()) body->isKinematic = true;
    if (auto* box = gameObject().getComponent<platform::BoxCollider>()) box->setEnabled(false);
    if (bulletBody) bulletBody->setActive(false);
    if (audioSource) audioSource->playOneShot(hit);
    // The collider that was hit may belong to a body part, so the enemy is looked for among its
    // parents.
    if (auto* enemy = c.gameObject->getComponentInParent<fps::Enemy>())
        enemy->killAsRagdoll(c.gameObject->getComponent<fps::BodyPart>(), c.rigidbody,
                             gameObject().forward.normalized() * kPushForce);
    startRoutine(Wait());
}

void Bullet::onDestroyRequested() { startRoutine(Wait()); }

platform::Routine Bullet::Wait() {
    // This wait still runs at the flight time scale; the next one runs at normal speed.
    co_await platform::waitGameSeconds(kBeforeNormalSpeed);
    engine().setTimeScale(1);
    co_await platform::waitGameSeconds(kBeforeCleanUp);
    setWeaponCamera(true);
    engine().destroy(gameObject());
}

void Bullet::bindMembers(platform::Binder<Bullet>& b) {
    b.field("speed", &Bullet::speed);
    b.field("bulletBody", &Bullet::bulletBody);
    b.field("bulletCam", &Bullet::bulletCam);
    b.field("hitTransfrom", &Bullet::hitTransform);
    b.fieldAt("hit", [](Bullet& self) -> auto& { return self.hit.name; });
    b.fieldAt("fire", [](Bullet& self) -> auto& { return self.fire.name; });
    b.field("audioSource", &Bullet::audioSource);
    b.field("once", &Bullet::once);
    b.method("_Destroy", &Bullet::onDestroyRequested);
    b.method("Wait", &Bullet::Wait);
}

}  // namespace mission
