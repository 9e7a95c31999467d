/*
 * Fires, throws and reloads one weapon. A weapon that reloads spends a round from its magazine and
 * sends a ray from the player's camera to a body part; one that does not spends its ammo directly
 * and bursts at once among the enemies near the spot. An empty magazine starts the reloading
 * routine, which waits in game time and then moves rounds over from ammo. isReloading and
 * nextShotTime_ together hold back the next shot.
 */
#include "platform/fps/Weapon.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/fps/AmmoReadout.h"
#include "platform/fps/BodyPart.h"
#include "platform/fps/Enemy.h"
#include "platform/fps/GameHooks.h"
#include "platform/fps/Inventory.h"
#include "platform/fps/Player.h"
#include "platform/ui/Camera.h"

namespace fps {

void Weapon::awake() { inventory_ = gameObject().getComponentInParent<Inventory>(); }

void Weapon::start() {
    hooks().applyWeaponValues(*this);
    // Limits what the first hook set: ammo 500 with maxAmmo 120 becomes 120. What the second hook
    // sets is not limited here. The inner max keeps the upper bound from going below 0, which
    // clamp does not allow.
    ammo = std::clamp(ammo, 0, std::max(maxAmmo, 0));
    roundsInMagazine = std::clamp(roundsInMagazine, 0, std::max(magazineSize, 0));
    hooks().applyGrenadeCount(*this);
}

void Weapon::lateUpdate() {
    // Only the weapon in hand goes on, or several would write to the same readout.
    if (!inventory_ || inventory_->inHand() != this) return;
    // A weapon that fires on its own is the player's trigger: not when dead, nor in a frozen game.
    Player* player = inventory_->player();
    if (player && player->playing()) hooks().autoFire(*this, *inventory_);
    if (player && player->ammoReadout)
        player->ammoReadout->Show(roundsInMagazine, ammo, reloads);
}

// fire and reload both refuse while this is set, so a weapon disabled in mid-reload must not keep
// it.
void Weapon::onDisable() { isReloading = false; }

bool Weapon::readyToFire() const {
    // The tolerance lets a shot go when rounding puts the clock just short of the time it is due.
    return !isReloading && engine().time() + platform::kTimeTolerance >= nextShotTime_;
}

Weapon::NoShot Weapon::whyNoShot() const {
    if (isReloading) return NoShot::Reloading;
    if (!readyToFire()) return NoShot::TooSoon;
    // An empty magazine with ammo left reloads at the trigger: the player sees a reload.
    if (reloads ? roundsInMagazine < 1 && ammo < 1 : ammo < 1) return NoShot::Empty;
    if (reloads && roundsInMagazine < 1) return NoShot::Reloading;
    return NoShot::None;
}

bool Weapon::fire() {
    if (!readyToFire()) return false;
    if (!reloads) {
        if (ammo < 1) return false;
        --ammo;
        hooks().shotCounted(*this);
        nextShotTime_ = engine().time() + fireInterval;
        ++shotsFired;
        playOnVoice(throwSound);
        explode();
        return true;
    }
    // Pulling the trigger on an empty magazine starts a reload and counts as no shot: no interval
    // begins.
    if (roundsInMagazine < 1) {
        reload();
        return false;
    }
    --roundsInMagazine;
    nextShotTime_ = engine().time() + fireInterval;
    ++shotsFired;
    playOnVoice(fireSound);
    shootAlongAim();
    // The last round starts the reload at once, without waiting for another press; with no ammo
    // left, reload does nothing.
    if (roundsInMagazine == 0) reload();
    return true;
}

void Weapon::shootAlongAim() {
    platform::Camera* aim = inventory_ && inventory_->player() ? inventory_->player()->aimCamera() : nullptr;
    if (!aim) return;
    const platform::GameObject& eye = aim->gameObject();
    auto hit = engine().physics().raycast(eye.position, eye.forward, range);
    if (!hit) return;
    // Only a BodyPart on the very object that was struck takes damage; for anything else the round
    // is simply spent.
    if (auto* part = hit->collider->gameObject().getComponent<BodyPart>())
        part->takeHit({static_cast<float>(damage), eye.position, false});
}

// A thrown weapon lands where the player looks, at most its range away, and bursts at once.
void Weapon::explode() {
    platform::Camera* aim = inventory_ && inventory_->player() ? inventory_->player()->aimCamera() : nullptr;
    if (!aim) return;
    const platform::GameObject& eye = aim->gameObject();
    auto hit = engine().physics().raycast(eye.position, eye.forward, range);
    // With nothing hit, the burst is in the air at full range; normalizing makes range a true
    // distance whatever the length of forward.
    const platform::Vec3 burst = hit ? hit->point : eye.position + eye.forward.normalized() * range;
    lastBurst = burst;
    playOnVoice(blastSound);
    for (Enemy* enemy : engine().findObjectsOfType<Enemy>(false)) {
        BodyPart* body = enemy->part(false);
        // Measured to the position of the body part's object, not its surface. Everyone within the
        // radius, edge included, takes the full damage.
        if (body && platform::distance(body->gameObject().position, burst) <= blastRadius)
            body->takeHit({static_cast<float>(damage), eye.position, true});
    }
}

void Weapon::reload() {
    if (!reloads || isReloading || ammo < 1 || roundsInMagazine >= magazineSize) return;
    // Checked before the flag is set, because a set flag blocks firing until the routine ends or
    // the weapon is disabled.
    if (!gameObject().activeInHierarchy()) return;
    isReloading = true;
    playOnVoice(reloadSound);
    startRoutine(reloading());
}

void Weapon::playOnVoice(const platform::AudioClip& clip) {
    Player* p = inventory_ ? inventory_->player() : nullptr;
    if (p && p->voice) p->voice->playOneShot(clip);
}

platform::Routine Weapon::reloading() {
    co_await platform::waitGameSeconds(reloadSeconds);
    // Worked out after the wait, from the counts as they are then. With 10 of 30 in the magazine,
    // 25 ammo and 30 per reload, room is 20 and taken 20, leaving 30 and 5.
    std::int32_t room = std::max(magazineSize - roundsInMagazine, 0);
    std::int32_t taken = std::min({roundsPerReload, room, ammo});
    if (taken > 0) {
        roundsInMagazine += taken;
        ammo -= taken;
    }
    isReloading = false;
}

void Weapon::bindMembers(platform::Binder<Weapon>& b) {
    b.field("damage", &Weapon::damage);
    b.field("magazineSize", &Weapon::magazineSize);
    b.field("roundsInMagazine", &Weapon::roundsInMagazine);
    b.field("roundsPerReload", &Weapon::roundsPerReload);
    b.field("range", &Weapon::range);
    b.field("ammo", &Weapon::ammo);
    b.field("maxAmmo", &Weapon::maxAmmo);
    b.field("fireInterval", &Weapon::fireInterval);
    b.field("reloadSeconds", &Weapon::reloadSeconds);
    b.field("reloads", &Weapon::reloads);
    b.field("blastRadius", &Weapon::blastRadius);
    b.field("isReloading", &Weapon::isReloading);
    b.field("shotsFired", &Weapon::shotsFired);
    b.method("Fire", &Weapon::fire);
    b.method("Reload", &Weapon::reload);
}

}  // namespace fps
