/*
 * Exercises the main menu's buttons: the cash, gold and energy overlays, the energy purchase, the
 * sound and music switches, the navigation panels and quitting. Each handler is called directly or
 * through its button, and the test then compares the visible panels, the character, the stored
 * values, the sounds heard and the host commands. Overlays open on top of the current panel, while
 * navigation swaps one panel for another. An overlay also switches off the controller of the panel
 * it covers, and closing it has to switch that controller on again. Counts of sounds and commands
 * are taken just before an action, so only what it adds is judged.
 */
#include <gtest/gtest.h>

#include "tests/frontend/MainMenuTestSupport.h"

namespace {

using frontend::MainMenuManager;
using platform::GameObject;
using testing_support::MainMenuRun;
using testing_support::shownPanels;
using Strings = std::vector<std::string>;

// Stand-ins for the controllers that sit on the weapon shop, upgrade and briefing panels:
// the main menu knows them only by their type names.
class WeaponShopManager : public platform::Component {
    CAMPAIGN_COMPONENT(WeaponShopManager)
public:
    // Counted instead of flagged, so a test can tell one enabling from two. Tests compare with an
    // earlier count, never with an absolute number.
    void onEnable() override { ++setUps; }
    int setUps = 0;
};
class WeaponUpgradeManager : public platform::Component {
    CAMPAIGN_COMPONENT(WeaponUpgradeManager)
public:
    void onEnable() override { ++setUps; }
    int setUps = 0;
};
class MissionSelectionManager : public platform::Component {
    CAMPAIGN_COMPONENT(MissionSelectionManager)
public:
    void onEnable() override { ++setUps; }
    int setUps = 0;
};

class MainMenuShopsTest : public ::testing::Test {
protected:
    // The panels exist only once the menu is open, so the controllers are added afterwards. The
    // pointers belong to this loaded scene, and opening the menu again would leave them stale.
    MainMenuShopsTest() {
        r.initialisedProfile();
        r.open();
        shop = &m().weaponShopPanel->addComponent<WeaponShopManager>();
        upgrade = &m().weaponUpgradePanel->addComponent<WeaponUpgradeManager>();
        briefing = &m().missionSelectionPanel->addComponent<MissionSelectionManager>();
    }
    MainMenuManager& m() { return r.menu(); }

