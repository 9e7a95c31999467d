/*
 * Builds the whole main menu scene in one pass: shared services, camera and music, then the
 * manager, the canvas and its panels, and finally the contents of each panel. The order matters,
 * because the fill functions take references to panels and to the manager that must already exist.
 * The panels reach the manager through its pointer fields, and they reach the fill functions
 * through one refs struct, so a new panel normally has to be added in both places.
 */
#include "frontend/MainMenuManager.h"
#include "platform/ui/Audio.h"
#include "platform/ui/Camera.h"
#include "scenes/mainmenu/internal/MainMenuPanels.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "scenes/mainmenu/internal/CurrencyBar.h"

namespace scenes {

namespace {

void addMainCamera(platform::Engine& e) {
    // The null parent keeps the camera out of the canvas; it stands at the origin and looks along
    // positive z.
    platform::GameObject& cam = object(e, "Main Camera", nullptr);
    cam.setTag("MainCamera");
    cam.position = {0, 0, 0};
    cam.forward = {0, 0, 1};
    cam.addComponent<platform::Camera>().verticalFieldOfView = 60;
}

void addBackgroundMusic(platform::Engine& e) {
    auto& music = object(e, "BackgroundMusic", nullptr).addComponent<platform::AudioSource>();
    // This only assigns the clip and does not start playback.
    music.clip = platform::AudioClip{"menu_music"};
}

}  // namespace

void buildMainMenuScene(platform::Engine& e) {
    // Copies of the run-long singletons, for a run that opens the main menu directly; each
    // copy removes itself when the boot scene already made them.
    addAdServices(e);
    addLocaleAudio(e);

    addMainCamera(e);
    addBackgroundMusic(e);

    // The manager is made before the currency bar and the panel contents because both are handed a
    // reference to it. Its panel fields stay unset until the assignments further down.
    auto& manager = object(e, "MainMenuController", nullptr).addComponent<frontend::MainMenuManager>();
    platform::GameObject& canvas = object(e, "Canvas", nullptr);

    // The panels first, all hidden: the manager's start-up shows one.
    platform::GameObject& mainMenu = panel(e, "MainMenuPanel", &canvas);
    // Creation order under the canvas is also drawing order, so moving one of these lines changes
    // what covers what.
    platform::GameObject& firstTime = panel(e, "FirstTimePanel", &canvas);
    platform::GameObject& setting = panel(e, "SettingPanel", &canvas);
    platform::GameObject& quit = panel(e, "QuitPanel", &canvas);
    platform::GameObject& weaponShop = panel(e, "WeaponShopPanel", &canvas);
    platform::GameObject& weaponUpgrade = panel(e, "WeaponUpgradePanel", &canvas);
    platform::GameObject& missionSelection = panel(e, "MissionSelectionPanel", &canvas);
    platform::GameObject& dailyReward = panel(e, "DailyRewardPanel", &canvas);
    platform::GameObject& spinWheel = panel(e, "SpinWheelPanel", &canvas);
    platform::GameObject& levelSelection = panel(e, "LevelSelectionPanel", &canvas);
    // The loading panel is made before the currency bar, so the bar and the three shop overlays
    // are drawn above it.
    platform::GameObject& loading = addLoadingPanel(e, &canvas);
    // The currency bar and the shop overlays come last: they are drawn over the panels.
    addCurrencyBar(e, canvas, manager);
    platform::GameObject& cashShop = panel(e, "CashShopPanel", &canvas);
    platform::GameObject& goldShop = panel(e, "GoldShopPanel", &canvas);
    platform::GameObject& energyShop = panel(e, "EnergyShopPanel", &canvas);
    // The shops and the question to quit open over the menu, which waits under them.
    for (platform::GameObject* over : {&cashShop, &goldShop, &energyShop, &quit})
        platform::markRole(*over, platform::ScreenRole::Overlay);

    // These assignments come before any fill function, so contents may rely on the manager's panel
    // fields. The loading panel is not among them: it travels in the refs only, and the mission
    // selection panel picks it up from there.
    manager.firstTimePanel = &firstTime;
    manager.mainMenuPanel = &mainMenu;
    manager.settingPanel = &setting;
    manager.quitPanel = &quit;
    manager.cashShopPanel = &cashShop;
    manager.goldShopPanel = &goldShop;
    manager.energyShopPanel = &energyShop;
    manager.weaponShopPanel = &weaponShop;
    manager.weaponUpgradePanel = &weaponUpgrade;
    manager.missionSelectionPanel = &missionSelection;
    manager.dailyRewardPanel = &dailyReward;
    manager.spinWheelPanel = &spinWheel;
    manager.levelSelectionPanel = &levelSelection;

    // Named, so that no panel can be handed over in another's place.
    const MainMenuRefs refs{.canvas = canvas,
                            .mainMenuPanel = mainMenu,
                            .firstTimePanel = firstTime,
                            .settingPanel = setting,
                            .quitPanel = quit,
                            .cashShopPanel = cashShop,
                            .goldShopPanel = goldShop,
                            .energyShopPanel = energyShop,
                            .weaponShopPanel = weaponShop,
                            .weaponUpgradePanel = weaponUpgrade,
                            .missionSelectionPanel = missionSelection,
                            .dailyRewardPanel = dailyReward,
                            .spinWheelPanel = spinWheel,
                            .levelSelectionPanel = levelSelection,
                            .loadingPanel = loading,
                            .manager = manager};
    // The refs struct is a local of this function. A fill function may keep the address of a panel
    // it refers to, as the mission selection does, but not the address of the struct itself. Since
    // every panel already exists, the calls need not follow the order in which the panels were
    // created.
    fillMainMenuPanel(e, mainMenu, refs);
    fillFirstTimePanel(e, firstTime, refs);
    fillSettingPanel(e, setting, refs);
    fillQuitPanel(e, quit, refs);
    fillCashShopPanel(e, cashShop, refs);
    fillGoldShopPanel(e, goldShop, refs);
    fillEnergyShopPanel(e, energyShop, refs);
    fillDailyRewardPanel(e, dailyReward, refs);
    fillSpinWheelPanel(e, spinWheel, refs);
    fillLevelSelectionPanel(e, levelSelection, refs);
    fillMissionSelectionPanel(e, missionSelection, refs);
    fillWeaponShopPanel(e, weaponShop, refs);
    fillWeaponUpgradePanel(e, weaponUpgrade, refs);
}

}  // namespace scenes
