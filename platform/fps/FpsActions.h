#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Engine.h"

namespace fps {

class Enemy;
class Player;

enum class BodyPartKind { Body, Head };

// What a tester or the prompt can do to and ask of the shooter framework in the level scene.
// Every operation acts on the live player and enemies of the engine's current scene; those
// that need a living enemy throw NoEnemyYet when none is in play (the caller runs frames and
// retries), and NoPlayer when the scene has no player.
struct NoEnemyYet : std::runtime_error {
    NoEnemyYet() : std::runtime_error("no living enemy is in play yet") {}
};
struct NoPlayer : std::runtime_error {
    NoPlayer() : std::runtime_error("the scene has no player") {}
};

// The player of the engine's scene when it has one that is not destroyed.
Player* livePlayer(platform::Engine& e);
// The earliest spawned enemy still alive, the one every targeting action takes.
Enemy* nextLivingEnemy(platform::Engine& e);
// True when a living enemy is in play.
bool hasLivingEnemy(platform::Engine& e);
// One shot of the weapon in hand with enough damage to kill, at the earliest spawned living enemy.
void killNext(platform::Engine& e, BodyPartKind part, float distance, bool explosion);
// One hit of that damage at the earliest spawned living enemy's part.
void shootNext(platform::Engine& e, BodyPartKind part, float damage, float distance, bool explosion);
// Damage to the player, by the framework's own rules.
void hurtPlayer(platform::Engine& e, float amount);
void setZoom(platform::Engine& e, bool zoomed);
// Puts the carried weapon with that number in hand; false when it is not carried.
bool selectWeapon(platform::Engine& e, int weaponNumber);
// The main camera looks at the next living enemy's part from that distance, or at nothing.
void aimAt(platform::Engine& e, std::optional<BodyPartKind> part, float distance);
// Turns the player's view by those degrees to the right and up (the pitch within its limits);
// nothing while the time scale is 0 or the player is dead.
void look(platform::Engine& e, float yawDegrees, float pitchDegrees);
// Starts a walk of that distance that way (right, forward) at the player's walking speed;
// it goes on over the next frames while isWalking holds (a collider in the way ends it).
void walk(platform::Engine& e, float right, float forward, float distance);
bool isWalking(platform::Engine& e);
enum class FireOutcome { Fired, NoWeapon, Reloading, TooSoon, Empty, PlayerDead };
// Fires the weapon in hand once, by the framework's rules and as the fire button does (nothing
// once the player is dead); whether a shot left, else why not.
FireOutcome fireOnce(platform::Engine& e);
// Tries a quick grenade throw, as the grenade button does (nothing once the player is dead).
void throwGrenade(platform::Engine& e);

// What the weapon in hand has left: its name, the rounds in its magazine and its ammo beside.
struct AmmoLeft {
    std::string weapon;
    std::int32_t loaded = 0;
    std::int32_t ammo = 0;
    bool reloads = true;  // false: it spends its ammo directly (the grenade)
};
// Nothing when no weapon is in hand.
std::optional<AmmoLeft> ammoInHand(platform::Engine& e);

float playerHitPoints(platform::Engine& e);
int weaponInHand(platform::Engine& e);
bool isCarried(platform::Engine& e, int weaponNumber);
// A value of the weapon object of that name ("MP5" ... "MSR", "Grenade"): damage, magazine,
// loaded, reload, range, ammo, max-ammo. Nothing when no such weapon or value exists.
std::optional<double> weaponValue(platform::Engine& e, std::string_view weaponName, std::string_view valueName);

}  // namespace fps
