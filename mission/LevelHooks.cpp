/*
 * Passes the shooter framework's calls on to the code that answers them and keeps no state of its
 * own. Weapon, grenade and inventory calls go to LoadoutHooks; kills, head shots, damage, death
 * and the scope go to GameManager. The manager and the sound controller are fetched and tested at
 * each call, so without them those hooks do nothing.
 */
#include "mission/LevelHooks.h"

#include "armoury/internal/LoadoutHooks.h"
#include "locale_audio/LanguageManager.h"
#include "locale_audio/MusicController.h"
#include "mission/EnemyAttackTable.h"
#include "mission/GameManager.h"
#include "platform/Engine.h"
#include "platform/fps/Enemy.h"
#include "platform/fps/Player.h"
#include "profile/ProfileKeys.h"

namespace mission {

namespace {
// Read at each call, so the labels follow a change of language.
bool chinese() { return locale_audio::LanguageManager::mLanguage == locale_audio::Language::Chinese; }
}  // namespace

void LevelHooks::awake() { fps::installHooks(*this); }

// Has to undo awake(), or the framework would be left with hooks whose object is gone.
void LevelHooks::onDestroy() { fps::uninstallHooks(*this); }

void LevelHooks::atInventoryStart(fps::Inventory& inventory) { armoury::LoadoutHooks::atInventoryStart(inventory); }

void LevelHooks::applyWeaponValues(fps::Weapon& weapon) { armoury::LoadoutHooks::applyWeaponValues(weapon); }

void LevelHooks::applyGrenadeCount(fps::Weapon& weapon) { armoury::LoadoutHooks::applyGrenadeCount(weapon); }

void LevelHooks::autoFire(fps::Weapon& inHand, const fps::Inventory& inventory) {
    armoury::LoadoutHooks::autoFire(inHand, inventory);
}

void LevelHooks::shotCounted(fps::Weapon& weapon) {
    // The HUD is rewritten only when the loadout code answers true; updateText() then reads the
    // counts from the store.
    if (!armoury::LoadoutHooks::shotCounted(weapon)) return;
    if (auto* game = GameManager::instance.get()) game->updateText();
}

bool LevelHooks::quickThrowAllowed(const fps::Inventory& inventory) {
    return armoury::LoadoutHooks::quickThrowAllowed(inventory);
}

std::optional<platform::NoChangeReason> LevelHooks::whyControlDoesNothing(fps::ControlRefusal why) {
    switch (why) {
        case fps::ControlRefusal::PlayerDead: return platform::NoChangeReason{"the player is dead", "玩家已阵亡", "", ""};
        case fps::ControlRefusal::NoGrenades:
            return platform::NoChangeReason{"no grenades left (GRENADE 0)", "手雷已用完(GRENADE 0)",
                                            "buy grenades in the briefing before a mission", "在任务简报中购买手雷"};
        case fps::ControlRefusal::NoAmmunition:
            return platform::NoChangeReason{"no ammunition left in this weapon", "这把武器没有弹药了", "switch weapons",
                                            "切换武器"};
    }
    // A refusal outside the listed ones gets no explanation.
    return std::nullopt;
}

void LevelHooks::enemyKilled(fps::Enemy&) {
    if (auto* game = GameManager::instance.get()) game->onEnemyKilled();
}

bool LevelHooks::bulletTime() {
    auto* game = GameManager::instance.get();
    // False without a controller; otherwise it turns true with the mission's last kill.
    return game && game->activateBulletTime;
}

void LevelHooks::countHeadShot() {
    if (auto* game = GameManager::instance.get()) {
        // This count decides the head-shot objective, so a head shot that kills the last enemy has
        // to arrive here before the stars are judged.
        ++game->headShots;
        game->showHeadShotText();
    }
}

void LevelHooks::playHeadShotSound() {
    if (auto* sound = locale_audio::MusicController::instance.get()) sound->playHeadShotSound();
}

void LevelHooks::playerHurt(fps::Player&, float hitPoints) {
    if (auto* game = GameManager::instance.get()) game->updatePlayerHealth(hitPoints);
}

// The fail sequence belongs to the controller, so that leaving the level stops it.
void LevelHooks::playerDied(fps::Player&) {
    if (auto* game = GameManager::instance.get()) game->startRoutine(game->showLevelFail());
}

void LevelHooks::showScope(bool zoomed) {
    auto* game = GameManager::instance.get();
    if (!game) return;
    if (zoomed)
        game->enableScopeImage();
    else
        game->disableScopeImage();
}

fps::AttackRules LevelHooks::enemyAttack(const fps::Enemy& enemy) {
    // The mission number is read from the store at each query, so nothing needs refreshing when
    // another mission is chosen.
    return EnemyAttackTable::forMission(enemy.engine().store().getInt(profile::keys::kSelectedLevelIndex));
}

std::string_view LevelHooks::ammoLabel() { return chinese() ? "弹药 : " : "Ammo : "; }

std::string_view LevelHooks::healthLabel() { return chinese() ? "血量 : " : "Health : "; }

}  // namespace mission
