/*
 * Drives the shooter framework from outside: each action finds its target in the given engine and
 * then calls the framework's own methods. Player actions go through requirePlayer and enemy
 * actions through nextLivingPart, which throw when there is no target. Both lookups make the
 * engine current first and nothing here switches back, so the hooks and run statics reached
 * afterwards are that engine's.
 */
#include "platform/fps/FpsActions.h"

#include "platform/fps/BodyPart.h"
#include "platform/fps/Enemy.h"
#include "platform/fps/Inventory.h"
#include "platform/fps/Player.h"
#include "platform/fps/Weapon.h"

namespace fps {

namespace {

// NoEnemyYet also covers a living enemy that has no part of the wanted kind, such as one whose
// parts are not registered yet.
BodyPart& nextLivingPart(platform::Engine& e, BodyPartKind kind) {
    Enemy* enemy = nextLivingEnemy(e);
    BodyPart* part = enemy ? enemy->part(kind == BodyPartKind::Head) : nullptr;
    if (!part) throw NoEnemyYet{};
    return *part;
}

Player& requirePlayer(platform::Engine& e) {
    Player* p = livePlayer(e);
    if (!p) throw NoPlayer{};
    return *p;
}

// The tester's hit comes from straight in front of the part, that far away.
Hit hitFrom(const BodyPart& part, float damage, float distance, bool explosion) {
    // The distance decides whether a head shot can count: BodyPart wants less than 15, so a lethal
    // hit from 14 qualifies and one from 15 does not.
    return {damage, part.gameObject().position - platform::Vec3{0, 0, distance}, explosion};
}

// The grenade is held apart from the weapons list and is compared first. Entries in the list may
// be null.
Weapon* weaponNamed(Player& p, std::string_view name) {
    if (!p.inventory) return nullptr;
    if (p.inventory->grenade && p.inventory->grenade->weaponName() == name) return p.inventory->grenade;
    for (Weapon* w : p.inventory->weapons)
        if (w && w->weaponName() == name) return w;
    return nullptr;
}

}  // namespace

Player* livePlayer(platform::Engine& e) {
    e.makeCurrent();  // the player is that engine's
    Player* p = Player::instance;
    // The instance must also belong to this engine and not be destroyed, or the scene counts as
    // having no player.
    return p && !p->destroyed() && &p->engine() == &e ? p : nullptr;
}

Enemy* nextLivingEnemy(platform::Engine& e) {
    e.makeCurrent();  // what a hit sets off (the kill count, the hooks) is that engine's
    for (Enemy* enemy : e.findObjectsOfType<Enemy>(false))
        if (!enemy->isDead()) return enemy;
    return nullptr;
}

bool hasLivingEnemy(platform::Engine& e) { return nextLivingEnemy(e) != nullptr; }

void killNext(platform::Engine& e, BodyPartKind part, float distance, bool explosion) {
    BodyPart& target = nextLivingPart(e, part);
    // The damage is exactly what the enemy has left: 100 hit points minus 100 gives 0, which
    // isDead counts as dead. The hit goes straight to the part, so no weapon is fired and no
    // ammunition spent.
    target.takeHit(hitFrom(target, target.enemy()->hitPoints, distance, explosion));
}

void shootNext(platform::Engine& e, BodyPartKind part, float damage, float distance, bool explosion) {
    BodyPart& target = nextLivingPart(e, part);
    target.takeHit(hitFrom(target, damage, distance, explosion));
}

void hurtPlayer(platform::Engine& e, float amount) { requirePlayer(e).applyDamage(amount); }

void setZoom(platform::Engine& e, bool zoomed) { requirePlayer(e).setZoom(zoomed); }

bool selectWeapon(platform::Engine& e, int weaponNumber) {
    Player& p = requirePlayer(e);
    // A player without an inventory carries nothing, which reads as false and not as an error.
    return p.inventory && p.inventory->select(weaponNumber);
}

void aimAt(platform::Engine& e, std::optional<BodyPartKind> part, float distance) {
    // The player is looked up before the enemy, so a scene with neither throws NoPlayer, and even
    // aiming at nothing needs a player.
    Player& p = requirePlayer(e);
    if (!part) {
        p.aimAtNothing();
        return;
    }
    p.aimAt(nextLivingPart(e, *part).gameObject().position, distance);
}

void look(platform::Engine& e, float yawDegrees, float pitchDegrees) { requirePlayer(e).turn(yawDegrees, pitchDegrees); }

void walk(platform::Engine& e, float right, float forward, float distance) {
    requirePlayer(e).walk(right, forward, distance);
}

// Without a player this throws instead of answering false, so a caller polling it must expect
// NoPlayer.
bool isWalking(platform::Engine& e) { return requirePlayer(e).walkLeft > 0; }

FireOutcome fireOnce(platform::Engine& e) {
    Player& p = requirePlayer(e);
    if (!p.controlsWork()) return FireOutcome::PlayerDead;
    Weapon* w = p.inventory ? p.inventory->inHand() : nullptr;
    if (!w) return FireOutcome::NoWeapon;
    // Asked before fire(), so that the reason describes the weapon as the attempt found it. It is
    // used only when fire() refuses.
    const Weapon::NoShot why = w->whyNoShot();
    if (w->fire()) return FireOutcome::Fired;
    switch (why) {
        case Weapon::NoShot::Reloading: return FireOutcome::Reloading;
        case Weapon::NoShot::TooSoon: return FireOutcome::TooSoon;
        case Weapon::NoShot::Empty: return FireOutcome::Empty;
        case Weapon::NoShot::None: break;
    }
    // fire() refused for a reason the rules above do not name; the weapon says it was ready.
    return FireOutcome::TooSoon;
}

void throwGrenade(platform::Engine& e) { requirePlayer(e).onGrenadeButton(); }

std::optional<AmmoLeft> ammoInHand(platform::Engine& e) {
    Player& p = requirePlayer(e);
    const Weapon* w = p.inventory ? p.inventory->inHand() : nullptr;
    // An empty hand and a missing inventory both give nothing, while a missing player throws.
    if (!w) return std::nullopt;
    return AmmoLeft{w->weaponName(), w->roundsInMagazine, w->ammo, w->reloads};
}

float playerHitPoints(platform::Engine& e) { return requirePlayer(e).hitPoints; }

int weaponInHand(platform::Engine& e) { return requirePlayer(e).currentWeaponNumber(); }

bool isCarried(platform::Engine& e, int weaponNumber) {
    Player& p = requirePlayer(e);
    return p.inventory && p.inventory->isCarried(weaponNumber);
}

// An unknown weapon and an unknown value name give the same empty result, so a caller can't tell
// them apart. Integer values are widened to double.
std::optional<double> weaponValue(platform::Engine& e, std::string_view weaponName, std::string_view valueName) {
    Weapon* w = weaponNamed(requirePlayer(e), weaponName);
    if (!w) return std::nullopt;
    if (valueName == "damage") return w->damage;
    if (valueName == "magazine") return w->magazineSize;
    if (valueName == "loaded") return w->roundsInMagazine;
    if (valueName == "reload") return w->roundsPerReload;
    if (valueName == "range") return w->range;
    if (valueName == "ammo") return w->ammo;
    if (valueName == "max-ammo") return w->maxAmmo;
    return std::nullopt;
}

}  // namespace fps
