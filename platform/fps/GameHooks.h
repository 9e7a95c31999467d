#pragma once

#include <optional>
#include <string_view>

#include "platform/ClassBinding.h"
#include "platform/fps/EnemyAttack.h"

namespace fps {

class Enemy;
class Inventory;
class Player;
class Weapon;

// Why a control of the player's would do nothing now, by the framework's own rules.
enum class ControlRefusal { PlayerDead, NoGrenades, NoAmmunition };

// The points where a game adds its own rules to the framework's. The framework calls each one
// synchronously, at a fixed point of its own behaviour, on the hooks a game installed for the
// run; each default is what the framework does on its own, so it also plays with none installed.
class GameHooks {
public:
    virtual ~GameHooks() = default;

    // Inventory start, before the starting weapon goes in hand.
    virtual void atInventoryStart(Inventory&) {}
    // Weapon start, before the framework limits its ammo and magazine.
    virtual void applyWeaponValues(Weapon&) {}
    // Weapon start, after the framework has limited its ammo and magazine.
    virtual void applyGrenadeCount(Weapon&) {}
    // Every frame, for the weapon in hand, before the framework passes its numbers to the HUD.
    virtual void autoFire(Weapon& /*inHand*/, const Inventory&) {}
    // Right after a weapon that does not reload has taken one from its ammo.
    virtual void shotCounted(Weapon&) {}
    // Asked only once the framework's own conditions for a quick throw hold.
    virtual bool quickThrowAllowed(const Inventory&) { return true; }
    // The game's words for a fire or grenade button that would do nothing now: asked only when the
    // framework's own rule refuses the press; nothing gives no reason.
    virtual std::optional<platform::NoChangeReason> whyControlDoesNothing(ControlRefusal) { return std::nullopt; }
    // An enemy died, before any of the framework's own death effects.
    virtual void enemyKilled(Enemy&) {}
    // A head shot is being counted: true makes its slow motion certain from now on.
    virtual bool bulletTime() { return false; }
    // A head shot counted, after the slow motion was decided and the part marked.
    virtual void countHeadShot() {}
    // The head-shot sound, once the count has been taken.
    virtual void playHeadShotSound() {}
    // Damage reached the player; the hit points after it.
    virtual void playerHurt(Player&, float /*hitPoints*/) {}
    // The player died, after the framework stopped the slow motion and the controls.
    virtual void playerDied(Player&) {}
    // Every frame while a weapon with a scope is in hand: whether the player looks through it.
    virtual void showScope(bool /*zoomed*/) {}
    // An enemy starts: how it fights back while the run's attacks are on.
    virtual AttackRules enemyAttack(const Enemy&) { return {}; }
    // The ammunition readout's label, put before its numbers.
    virtual std::string_view ammoLabel() { return "Ammo : "; }
    // The health readout's label, put before its value.
    virtual std::string_view healthLabel() { return "Health : "; }
};

// The hooks of this run: the installed ones, or the defaults.
GameHooks& hooks();
// Installs a game's hooks in place of any installed before; they must outlive the install.
void installHooks(GameHooks& game);
// Removes them, if they are still the installed ones.
void uninstallHooks(const GameHooks& game);

}  // namespace fps
