#include "tools/autoplay/Fighter.h"

#include <algorithm>
#include <cmath>

#include "mission/GameManager.h"
#include "platform/fps/BodyPart.h"
#include "platform/fps/FpsActions.h"
#include "platform/fps/Enemy.h"
#include "platform/fps/Inventory.h"
#include "platform/fps/Player.h"
#include "platform/fps/Weapon.h"
#include "profile/MissionCatalogue.h"
#include "profile/ProfileKeys.h"
#include "tools/autoplay/Armoury.h"
#include "tools/autoplay/LevelView.h"
#include "tools/autoplay/Stuck.h"
#include "tools/inspect/ScenarioError.h"

namespace autoplay {

namespace keys = profile::keys;
using profile::WeaponCatalogue;
using script::BodyPart;

namespace {

// A level that has not ended after this much game time is stuck.
constexpr double kLongestFight = 1200;

BodyPart partOf(bool head) { return head ? BodyPart::Head : BodyPart::Body; }

}  // namespace

void Fighter::fireOnce() {
    platform::Engine& e = driver_.engine();
    fps::Player* player = fps::livePlayer(e);
    fps::Weapon* weapon = player && player->inventory ? player->inventory->inHand() : nullptr;
    if (!weapon) throw inspect::ScenarioError("no weapon in hand");
    if (weapon->isReloading) {
        driver_.idleUntil([&] { return !weapon->isReloading || e.timeScale() == 0 || !liveGame() || liveGame()->isLevelFail; },
                          10);
        return;
    }
    driver_.make(moves::fire());
    const double until = e.time() + weapon->fireInterval;
    driver_.idleUntil(
        [&] {
            mission::GameManager* g = liveGame();
            return e.time() + 1e-6 >= until || !g || g->isLevelComplete || g->isLevelFail || e.timeScale() == 0;
        },
        30);
}

Fighter::Outcome Fighter::fight(std::int32_t mission) {
    platform::Engine& e = driver_.engine();
    const profile::MissionInfo info = *profile::MissionCatalogue::byNumber(mission);
    const auto healthAtLeast = info.thresholdOf(profile::ObjectiveKind::Health);
    const Armoury a = Armoury::read(driver_.profile());
    fps::Player* player = fps::livePlayer(e);
    if (!player || !player->inventory) throw inspect::ScenarioError("no player in the level");
    auto carried = [&](std::int32_t n) { return n > 0 && player->inventory->isCarried(n); };
    // A scoped rifle that kills with one shot opens the fight through its scope, at a head.
    const std::int32_t scoped = WeaponCatalogue::isScoped(a.secondary) ? a.secondary
                                : WeaponCatalogue::isScoped(a.primary) ? a.primary
                                                                       : 0;
    if (fps::Enemy* first = fps::nextLivingEnemy(e); first && carried(scoped) && a.damage(scoped) >= first->hitPoints) {
        if (player->currentWeaponNumber() != scoped) driver_.make(moves::select(scoped));
        driver_.make(moves::zoom(true));
        aimAt(true, 12);
        shoot(true, 12);
        driver_.make(moves::zoom(false));
    }
    // Then the carried weapon that kills faster, a scoped one through its scope.
    const std::int32_t inHand = player->currentWeaponNumber();
    const std::int32_t other = inHand == a.primary ? a.secondary : a.primary;
    if (carried(other) && a.secondsPerKill(other) < a.secondsPerKill(inHand)) driver_.make(moves::select(other));
    if (WeaponCatalogue::isScoped(player->currentWeaponNumber())) driver_.make(moves::zoom(true));

    const double started = e.time();
    fps::Enemy* target = nullptr;
    bool head = true;
    std::int32_t distance = model_.nearest;
    while (true) {
        const LevelView view = LevelView::of(e);
        mission::GameManager* game = view.game;
        if (!game) throw inspect::ScenarioError("the level controller went away during the fight");
        if (game->isLevelComplete) return Outcome::Completed;
        if (game->isLevelFail || !view.player || view.player->isDead) return Outcome::Failed;
        fps::Player& me = *view.player;
        if (e.time() - started > kLongestFight) throw inspect::ScenarioError("the mission did not end in 20 minutes");
        if (shown(game->tig)) {
            routes_.closeDamagePrompt();
            continue;
        }
        const std::int32_t left = game->totalEnemies - game->enemyKilled;
        const bool lastKill = left <= 1;
        const std::int32_t kits = driver_.profile().getInt(keys::kHealthKit);
        if ((me.hitPoints < model_.kitBelowHitPoints || (lastKill && healthAtLeast && me.hitPoints < *healthAtLeast)) &&
            kits > 0) {
            routes_.useHealthKit();
            continue;
        }
        if (!view.enemy) {
            driver_.idle(1);
            continue;
        }
        // Out of kits and hurt, or late with many left: a grenade at the row clears three at once.
        const bool rows = left >= model_.grenadeAtLeftEnemies;
        const bool late = game->remainingTime < model_.grenadeLateSeconds && rows;
        const bool hurt = me.hitPoints < model_.grenadeHurtBelow && kits == 0 && rows;
        if ((late || hurt) && driver_.profile().getInt(keys::kGrenade) > 0) {
            driver_.make(moves::aimAt(BodyPart::Body, 12));
            driver_.make(moves::throwGrenade());
            target = nullptr;
            driver_.idle(1);
            continue;
        }
        // A weapon with nothing left to fire is put away for the other one, while it has rounds.
        if (fps::Weapon* w = me.inventory ? me.inventory->inHand() : nullptr;
            w && !w->isReloading && w->roundsInMagazine < 1 && w->ammo < 1) {
            const std::int32_t spare = me.currentWeaponNumber() == a.primary ? a.secondary : a.primary;
            fps::Weapon* spareWeapon = spare > 0 && me.inventory->isCarried(spare)
                                           ? me.inventory->weapons[static_cast<std::size_t>(spare)]
                                           : nullptr;
            if (!spareWeapon || (spareWeapon->roundsInMagazine < 1 && spareWeapon->ammo < 1))
                throw Stuck{"out of ammunition in mission " + std::to_string(mission)};
            driver_.make(moves::select(spare));
            driver_.make(moves::zoom(WeaponCatalogue::isScoped(spare)));
            continue;
        }
        if (view.enemy != target) {
            target = view.enemy;
            head = pick(100) < model_.headPercent;
            distance = model_.nearest + pick(model_.farthest - model_.nearest + 1);
            aimAt(head, distance);
            continue;  // the turn took time: the fight may have moved on
        }
        shoot(head, distance);
    }
}

void Fighter::waitGameSeconds(double seconds) {
    platform::Engine& e = driver_.engine();
    const double until = e.time() + seconds;
    driver_.idleUntil(
        [&] {
            mission::GameManager* g = liveGame();
            return e.time() + 1e-6 >= until || !g || g->isLevelComplete || g->isLevelFail || e.timeScale() == 0;
        },
        seconds + 1);
}

void Fighter::aimAt(bool head, std::int32_t distance) {
    if (model_.aimSecondsHigh > 0) {
        const double share = static_cast<double>(random_() % 1001) / 1000;
        waitGameSeconds(model_.aimSecondsLow + share * (model_.aimSecondsHigh - model_.aimSecondsLow));
        if (!LevelView::of(driver_.engine()).enemyInPlay()) return;
    }
    turnTowards(head);
    if (!LevelView::of(driver_.engine()).enemyInPlay()) return;
    driver_.make(moves::aimAt(partOf(head), distance));
}

// The view turns onto the part through the framework's own turning (fps look), no faster than
// the model's rate: a look of a tenth of a second's worth at a time, each waited out, so the
// enemies fire on while it turns. Then the aim puts the sights on the part at its distance.
void Fighter::turnTowards(bool head) {
    if (model_.turnDegreesPerSecond <= 0) return;
    constexpr double kStepSeconds = 0.1, kDegrees = 57.29577951308232;
    for (int step = 0; step < 200; ++step) {
        const LevelView view = LevelView::of(driver_.engine());
        fps::BodyPart* part = view.enemy ? view.enemy->part(head) : nullptr;
        // Under the damage prompt the view does not turn: the fight closes the prompt first.
        if (!view.player || view.player->isDead || !part || view.over() || driver_.engine().timeScale() == 0) return;
        const fps::Player& player = *view.player;
        const platform::Vec3 f = player.gameObject().forward.normalized();
        const platform::Vec3 d =
            part->gameObject().position - (player.gameObject().position + platform::Vec3{0, player.eyeHeight, 0});
        const double ground = std::hypot(d.x, d.z);
        // Straight up (after a miss) the facing keeps its yaw, as the player does.
        const double yaw = std::hypot(f.x, f.z) > 1e-6 ? std::atan2(f.x, f.z) * kDegrees : player.yaw;
        const double pitch = std::asin(std::clamp(static_cast<double>(f.y), -1.0, 1.0)) * kDegrees;
        const double wantYaw = ground < 1e-6 ? yaw : std::atan2(d.x, d.z) * kDegrees;
        const double limit = fps::Player::kPitchLimit;
        const double wantPitch = std::clamp(std::atan2(static_cast<double>(d.y), ground) * kDegrees, -limit, limit);
        const double dy = std::remainder(wantYaw - yaw, 360.0), dp = wantPitch - pitch;
        const double angle = std::max(std::fabs(dy), std::fabs(dp));
        if (angle < 0.5) return;
        const double share = std::min(1.0, model_.turnDegreesPerSecond * kStepSeconds / angle);
        driver_.make(moves::look(dy * share, dp * share));
        waitGameSeconds(angle * share / model_.turnDegreesPerSecond);
    }
}

void Fighter::shoot(bool head, std::int32_t distance) {
    if (model_.hitPercent >= 100 || pick(100) < model_.hitPercent) {
        fireOnce();
        return;
    }
    // A miss: the shot goes past, and the sights come back on the same part.
    driver_.make(moves::aimAtNothing());
    fireOnce();
    if (LevelView::of(driver_.engine()).enemyInPlay()) driver_.make(moves::aimAt(partOf(head), distance));
}

}  // namespace autoplay
