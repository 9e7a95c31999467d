/*
 * Walks the menus, the shops and the end of a level by pressing buttons through the driver and
 * letting a few frames pass for the screen to follow. Steps that must succeed use `make`, which
 * throws when the game refuses them; steps that may not be on offer use `pressIfListed` and carry
 * on. The shop routes expect `openWeaponShop` first, and `startMission` and the briefing purchases
 * expect `openBriefing`. Apart from the daily reward, the routes book their changes under whatever
 * flow the caller has set.
 */
#include "tools/autoplay/MenuRoutes.h"

#include <string_view>

#include "frontend/MainMenuManager.h"
#include "mission/GameManager.h"
#include "platform/fps/FpsActions.h"
#include "profile/ProfileKeys.h"
#include "scenes/Scenes.h"
#include "tools/autoplay/LevelView.h"
#include "tools/inspect/ScenarioError.h"

namespace autoplay {

namespace {

// The handlers the routes press, as `press` names them.
namespace handler {
// `listed` compares these with the listener's type and handler letter for letter, so the spelling
// has to stay exactly as the game's listeners have it.
constexpr std::string_view kFirstTimeReward = "MainMenuManager._CollectFirstTimeRewardButton";
constexpr std::string_view kBackToMainMenu = "MainMenuManager._BackToMainMenu";
constexpr std::string_view kDailyBonus = "MainMenuManager._DailyBonusButton";
constexpr std::string_view kSpinWheel = "MainMenuManager._SpinWheelButton";
constexpr std::string_view kEnergyShop = "MainMenuManager._EnergyShopButton";
constexpr std::string_view kFreeEnergy = "MainMenuManager._FreeEnergyButton";
constexpr std::string_view kBuyEnergy = "MainMenuManager._BuyEnergyButton";
constexpr std::string_view kBackFromEnergyShop = "MainMenuManager._BackFromEnergyShopButton";
constexpr std::string_view kWeaponShop = "MainMenuManager._WeaponShopButton";
constexpr std::string_view kPlay = "MainMenuManager._PlayButton";
constexpr std::string_view kReceiveDailyReward = "DailyRewardManager._ReceiveDailyRewardButton";
constexpr std::string_view kFreeSpin = "SpinWheelManager._FreeButton";
constexpr std::string_view kCollectSpin = "SpinWheelManager._CollectButton";
constexpr std::string_view kSniperTab = "WeaponShopManager._SniperButton";
constexpr std::string_view kAssaultTab = "WeaponShopManager._AssualtButton";
constexpr std::string_view kBuyWeapon = "WeaponShopManager._BuyButton";
constexpr std::string_view kUpgradeWeapon = "WeaponShopManager._UpgradeButton";
constexpr std::string_view kEquip = "WeaponShopManager._EquipButton";
constexpr std::string_view kDamageTrack = "WeaponUpgradeManager._DamageButton";
constexpr std::string_view kBulletTrack = "WeaponUpgradeManager._BulletButton";
constexpr std::string_view kUpgradeStep = "WeaponUpgradeManager._UpgradeButton";
constexpr std::string_view kBackToWeaponShop = "WeaponUpgradeManager._BackToWeaponShop";
constexpr std::string_view kLevel = "LevelSelectionManager._LevelButton";
constexpr std::string_view kNextPage = "LevelSelectionManager._NextButton";
constexpr std::string_view kPreviousPage = "LevelSelectionManager._PreviousButton";
constexpr std::string_view kBackToLevelSelection = "MissionSelectionManager._BackToLevelSelection";
constexpr std::string_view kFreeTrial = "MissionSelectionManager._FreeButton";
constexpr std::string_view kBuyGrenade = "MissionSelectionManager._BuyGrenadeButton";
constexpr std::string_view kBuyHealthKit = "MissionSelectionManager._BuyHealthKitButton";
constexpr std::string_view kStart = "MissionSelectionManager._StartButton";
constexpr std::string_view kCloseDamagePrompt = "GameManager.hideTIg";
constexpr std::string_view kHealthKit = "GameManager._HealthKitButton";
constexpr std::string_view kNext = "GameManager._NextButton";
constexpr std::string_view kRestart = "GameManager._RestartButton";
constexpr std::string_view kQuit = "GameManager._QuitButton";
}  // namespace handler

}  // namespace

void MenuRoutes::boot() {
    driver_.make(moves::start());
    waitForMenu();
    // The first-time panel is shown only on some starts, so its reward is pressed only when the
    // panel is there.
    if (auto* menu = firstLive<frontend::MainMenuManager>(driver_.engine()); menu && shown(menu->firstTimePanel)) {
        driver_.make(moves::press(handler::kFirstTimeReward));
        driver_.idle(12);
    }
    collectDailyReward();
}

void MenuRoutes::waitForMenu() {
    const bool up = driver_.idleUntil(
        [&] {
            // Looked up again on every test, because the scene may change during the wait. Any of
            // the three panels counts as up, so callers that need the main panel itself go on to
            // `backToMainMenu`.
            auto* menu = firstLive<frontend::MainMenuManager>(driver_.engine());
            return menu && menu->started() && (shown(menu->mainMenuPanel) || shown(menu->firstTimePanel) ||
                                               shown(menu->levelSelectionPanel));
        },
        10);
    if (!up) throw inspect::ScenarioError("the main menu did not come up");
    driver_.idle(1);
}

// Presses one back button per turn, so the upgrade panel can take two: to the weapon shop, then to
// the main menu. It gives up quietly when there is no menu or no back button is listed, so
// reaching the main panel is not guaranteed.
void MenuRoutes::backToMainMenu() {
    auto* menu = firstLive<frontend::MainMenuManager>(driver_.engine());
    if (!menu) return;
    for (int i = 0; i < 4 && !shown(menu->mainMenuPanel); ++i) {
        if (!driver_.pressIfListed(handler::kBackToMainMenu) && !driver_.pressIfListed(handler::kBackToLevelSelection) &&
            !driver_.pressIfListed(handler::kBackToWeaponShop))
            break;
        driver_.idle(6);
    }
}

// As a player who comes back: the panel opened at each start of the app, and what it shows taken.
// (The panel itself unlocks the first day when it is first shown, so the profile alone cannot say.)
void MenuRoutes::collectDailyReward() {
    // When the scope ends, on any return, `setFlow` observes before it puts the old flow back, so
    // the last reward is still booked as Daily.
    FlowScope flow(driver_, Flow::Daily);
    backToMainMenu();
    if (!driver_.pressIfListed(handler::kDailyBonus)) return;
    driver_.idle(6);
    // A collected day's button may stay on show; a press that pays nothing ends the taking.
    for (int day = 0; day < 6; ++day) {
        // All five holdings are compared, so a reward of any kind counts as paid.
        const Holdings before = driver_.holdings();
        if (!driver_.pressIfListed(handler::kReceiveDailyReward)) break;
        driver_.idle(6);
        if (driver_.holdings() == before) break;
    }
    backToMainMenu();
}

// True means the free button was pressed, even if the collect button did not show within the eight
// seconds.
bool MenuRoutes::spinFreeWheel() {
    backToMainMenu();
    if (!driver_.pressIfListed(handler::kSpinWheel)) return false;
    driver_.idle(2);  // the wheel's clock runs while the panel is shown
    bool spun = false;
    // The profile is asked as well as the screen: the free button is pressed only while the stored
    // free spin is 1.
    if (driver_.profile().getInt(profile::keys::kFreeSpin) == 1 && driver_.pressIfListed(handler::kFreeSpin)) {
        spun = true;
        driver_.idleUntil([&] { return driver_.listed(handler::kCollectSpin); }, 8);
        driver_.pressIfListed(handler::kCollectSpin);
        driver_.idle(6);
    }
    backToMainMenu();
    return spun;
}

void MenuRoutes::watchEnergyVideo() {
    // Pressed from the screen as it stands, without going back to the main menu first, so the
    // caller has to be where the energy shop button is listed.
    if (!driver_.pressIfListed(handler::kEnergyShop)) throw inspect::ScenarioError("no energy shop");
    driver_.idle(6);
    driver_.make(moves::press(handler::kFreeEnergy));
    driver_.idle(6);  // the host answers on the next frame
    driver_.pressIfListed(handler::kBackFromEnergyShop);
    driver_.idle(6);
}

// No back button is pressed here, so the caller goes on from the screen the purchase leaves.
void MenuRoutes::buyEnergyPack() {
    driver_.make(moves::press(handler::kEnergyShop));
    driver_.idle(6);
    driver_.make(moves::press(handler::kBuyEnergy));
    driver_.idle(6);
}

void MenuRoutes::openWeaponShop() {
    backToMainMenu();
    driver_.make(moves::press(handler::kWeaponShop));
    driver_.idle(2);
}

void MenuRoutes::showSlot(const profile::WeaponInfo& weapon) {
    // Every slot other than Secondary goes to the assault tab. Where the tab button is not listed,
    // nothing happens.
    driver_.pressIfListed(weapon.slot == profile::Slot::Secondary ? handler::kSniperTab : handler::kAssaultTab);
}

bool MenuRoutes::buyWeapon(const profile::WeaponInfo& weapon) {
    // The buy button carries the weapon's name as its argument, so it is found only while that
    // weapon is on show; the tab is switched only when it is not. The result says whether the
    // button was pressed, not whether the purchase went through.
    if (!driver_.listed(handler::kBuyWeapon, weapon.name)) showSlot(weapon);
    return driver_.pressIfListed(handler::kBuyWeapon, weapon.name);
}

// Buys one step of one track and returns to the weapon shop, so it can be called again for the
// next step. Once the upgrade button has been pressed, a refused press throws instead of returning
// false.
bool MenuRoutes::upgradeWeapon(const profile::WeaponInfo& weapon, profile::Track track) {
    if (!driver_.listed(handler::kUpgradeWeapon, weapon.name)) showSlot(weapon);
    if (!driver_.pressIfListed(handler::kUpgradeWeapon, weapon.name)) return false;
    driver_.idle(1);
    driver_.make(moves::press(track == profile::Track::Damage ? handler::kDamageTrack : handler::kBulletTrack));
    driver_.make(moves::press(handler::kUpgradeStep));
    driver_.idle(1);
    driver_.make(moves::press(handler::kBackToWeaponShop));
    return true;
}

void MenuRoutes::equip(const profile::WeaponInfo& weapon) {
    showSlot(weapon);
    driver_.idle(2);
    // Passed over without a word when no equip button for this weapon is listed; the caller gets
    // no result to check.
    driver_.pressIfListed(handler::kEquip, weapon.name);
    driver_.idle(2);
}

void MenuRoutes::openBriefing(std::int32_t mission) {
    backToMainMenu();
    driver_.make(moves::press(handler::kPlay));
    driver_.idle(2);
    const std::string arg = std::to_string(mission);
    // Later pages are tried first, then earlier ones, up to four turns each way. From page 2 with
    // the mission on page 1, and no next button listed on page 3, that is one turn forward and two
    // back. When the first loop finds the button, the second does nothing.
    for (int i = 0; i < 4 && !driver_.listed(handler::kLevel, arg); ++i) {
        if (!driver_.pressIfListed(handler::kNextPage)) break;
        driver_.idle(1);
    }
    for (int i = 0; i < 4 && !driver_.listed(handler::kLevel, arg); ++i) {
        if (!driver_.pressIfListed(handler::kPreviousPage)) break;
        driver_.idle(1);
    }
    if (!driver_.pressIfListed(handler::kLevel, arg))
        throw inspect::ScenarioError("mission " + arg + "'s button is not on the level selection");
    driver_.idle(2);
    // The free trial of a fully upgraded weapon is taken whenever offered.
    if (driver_.pressIfListed(handler::kFreeTrial)) driver_.idle(2);
}

// The briefing has to be open for both purchases, since a refused press throws.
void MenuRoutes::buyGrenadeInBriefing() { driver_.make(moves::press(handler::kBuyGrenade)); }

void MenuRoutes::buyHealthKitInBriefing() { driver_.make(moves::press(handler::kBuyHealthKit)); }

void MenuRoutes::startMission() {
    driver_.make(moves::press(handler::kStart));
    const bool inLevel = driver_.idleUntil(
        [&] {
            // The wait includes a living enemy because `Fighter::fight` looks for one at once to
            // decide on its opening scoped shot, and would skip that shot without one.
            mission::GameManager* g = liveGame();
            return driver_.engine().activeSceneName() == scenes::kGameScene && g && g->started() &&
                   fps::nextLivingEnemy(driver_.engine());
        },
        15);
    if (!inLevel) throw inspect::ScenarioError("the level did not start");
}

void MenuRoutes::closeDamagePrompt() { driver_.make(moves::press(handler::kCloseDamagePrompt)); }

void MenuRoutes::useHealthKit() { driver_.make(moves::press(handler::kHealthKit)); }

// A damage prompt that comes up after the last kill freezes play, and with it the delay before
// the end panel: it is closed, as a player closes it, until the panel's button shows.
void MenuRoutes::awaitEndPanel(std::string_view button) {
    // Each round ends when the button is listed, when a prompt appears or after ten seconds, and
    // the next round closes the prompt. After three rounds it returns either way, so a button that
    // is still absent shows up as a throw from the press that follows.
    for (int tries = 0; tries < 3 && !driver_.listed(button); ++tries) {
        if (mission::GameManager* g = liveGame(); g && shown(g->tig)) closeDamagePrompt();
        driver_.idleUntil(
            [&] {
                mission::GameManager* g = liveGame();
                return driver_.listed(button) || (g && shown(g->tig));
            },
            10);
    }
}

void MenuRoutes::leaveWonLevel() {
    awaitEndPanel(handler::kNext);
    driver_.make(moves::press(handler::kNext));
    waitForMenu();
}

// Only waits, leaving the caller to choose between `restartLevel` and `quitLevel`.
void MenuRoutes::awaitFailPanel() { awaitEndPanel(handler::kRestart); }

void MenuRoutes::restartLevel() {
    // The old controller can still be live just after the press. Comparing with it keeps the wait
    // from ending on the level that is being left.
    mission::GameManager* before = liveGame();
    driver_.make(moves::press(handler::kRestart));
    driver_.idleUntil(
        [&] {
            mission::GameManager* g = liveGame();
            return g && g != before && g->started() && fps::nextLivingEnemy(driver_.engine());
        },
        10);
}

void MenuRoutes::quitLevel() {
    driver_.make(moves::press(handler::kQuit));
    // Quitting leads back to the menu scene, so the next route can start as soon as this returns.
    waitForMenu();
}

}  // namespace autoplay
