#include "tools/autoplay/CampaignPlayer.h"

#include <algorithm>
#include <cmath>

#include "tools/autoplay/MissionsCsv.h"
#include "tools/inspect/ScenarioError.h"
#include "armoury/WeaponShopManager.h"
#include "armoury/WeaponUpgradeManager.h"
#include "frontend/LevelSelectionManager.h"
#include "frontend/MainMenuManager.h"
#include "frontend/MissionSelectionManager.h"
#include "mission/GameManager.h"
#include "platform/fps/BodyPart.h"
#include "platform/fps/EnemyAttack.h"
#include "platform/fps/Enemy.h"
#include "platform/fps/Inventory.h"
#include "platform/fps/Player.h"
#include "platform/fps/Weapon.h"
#include "profile/EconomyCatalogue.h"
#include "profile/MissionCatalogue.h"
#include "profile/ProfileKeys.h"
#include "profile/SceneNames.h"

namespace autoplay {

namespace keys = profile::keys;
using profile::Slot;
using profile::Track;
using profile::WeaponCatalogue;

namespace {

constexpr std::int64_t kDaySeconds = 86400;
constexpr std::int64_t kFreeSpinSeconds = 12 * 3600;
// The economy's prices as the game charges them this run (a tuning changes them).
std::int32_t missionEnergy() { return profile::EconomyCatalogue::values().energyPerMission; }
std::int32_t energyPackGold() { return profile::EconomyCatalogue::values().energyPriceInGold; }
// A level that has not ended after this much game time is stuck.
constexpr double kLongestFight = 1200;
constexpr std::int32_t kMostPurchases = 60;

// Measures kept as the CSV writes them, so that a run handed over as text (-j, shards) reads
// back to the same values and the reports made from either agree to the byte.
double rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

std::string levelKey(std::int32_t mission, std::string_view suffix = {}) {
    return std::string(keys::kLevelPrefix) + std::to_string(mission) + std::string(suffix);
}

std::string weaponName(std::int32_t number) { return std::string(WeaponCatalogue::byNumber(number)->name); }

void appendBought(std::string& bought, const std::string& what) { bought += (bought.empty() ? "" : "; ") + what; }

mission::GameManager* liveGame() {
    mission::GameManager* g = mission::GameManager::instance.get();
    return g && !g->destroyed() ? g : nullptr;
}

fps::Player* livePlayer(platform::Engine& e) {
    fps::Player* p = fps::Player::instance;
    return p && !p->destroyed() && &p->engine() == &e ? p : nullptr;
}

fps::Enemy* nextLivingEnemy(platform::Engine& e) {
    for (fps::Enemy* enemy : e.findObjectsOfType<fps::Enemy>(false))
        if (!enemy->isDead()) return enemy;
    return nullptr;
}

}  // namespace

CampaignPlayer::CampaignPlayer(const AutoplayOptions& options, std::uint64_t seed,
                               std::unique_ptr<platform::KeyValueStore> store, const tuning::Tuning& tuning)
    : options_(options), random_(seed), strategy_(Strategy::named(options.strategy, !options.noVideos)),
      driver_(std::move(store)) {
    if (!strategy_) throw runner::ScenarioError("no strategy named " + options.strategy);
    const tuning::PlayerModel* model = tuning.player(options.player);
    if (!model) throw runner::ScenarioError("no player named " + options.player);
    model_ = *model;
    // Enemies fire back at a player, and the recording says so at its start.
    fps::setEnemyAttacks(true);
    if (options_.recordPath) driver_.startJournal();
    firstDeviceSecond_ = driver_.deviceUnixSeconds();
}

std::int32_t CampaignPlayer::day() {
    return static_cast<std::int32_t>((driver_.deviceUnixSeconds() - firstDeviceSecond_) / kDaySeconds) + 1;
}

Armoury CampaignPlayer::armoury() { return Armoury::read(driver_.profile()); }

RunResult CampaignPlayer::play(const RunProgress& progress) {
    RunResult result;
    result.strategy = strategy_->name();
    std::int32_t mission = options_.firstMission;
    try {
        driver_.act(options_.noVideos ? "host video failed" : "host video watched");
        bootToMenu();
        for (; mission <= options_.lastMission; ++mission) {
            // Each mission played unlocks the next, so only the first asked for can be locked.
            if (driver_.profile().getInt(levelKey(mission)) != 1 && mission > 1)
                throw runner::ScenarioError("mission " + std::to_string(mission) +
                                            " is locked on this profile: --missions must start at an unlocked one");
            MissionRow row;
            row.mission = mission;
            const Armoury before = armoury();
            row.cashBefore = before.cash;
            row.goldBefore = before.gold;
            row.energyBefore = before.energy;
            row.grenadesBefore = before.grenades;
            row.kitsBefore = before.healthKits;
            const std::int32_t videosBefore = videos_;
            const std::int64_t framesBefore = driver_.frames();
            driver_.account(&row.ledger);
            endSessionIfDone();  // the coming back belongs to the next mission's ledger
            openStarsForPage(mission, row, progress);
            playMission(mission, row, progress, false);
            driver_.account(nullptr);
            const Armoury now = armoury();
            row.cashAfter = now.cash;
            row.goldAfter = now.gold;
            row.energyAfter = now.energy;
            row.grenadesAfter = now.grenades;
            row.kitsAfter = now.healthKits;
            row.playMinutes = rounded(static_cast<double>(driver_.frames() - framesBefore) / driver_.framesPerSecond() / 60, 2);
            row.stars = driver_.profile().getInt(levelKey(mission, keys::kStarSuffix));
            row.day = day();
            row.videos = videos_ - videosBefore;
            result.missions.push_back(row);
            if (progress.missionDone) progress.missionDone(row);
            ++missionsThisSession_;
        }
        result.finished = true;
    } catch (const Stuck& stuck) {
        result.stuck = stuck.why;
        result.stuckMission = mission;
    }
    // A fault of the game or of a move is not a stuck run: it leaves play as an exception.
    driver_.account(nullptr);
    result.days = day();
    result.videos = videos_;
    result.attempts = std::move(attempts_);
    result.player = options_.player;
    result.moves = driver_.moves();
    return result;
}

void CampaignPlayer::bootToMenu() {
    driver_.act("start");
    waitForMenu();
    if (auto* menu = firstLive<frontend::MainMenuManager>(driver_.engine()); menu && shown(menu->firstTimePanel)) {
        driver_.act("press MainMenuManager._CollectFirstTimeRewardButton");
        driver_.idle(12);
    }
    collectDailyReward();
}

void CampaignPlayer::waitForMenu() {
    const bool up = driver_.idleUntil(
        [&] {
            auto* menu = firstLive<frontend::MainMenuManager>(driver_.engine());
            return menu && menu->started() && (shown(menu->mainMenuPanel) || shown(menu->firstTimePanel) ||
                                               shown(menu->levelSelectionPanel));
        },
        10);
    if (!up) throw runner::ScenarioError("the main menu did not come up");
    driver_.idle(1);
}

void CampaignPlayer::backToMainMenu() {
    auto* menu = firstLive<frontend::MainMenuManager>(driver_.engine());
    if (!menu) return;
    for (int i = 0; i < 4 && !shown(menu->mainMenuPanel); ++i) {
        if (!driver_.pressIfListed("MainMenuManager._BackToMainMenu") &&
            !driver_.pressIfListed("MissionSelectionManager._BackToLevelSelection") &&
            !driver_.pressIfListed("WeaponUpgradeManager._BackToWeaponShop"))
            break;
        driver_.idle(6);
    }
}

// As a player who comes back: the panel opened at each start of the app, and what it shows taken.
// (The panel itself unlocks the first day when it is first shown, so the profile alone cannot say.)
void CampaignPlayer::collectDailyReward() {
    FlowScope flow(driver_, Flow::Daily);
    backToMainMenu();
    if (!driver_.pressIfListed("MainMenuManager._DailyBonusButton")) return;
    driver_.idle(6);
    // A collected day's button may stay on show; a press that pays nothing ends the taking.
    for (int day = 0; day < 6; ++day) {
        const Holdings before = driver_.holdings();
        if (!driver_.pressIfListed("DailyRewardManager._ReceiveDailyRewardButton")) break;
        driver_.idle(6);
        if (driver_.holdings() == before) break;
    }
    backToMainMenu();
}

void CampaignPlayer::spinWhenFree() {
    const std::int64_t now = driver_.deviceUnixSeconds();
    if (lastFreeSpin_ >= 0 && now - lastFreeSpin_ < kFreeSpinSeconds) return;
    FlowScope flow(driver_, Flow::Spin);
    backToMainMenu();
    if (!driver_.pressIfListed("MainMenuManager._SpinWheelButton")) return;
    driver_.idle(2);  // the wheel's clock runs while the panel is shown
    if (driver_.profile().getInt(keys::kFreeSpin) == 1 && driver_.pressIfListed("SpinWheelManager._FreeButton")) {
        lastFreeSpin_ = now;
        driver_.idleUntil([&] { return driver_.listed("SpinWheelManager._CollectButton"); }, 8);
        driver_.pressIfListed("SpinWheelManager._CollectButton");
        driver_.idle(6);
    }
    backToMainMenu();
}

void CampaignPlayer::nextDay() {
    if (day() >= options_.days.value_or(kMostDays))
        throw Stuck{"out of energy on day " + std::to_string(day()) + ", the last day it may play"};
    missionsThisSession_ = 0;
    driver_.act("device clock +" + std::to_string(kDaySeconds));
    // The player comes back the next day: the app starts again, and the daily reward is offered.
    bootToMenu();
}

void CampaignPlayer::ensureEnergy(MissionRow& row) {
    for (int tries = 0; armoury().energy < missionEnergy(); ++tries) {
        if (tries > 400) throw Stuck{"out of energy with no way to earn it"};
        backToMainMenu();
        const bool watches = !options_.noVideos && (model_.videoPercent >= 100 || pick(100) < model_.videoPercent);
        if (watches) {
            FlowScope flow(driver_, Flow::Video);
            if (!driver_.pressIfListed("MainMenuManager._EnergyShopButton")) throw runner::ScenarioError("no energy shop");
            driver_.idle(6);
            driver_.act("press MainMenuManager._FreeEnergyButton");
            driver_.idle(6);  // the host answers on the next frame
            ++videos_;
            driver_.pressIfListed("MainMenuManager._BackFromEnergyShopButton");
            driver_.idle(6);
            continue;
        }
        if (armoury().gold >= energyPackGold()) {
            FlowScope flow(driver_, Flow::EnergyPack);
            driver_.act("press MainMenuManager._EnergyShopButton");
            driver_.idle(6);
            driver_.act("press MainMenuManager._BuyEnergyButton");
            driver_.idle(6);
            appendBought(row.bought, std::to_string(profile::EconomyCatalogue::values().energyBought) + " energy");
            continue;
        }
        const std::int32_t before = armoury().energy;
        spinWhenFree();
        if (armoury().energy > before) continue;
        nextDay();
        spinWhenFree();
    }
}

void CampaignPlayer::equipBest(const Armoury& a) {
    for (Slot slot : {Slot::Primary, Slot::Secondary}) {
        const std::int32_t carried = slot == Slot::Primary ? a.primary : a.secondary;
        const std::int32_t best = strategy_->carry(a, slot);
        if (best == carried) continue;
        if (slot == Slot::Secondary) driver_.pressIfListed("WeaponShopManager._SniperButton");
        else driver_.pressIfListed("WeaponShopManager._AssualtButton");
        driver_.idle(2);
        driver_.pressIfListed("WeaponShopManager._EquipButton", weaponName(best));
        driver_.idle(2);
    }
}

void CampaignPlayer::shop(MissionRow& row) {
    Armoury a = armoury();
    std::optional<Purchase> next = strategy_->next(a);
    const bool changesCarry = strategy_->carry(a, Slot::Primary) != a.primary ||
                              strategy_->carry(a, Slot::Secondary) != a.secondary;
    if ((!next || next->kind == Purchase::Kind::Grenade || next->kind == Purchase::Kind::HealthKit) && !changesCarry) return;
    backToMainMenu();
    driver_.act("press MainMenuManager._WeaponShopButton");
    driver_.idle(2);
    for (int n = 0; n < kMostPurchases && next; ++n, a = armoury(), next = strategy_->next(a)) {
        if (next->kind == Purchase::Kind::Grenade || next->kind == Purchase::Kind::HealthKit) break;
        const std::string name = weaponName(next->weapon);
        const bool sniper = WeaponCatalogue::byNumber(next->weapon)->slot == Slot::Secondary;
        FlowScope flow(driver_, next->kind == Purchase::Kind::Weapon ? Flow::Weapon : Flow::Upgrade);
        if (next->kind == Purchase::Kind::Weapon) {
            if (!driver_.listed("WeaponShopManager._BuyButton", name))
                driver_.pressIfListed(sniper ? "WeaponShopManager._SniperButton" : "WeaponShopManager._AssualtButton");
            if (!driver_.pressIfListed("WeaponShopManager._BuyButton", name)) break;
        } else {
            if (!driver_.listed("WeaponShopManager._UpgradeButton", name))
                driver_.pressIfListed(sniper ? "WeaponShopManager._SniperButton" : "WeaponShopManager._AssualtButton");
            if (!driver_.pressIfListed("WeaponShopManager._UpgradeButton", name)) break;
            driver_.idle(1);
            driver_.act(next->track == Track::Damage ? "press WeaponUpgradeManager._DamageButton"
                                                     : "press WeaponUpgradeManager._BulletButton");
            driver_.act("press WeaponUpgradeManager._UpgradeButton");
            driver_.idle(1);
            driver_.act("press WeaponUpgradeManager._BackToWeaponShop");
        }
        driver_.idle(2);
        const Armoury after = armoury();
        if (after.cash == a.cash && after.gold == a.gold) break;  // the shop did not sell it
        appendBought(row.bought, next->describe());
        equipBest(after);
    }
    equipBest(armoury());
    backToMainMenu();
}

void CampaignPlayer::openBriefing(std::int32_t mission) {
    backToMainMenu();
    driver_.act("press MainMenuManager._PlayButton");
    driver_.idle(2);
    const std::string arg = std::to_string(mission);
    for (int i = 0; i < 4 && !driver_.listed("LevelSelectionManager._LevelButton", arg); ++i) {
        if (!driver_.pressIfListed("LevelSelectionManager._NextButton")) break;
        driver_.idle(1);
    }
    for (int i = 0; i < 4 && !driver_.listed("LevelSelectionManager._LevelButton", arg); ++i) {
        if (!driver_.pressIfListed("LevelSelectionManager._PreviousButton")) break;
        driver_.idle(1);
    }
    if (!driver_.pressIfListed("LevelSelectionManager._LevelButton", arg))
        throw runner::ScenarioError("mission " + arg + "'s button is not on the level selection");
    driver_.idle(2);
    // The free trial of a fully upgraded weapon is taken whenever offered.
    if (driver_.pressIfListed("MissionSelectionManager._FreeButton")) driver_.idle(2);
}

void CampaignPlayer::briefingPurchases(std::int32_t, MissionRow& row) {
    for (int n = 0; n < kMostPurchases; ++n) {
        std::optional<Purchase> next = strategy_->next(armoury());
        if (!next || (next->kind != Purchase::Kind::Grenade && next->kind != Purchase::Kind::HealthKit)) return;
        const Armoury before = armoury();
        FlowScope flow(driver_, next->kind == Purchase::Kind::Grenade ? Flow::GrenadePurchase : Flow::HealthKitPurchase);
        driver_.act(next->kind == Purchase::Kind::Grenade ? "press MissionSelectionManager._BuyGrenadeButton"
                                                          : "press MissionSelectionManager._BuyHealthKitButton");
        driver_.idle(1);
        if (armoury().grenades == before.grenades && armoury().healthKits == before.healthKits) {
            backToMainMenu();  // a shop opened instead: the player could not pay
            return;
        }
        appendBought(row.bought, next->describe());
    }
}

void CampaignPlayer::startMission() {
    driver_.act("press MissionSelectionManager._StartButton");
    const bool inLevel = driver_.idleUntil(
        [&] {
            mission::GameManager* g = liveGame();
            return driver_.engine().activeSceneName() == scenes::kGameScene && g && g->started() &&
                   nextLivingEnemy(driver_.engine());
        },
        15);
    if (!inLevel) throw runner::ScenarioError("the level did not start");
}

void CampaignPlayer::useHealthKit() {
    if (driver_.profile().getInt(keys::kHealthKit) < 1) return;
    driver_.act("press GameManager._HealthKitButton");
}

void CampaignPlayer::fireOnce() {
    platform::Engine& e = driver_.engine();
    fps::Player* player = livePlayer(e);
    fps::Weapon* weapon = player && player->inventory ? player->inventory->inHand() : nullptr;
    if (!weapon) throw runner::ScenarioError("no weapon in hand");
    if (weapon->isReloading) {
        driver_.idleUntil([&] { return !weapon->isReloading || e.timeScale() == 0 || !liveGame() || liveGame()->isLevelFail; },
                          10);
        return;
    }
    driver_.act("fps fire");
    const double until = e.time() + weapon->fireInterval;
    driver_.idleUntil(
        [&] {
            mission::GameManager* g = liveGame();
            return e.time() + 1e-6 >= until || !g || g->isLevelComplete || g->isLevelFail || e.timeScale() == 0;
        },
        30);
}

CampaignPlayer::Outcome CampaignPlayer::fight(std::int32_t mission) {
    platform::Engine& e = driver_.engine();
    const profile::MissionInfo info = *profile::MissionCatalogue::byNumber(mission);
    const auto healthAtLeast = info.thresholdOf(profile::ObjectiveKind::Health);
    const Armoury a = armoury();
    fps::Player* player = livePlayer(e);
    if (!player || !player->inventory) throw runner::ScenarioError("no player in the level");
    auto carried = [&](std::int32_t n) { return n > 0 && player->inventory->isCarried(n); };
    // A sniper rifle that kills with one shot opens the fight through its scope, at a head.
    const std::int32_t sniper = a.secondary >= 6 ? a.secondary : a.primary >= 6 ? a.primary : 0;
    if (fps::Enemy* first = nextLivingEnemy(e); first && carried(sniper) && a.damage(sniper) >= first->hitPoints) {
        if (player->currentWeaponNumber() != sniper) driver_.act("fps select " + std::to_string(sniper));
        driver_.act("fps zoom on");
        aimAt(true, 12);
        shoot(true, 12);
        driver_.act("fps zoom off");
    }
    // Then the carried weapon that kills faster, a sniper rifle through its scope.
    const std::int32_t inHand = player->currentWeaponNumber();
    const std::int32_t other = inHand == a.primary ? a.secondary : a.primary;
    if (carried(other) && a.secondsPerKill(other) < a.secondsPerKill(inHand))
        driver_.act("fps select " + std::to_string(other));
    if (player->currentWeaponNumber() >= 6) driver_.act("fps zoom on");

    const double started = e.time();
    fps::Enemy* target = nullptr;
    bool head = true;
    std::int32_t distance = model_.nearest;
    while (true) {
        mission::GameManager* game = liveGame();
        if (!game) throw runner::ScenarioError("the level controller went away during the fight");
        if (game->isLevelComplete) return Outcome::Completed;
        if (game->isLevelFail || player->isDead) return Outcome::Failed;
        if (e.time() - started > kLongestFight) throw runner::ScenarioError("the mission did not end in 20 minutes");
        if (shown(game->tig)) {
            driver_.act("press GameManager.hideTIg");
            continue;
        }
        const std::int32_t left = game->totalEnemies - game->enemyKilled;
        const bool lastKill = left <= 1;
        if (player->hitPoints < model_.kitBelowHitPoints || (lastKill && healthAtLeast && player->hitPoints < *healthAtLeast))
            if (driver_.profile().getInt(keys::kHealthKit) > 0) {
                useHealthKit();
                continue;
            }
        fps::Enemy* next = nextLivingEnemy(e);
        if (!next) {
            driver_.idle(1);
            continue;
        }
        // Out of kits and hurt, or late with many left: a grenade at the row clears three at once.
        const bool rows = left >= model_.grenadeAtLeftEnemies;
        const bool late = game->remainingTime < model_.grenadeLateSeconds && rows;
        const bool hurt = player->hitPoints < model_.grenadeHurtBelow && driver_.profile().getInt(keys::kHealthKit) == 0 && rows;
        if ((late || hurt) && driver_.profile().getInt(keys::kGrenade) > 0) {
            driver_.act("fps aim body at 12");
            driver_.act("fps grenade");
            target = nullptr;
            driver_.idle(1);
            continue;
        }
        // A weapon with nothing left to fire is put away for the other one, while it has rounds.
        if (fps::Weapon* w = player->inventory ? player->inventory->inHand() : nullptr;
            w && !w->isReloading && w->roundsInMagazine < 1 && w->ammo < 1) {
            const std::int32_t spare = player->currentWeaponNumber() == a.primary ? a.secondary : a.primary;
            fps::Weapon* other = spare > 0 && player->inventory->isCarried(spare)
                                     ? player->inventory->weapons[static_cast<std::size_t>(spare)]
                                     : nullptr;
            if (!other || (other->roundsInMagazine < 1 && other->ammo < 1))
                throw Stuck{"out of ammunition in mission " + std::to_string(mission)};
            driver_.act("fps select " + std::to_string(spare));
            driver_.act(spare >= 6 ? "fps zoom on" : "fps zoom off");
            continue;
        }
        if (next != target) {
            target = next;
            head = pick(100) < model_.headPercent;
            distance = model_.nearest + pick(model_.farthest - model_.nearest + 1);
            aimAt(head, distance);
            continue;  // the turn took time: the fight may have moved on
        }
        shoot(head, distance);
    }
}

void CampaignPlayer::waitGameSeconds(double seconds) {
    platform::Engine& e = driver_.engine();
    const double until = e.time() + seconds;
    driver_.idleUntil(
        [&] {
            mission::GameManager* g = liveGame();
            return e.time() + 1e-6 >= until || !g || g->isLevelComplete || g->isLevelFail || e.timeScale() == 0;
        },
        seconds + 1);
}

void CampaignPlayer::aimAt(bool head, std::int32_t distance) {
    if (model_.aimSecondsHigh > 0) {
        const double share = static_cast<double>(random_() % 1001) / 1000;
        waitGameSeconds(model_.aimSecondsLow + share * (model_.aimSecondsHigh - model_.aimSecondsLow));
        if (!nextLivingEnemy(driver_.engine()) || !liveGame() || liveGame()->isLevelComplete || liveGame()->isLevelFail)
            return;
    }
    turnTowardsTarget(head);
    if (!nextLivingEnemy(driver_.engine()) || !liveGame() || liveGame()->isLevelComplete || liveGame()->isLevelFail) return;
    driver_.act(std::string("fps aim ") + (head ? "head" : "body") + " at " + std::to_string(distance));
}

// The view turns onto the part through the framework's own turning (fps look), no faster than
// the model's rate: a look of a tenth of a second's worth at a time, each waited out, so the
// enemies fire on while it turns. Then the aim puts the sights on the part at its distance.
void CampaignPlayer::turnTowardsTarget(bool head) {
    if (model_.turnDegreesPerSecond <= 0) return;
    constexpr double kStepSeconds = 0.1, kDegrees = 57.29577951308232;
    platform::Engine& e = driver_.engine();
    for (int step = 0; step < 200; ++step) {
        fps::Player* player = livePlayer(e);
        fps::Enemy* enemy = nextLivingEnemy(e);
        fps::BodyPart* part = enemy ? enemy->part(head) : nullptr;
        mission::GameManager* g = liveGame();
        if (!player || player->isDead || !part || !g || g->isLevelComplete || g->isLevelFail) return;
        const platform::Vec3 f = player->gameObject().forward.normalized();
        const platform::Vec3 d =
            part->gameObject().position - (player->gameObject().position + platform::Vec3{0, player->eyeHeight, 0});
        const double ground = std::hypot(d.x, d.z);
        // Straight up (after a miss) the facing keeps its yaw, as the player does.
        const double yaw = std::hypot(f.x, f.z) > 1e-6 ? std::atan2(f.x, f.z) * kDegrees : player->yaw;
        const double pitch = std::asin(std::clamp(static_cast<double>(f.y), -1.0, 1.0)) * kDegrees;
        const double wantYaw = ground < 1e-6 ? yaw : std::atan2(d.x, d.z) * kDegrees;
        const double limit = fps::Player::kPitchLimit;
        const double wantPitch = std::clamp(std::atan2(static_cast<double>(d.y), ground) * kDegrees, -limit, limit);
        const double dy = std::remainder(wantYaw - yaw, 360.0), dp = wantPitch - pitch;
        const double angle = std::max(std::fabs(dy), std::fabs(dp));
        if (angle < 0.5) return;
        const double share = std::min(1.0, model_.turnDegreesPerSecond * kStepSeconds / angle);
        driver_.act("fps look " + fixed(dy * share, 2) + " " + fixed(dp * share, 2));
        waitGameSeconds(angle * share / model_.turnDegreesPerSecond);
    }
}

void CampaignPlayer::shoot(bool head, std::int32_t distance) {
    if (model_.hitPercent >= 100 || pick(100) < model_.hitPercent) {
        fireOnce();
        return;
    }
    // A miss: the shot goes past, and the sights come back on the same part.
    driver_.act("fps aim nothing");
    fireOnce();
    if (nextLivingEnemy(driver_.engine()) && liveGame() && !liveGame()->isLevelComplete && !liveGame()->isLevelFail)
        driver_.act(std::string("fps aim ") + (head ? "head" : "body") + " at " + std::to_string(distance));
}

void CampaignPlayer::playMission(std::int32_t mission, MissionRow& row, const RunProgress& progress, bool replay) {
    bool inLevel = false;
    for (std::int32_t attempt = 1;; ++attempt) {
        if (!inLevel) {
            spinWhenFree();
            shop(row);
            ensureEnergy(row);
            openBriefing(mission);
            briefingPurchases(mission, row);
            if (armoury().energy < missionEnergy()) {
                backToMainMenu();
                ensureEnergy(row);
                openBriefing(mission);
            }
            FlowScope flow(driver_, Flow::Mission);
            startMission();
        }
        FlowScope flow(driver_, Flow::Mission);
        if (!replay) row.attempts = attempt;
        if (progress.attempt) progress.attempt(mission, attempt, day());
        const Outcome outcome = fight(mission);
        recordAttempt(mission, attempt, replay, outcome);
        mission::GameManager* game = liveGame();
        if (outcome == Outcome::Completed) {
            if (!replay) {
                row.gameSeconds = rounded(game->totalTime - game->remainingTime, 2);
                row.headShots = game->headShots;
                row.hitPointsLeft = rounded(livePlayer(driver_.engine())->hitPoints, 1);
            }
            driver_.idleUntil([&] { return driver_.listed("GameManager._NextButton"); }, 10);
            driver_.act("press GameManager._NextButton");
            waitForMenu();
            return;
        }
        if (attempt >= kMostAttempts)
            throw Stuck{"mission " + std::to_string(mission) + " failed " + std::to_string(attempt) + " times"};
        // A death under the damage prompt shows the fail panel only once the prompt is closed.
        for (int tries = 0; tries < 3 && !driver_.listed("GameManager._RestartButton"); ++tries) {
            if (mission::GameManager* g = liveGame(); g && shown(g->tig)) driver_.act("press GameManager.hideTIg");
            driver_.idleUntil(
                [&] {
                    mission::GameManager* g = liveGame();
                    return driver_.listed("GameManager._RestartButton") || (g && shown(g->tig));
                },
                10);
        }
        // Two restarts at once, then back to the menu to shop and stock up before the next.
        if (attempt % 3 == 0) {
            driver_.act("press GameManager._QuitButton");
            waitForMenu();
            inLevel = false;
        } else {
            driver_.act("press GameManager._RestartButton");
            driver_.idleUntil(
                [&] {
                    mission::GameManager* g = liveGame();
                    return g && g != game && g->started() && nextLivingEnemy(driver_.engine());
                },
                10);
            inLevel = true;
        }
    }
}

void CampaignPlayer::recordAttempt(std::int32_t mission, std::int32_t attempt, bool replay, Outcome outcome) {
    AttemptRow a;
    a.mission = mission;
    a.attempt = attempt;
    a.replay = replay;
    fps::Player* player = livePlayer(driver_.engine());
    if (mission::GameManager* g = liveGame()) {
        a.gameSeconds = rounded(g->totalTime - g->remainingTime, 2);
        a.kills = g->enemyKilled;
        a.headShots = g->headShots;
    }
    a.hitPointsLeft = player ? rounded(std::max(0.0, static_cast<double>(player->hitPoints)), 1) : 0;
    a.outcome = outcome == Outcome::Completed ? "completed" : player && player->isDead ? "died" : "out_of_time";
    attempts_.push_back(a);
}

void CampaignPlayer::moveClockTo(std::int64_t deviceSecond) {
    const std::int64_t now = driver_.deviceUnixSeconds();
    if (deviceSecond > now) driver_.act("device clock +" + std::to_string(deviceSecond - now));
}

// A paced player stops once its session's missions are done (checked as the next one begins) and comes back at the next session
// of the day (the sessions spread evenly from the first start), or the next day: the app starts
// again, as it does on a phone.
void CampaignPlayer::endSessionIfDone() {
    if (!options_.missionsPerDay) return;
    const std::int32_t sessions = std::max(1, options_.sessionsPerDay);
    const std::int32_t perSession = (*options_.missionsPerDay + sessions - 1) / sessions;
    if (missionsThisSession_ < perSession) return;
    missionsThisSession_ = 0;
    const std::int64_t since = driver_.deviceUnixSeconds() - firstDeviceSecond_;
    const std::int64_t length = kDaySeconds / sessions;
    const std::int64_t next = (since / length + 1) * length;
    if (next / kDaySeconds + 1 > options_.days.value_or(kMostDays)) return;  // the last day: play on
    // An hour into the session: the daily panel counts whole days from when it last unlocked one.
    moveClockTo(firstDeviceSecond_ + next + 3600);
    bootToMenu();
}

void CampaignPlayer::openStarsForPage(std::int32_t mission, MissionRow& row, const RunProgress& progress) {
    if (mission <= 10) return;
    const std::int32_t needed = mission <= 20 ? frontend::LevelSelectionManager::kStarsBeforePage2
                                              : frontend::LevelSelectionManager::kStarsBeforePage3;
    // The total grows as the level selection sees the results: replay the weakest earlier mission.
    for (int replays = 0; driver_.profile().getInt(keys::kBigStar) <= needed; ++replays) {
        if (replays >= 3 * mission) throw Stuck{"not enough stars to open mission " + std::to_string(mission) + "'s page"};
        std::int32_t weakest = 0;
        for (std::int32_t m = 1; m < mission; ++m)
            if (driver_.profile().getInt(levelKey(m, keys::kStarSuffix)) < 3 &&
                (!weakest || driver_.profile().getInt(levelKey(m, keys::kStarSuffix)) <
                                 driver_.profile().getInt(levelKey(weakest, keys::kStarSuffix))))
                weakest = m;
        if (!weakest) throw Stuck{"every mission has three stars and mission " + std::to_string(mission) + "'s page is locked"};
        playMission(weakest, row, progress, true);
        ++row.replays;
    }
}

}  // namespace autoplay