    MainMenuRun r;
    WeaponShopManager* shop = nullptr;
    WeaponUpgradeManager* upgrade = nullptr;
    MissionSelectionManager* briefing = nullptr;
};

// Pointers to members let one loop run the same checks on each overlay, with the calls written as
// (m().*o.open)() and the panel as m().*o.panel.
struct Overlay {
    const char* name;
    void (MainMenuManager::*open)();
    void (MainMenuManager::*close)();
    platform::Ref<GameObject> MainMenuManager::*panel;
};
const Overlay kOverlays[] = {
    {"cash", &MainMenuManager::onCashShopButton, &MainMenuManager::onBackFromCashShopButton, &MainMenuManager::cashShopPanel},
    {"gold", &MainMenuManager::onGoldShopButton, &MainMenuManager::onBackFromGoldShopButton, &MainMenuManager::goldShopPanel},
    {"energy", &MainMenuManager::onEnergyShopButton, &MainMenuManager::onBackFromEnergyShopButton,
     &MainMenuManager::energyShopPanel},
};

TEST_F(MainMenuShopsTest, AnOverlayOpensOverTheMainMenuAndClosesBackToIt) {
    for (const auto& o : kOverlays) {
        const std::size_t sent = r.commandCount();
        const std::size_t sounds = r.heardSounds().size();
        (m().*o.open)();
        // shownPanels lists panels in the fixed order of allPanels, not in the order they were
        // opened.
        EXPECT_EQ(shownPanels(m()), (std::vector<GameObject*>{m().mainMenuPanel, m().*o.panel})) << o.name;
        EXPECT_FALSE(m().character->activeSelf()) << o.name;
        EXPECT_EQ(r.heardSounds().size(), sounds + 1) << o.name;
        (m().*o.close)();
        EXPECT_EQ(shownPanels(m()), std::vector<GameObject*>{m().mainMenuPanel}) << o.name;
        EXPECT_TRUE(m().character->activeSelf()) << o.name;
        // One placement command per step: 101 for opening and 106 for coming back to the main
        // menu.
        EXPECT_EQ(r.commandsSince(sent), (Strings{"ADShowNative 101", "ADShowNative 106"})) << o.name;
    }
}

// Runs each of the three covered panels under each of the three overlays, nine pairs in all. The
// controller must be off while covered and must be enabled exactly once on closing, which is what
// makes it pick up balances changed in the shop.
TEST_F(MainMenuShopsTest, AnOverlaySwitchesOffTheControllerOfTheCoveredPanelAndClosingRefreshesIt) {
    struct Covered {
        platform::Ref<GameObject> MainMenuManager::*panel;
        platform::Component* controller;
        int* setUps;
    };
    const Covered covered[] = {
        {&MainMenuManager::weaponShopPanel, shop, &shop->setUps},
        {&MainMenuManager::weaponUpgradePanel, upgrade, &upgrade->setUps},
        {&MainMenuManager::missionSelectionPanel, briefing, &briefing->setUps},
    };
    for (const auto& c : covered) {
        for (const auto& o : kOverlays) {
            m().showPanel(m().*c.panel);
            // showPanel does not touch the character, so it is hidden by hand, as it would be on
            // these panels. Closing the overlay must then leave it hidden.
            m().character->setActive(false);
            // Read after showPanel, because showing the panel enables its controller and so raises
            // the count too.
            const int setUps = *c.setUps;
            (m().*o.open)();
            EXPECT_FALSE(c.controller->enabled()) << c.controller->typeName() << " under " << o.name;
            EXPECT_TRUE((m().*c.panel)->activeSelf()) << "the panel stays under the overlay";
            (m().*o.close)();
            EXPECT_TRUE(c.controller->enabled());
            EXPECT_EQ(*c.setUps, setUps + 1) << "enabling again re-reads the profile";
            EXPECT_FALSE(m().character->activeSelf()) << "no character over " << c.controller->typeName();
        }
    }
}

// Only the controller on the visible panel is switched off. The other two stay enabled, although
// their panels are hidden, so a later visit to them works without any repair.
TEST_F(MainMenuShopsTest, ControllersOfHiddenPanelsAreLeftAlone) {
    m().showPanel(m().weaponShopPanel);
    m().onCashShopButton();
    EXPECT_FALSE(shop->enabled());
    EXPECT_TRUE(upgrade->enabled());
    EXPECT_TRUE(briefing->enabled());
    m().onBackFromCashShopButton();
    EXPECT_TRUE(shop->enabled());
}

// Fifteen gold is exactly the price, so the comparison must let an equal amount through: 15 - 15
// leaves 0 gold, and 3 + 50 gives 53 energy.
TEST_F(MainMenuShopsTest, BuyingEnergyWithExactlyFifteenGoldGoesBackToTheMainMenu) {
    r.store().setInt("GOLD", 15);
    r.store().setInt("ENERGY", 3);
    m().onEnergyShopButton();
    const std::size_t sent = r.commandCount();
    const std::size_t sounds = r.heardSounds().size();
    m().onBuyEnergyButton();
    EXPECT_EQ(r.store().getInt("GOLD"), 0);
    EXPECT_EQ(r.store().getInt("ENERGY"), 53);
    EXPECT_EQ(m().goldText->text, "0");
    EXPECT_EQ(m().energyText->text, "53");
    EXPECT_EQ(shownPanels(m()), std::vector<GameObject*>{m().mainMenuPanel});
    EXPECT_TRUE(m().character->activeSelf());
    EXPECT_EQ(r.commandsSince(sent), Strings{"ADShowNative 106"});
    const Strings heard = r.heardSounds();
    // Opening the shop has already made a sound, so the earlier part is cut off. What remains is
    // the purchase, followed by the click of going back.
    EXPECT_EQ(Strings(heard.begin() + static_cast<long>(sounds), heard.end()), (Strings{"bonus", "button"}));
}

// One gold short of the price, so nothing is charged or added. The gold shop opens above the
// energy shop, and its back button returns straight to the main menu instead of uncovering the
// energy shop.
TEST_F(MainMenuShopsTest, WithFourteenGoldTheGoldShopOpensOverTheEnergyShopAndItsBackButtonClosesBoth) {
    r.store().setInt("GOLD", 14);
    r.store().setInt("ENERGY", 3);
    m().onEnergyShopButton();
    m().onBuyEnergyButton();
    EXPECT_EQ(r.store().getInt("GOLD"), 14);
    EXPECT_EQ(r.store().getInt("ENERGY"), 3);
    EXPECT_EQ(shownPanels(m()),
              (std::vector<GameObject*>{m().mainMenuPanel, m().goldShopPanel, m().energyShopPanel}));
    m().onBackFromGoldShopButton();
    EXPECT_EQ(shownPanels(m()), std::vector<GameObject*>{m().mainMenuPanel});
    EXPECT_TRUE(m().character->activeSelf());
}

// A purchase jumps to the main menu without passing through the energy shop's back button, so it
// must do the switching on itself. A controller left disabled would get no onEnable on the next
// visit, and the weapon shop would come up without its set-up.
TEST_F(MainMenuShopsTest, BuyingEnergyOverTheWeaponShopLeavesItsControllerWorkingForTheNextVisit) {
    r.store().setInt("GOLD", 40);
    m().showPanel(m().weaponShopPanel);
    m().onEnergyShopButton();
    ASSERT_FALSE(shop->enabled());
    m().onBuyEnergyButton();
    EXPECT_TRUE(shop->enabled());
    EXPECT_EQ(shownPanels(m()), std::vector<GameObject*>{m().mainMenuPanel});
    const int setUps = shop->setUps;
    m().onWeaponShopButton();
    EXPECT_EQ(shop->setUps, setUps + 1);
}

TEST_F(MainMenuShopsTest, SwitchingSoundOffIsSilentAndSwitchingItOnClicks) {
    m().onSettingButton();
    // The off marker is a child of the switch, so the button component is found on its parent. A
    // real click also runs whatever is wired to the button.
    auto* soundButton = m().soundOFFButton->parent()->getComponent<platform::Button>();
    ASSERT_NE(soundButton, nullptr);
    const std::size_t sounds = r.heardSounds().size();
    soundButton->click();
    EXPECT_EQ(r.store().getInt("SOUND"), 0);
    EXPECT_TRUE(m().soundOFFButton->activeSelf());
    // Nothing may be heard when the sound goes off, but switching it on clicks. The setting is
    // therefore already changed by the time the click is played.
    EXPECT_EQ(r.heardSounds().size(), sounds);
    soundButton->click();
    EXPECT_EQ(r.store().getInt("SOUND"), 1);
    EXPECT_FALSE(m().soundOFFButton->activeSelf());
    EXPECT_EQ(r.heardSounds().size(), sounds + 1);
    EXPECT_EQ(r.heardSounds().back(), "button");
}

TEST_F(MainMenuShopsTest, TheMusicSwitchClicksThenFlipsTheMusicAndItsMarker) {
    m().onSettingButton();
    auto* musicButton = m().musicOFFButton->parent()->getComponent<platform::Button>();
    ASSERT_NE(musicButton, nullptr);
    platform::AudioSource* music = m().backgroundMusicSource();
    ASSERT_NE(music, nullptr);
    musicButton->click();
    EXPECT_EQ(r.store().getInt("MUSIC"), 0);
    EXPECT_TRUE(m().musicOFFButton->activeSelf());
    EXPECT_TRUE(music->mute);
    musicButton->click();
    EXPECT_EQ(r.store().getInt("MUSIC"), 1);
    EXPECT_FALSE(m().musicOFFButton->activeSelf());
    EXPECT_FALSE(music->mute);
    // Three sounds: opening the settings, music off and music on. Unlike the sound switch, this
    // one clicks in both directions, since the music setting does not silence effects.
    EXPECT_EQ(r.heardSounds(), (Strings{"button", "button", "button"}));
}

TEST_F(MainMenuShopsTest, EachNavigationButtonShowsItsPanelWithItsPlacement) {
    struct Case {
        void (MainMenuManager::*handler)();
        platform::Ref<GameObject> MainMenuManager::*panel;
        const char* placement;
    };
    const Case cases[] = {
        {&MainMenuManager::onPlayButton, &MainMenuManager::levelSelectionPanel, "ADShowNative 105"},
        {&MainMenuManager::onWeaponShopButton, &MainMenuManager::weaponShopPanel, "ADShowNative 101"},
        {&MainMenuManager::onSpinWheelButton, &MainMenuManager::spinWheelPanel, "ADShowNative 101"},
        {&MainMenuManager::onDailyBonusButton, &MainMenuManager::dailyRewardPanel, "ADShowNative 101"},
        {&MainMenuManager::onSettingButton, &MainMenuManager::settingPanel, "ADShowNative 101"},
        {&MainMenuManager::onQuitButton, &MainMenuManager::quitPanel, "ADShowNative 101"},
        {&MainMenuManager::onBackToMainMenu, &MainMenuManager::mainMenuPanel, "ADShowNative 106"},
    };
    // Each case starts from the panel the one before it left open, so the single-panel check also
    // proves that the previous panel was hidden.
    for (const auto& c : cases) {
        // Hidden again before each handler, so the check after the loop speaks for the last case
        // only. The main menu case must therefore stay at the end of the table.
        m().character->setActive(false);
        const std::size_t sent = r.commandCount();
        const std::size_t sounds = r.heardSounds().size();
        (m().*c.handler)();
        EXPECT_EQ(shownPanels(m()), std::vector<GameObject*>{m().*c.panel}) << c.placement;
        EXPECT_EQ(r.commandsSince(sent), Strings{c.placement});
        EXPECT_EQ(r.heardSounds().size(), sounds + 1);
    }
    EXPECT_TRUE(m().character->activeSelf()) << "back to the main menu shows the character";
}

TEST_F(MainMenuShopsTest, QuitConfirmedHandsTheQuitToTheHost) {
    m().onQuitButton();
    const std::size_t sent = r.commandCount();
    m().onYesButton();
    // The trailing space comes from commandsSince, which joins method and argument with a space
    // even when the argument is empty.
    EXPECT_EQ(r.commandsSince(sent), Strings{"ADShowQuit "});
    // The menu does not close anything itself; the quit panel stays up while the host takes over.
    EXPECT_EQ(shownPanels(m()), std::vector<GameObject*>{m().quitPanel});
}

}  // namespace
