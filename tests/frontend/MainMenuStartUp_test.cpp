/*
 * Checks what the main menu does on its first frame with different stored profiles, and how it
 * switches panels. Each test fills the store first and then calls open(), because the start-up
 * reads the profile at that point and later writes would come too late. A new profile gets
 * defaults and the first-time panel, a pending NEXTBUTTONPRESSED leads to the level selection, and
 * otherwise the main menu panel is shown. The start-up also applies the music and sound switches
 * and puts back the weapon held before a trial. The last tests cover the hide-then-show order of
 * showPanel and the rule that one controller holds the instance.
 */
#include <gtest/gtest.h>

#include "platform/store/MemoryStore.h"
#include "tests/frontend/MainMenuTestSupport.h"

namespace {

using frontend::MainMenuManager;
using platform::GameObject;
using testing_support::MainMenuRun;
using testing_support::shownPanels;

TEST(MainMenuStartUp, FirstLaunchShowsZeroCountersBehindTheFirstTimePanelThenPaysTheStartingAmounts) {
    MainMenuRun r;
    MainMenuManager& m = r.open();
    EXPECT_EQ(shownPanels(m), std::vector<GameObject*>{m.firstTimePanel});
    EXPECT_EQ(m.cashText->text, "0");
    EXPECT_EQ(m.goldText->text, "0");
    EXPECT_EQ(m.energyText->text, "0");
    EXPECT_EQ(r.store().getInt("FIRSTTIME"), 1);
    EXPECT_EQ(r.store().getText("PRIMARYEQUIPPEDWEAPON"), "MP5");
    EXPECT_FALSE(m.soundOFFButton->activeSelf());
    EXPECT_FALSE(m.musicOFFButton->activeSelf());

    // The cast to a reference throws if the store is of another type. Clearing the log drops the
    // start-up's own writes, so the order checked below belongs to the reward alone.
    auto& memory = dynamic_cast<platform::MemoryStore&>(r.store());
    memory.clearWriteLog();
    m.onCollectFirstTimeRewardButton();
    EXPECT_EQ(shownPanels(m), std::vector<GameObject*>{m.mainMenuPanel});
    EXPECT_EQ(m.cashText->text, "200");
    EXPECT_EQ(m.goldText->text, "20");
    EXPECT_EQ(m.energyText->text, "80");
    EXPECT_EQ(r.store().getInt("GRENADE"), 5);
    EXPECT_EQ(r.store().getInt("HEALTHKIT"), 5);
    std::vector<std::string> order;
    for (const auto& w : memory.writeLog()) order.push_back(w.key);
    EXPECT_EQ(order, (std::vector<std::string>{"CASH", "GOLD", "GRENADE", "HEALTHKIT", "ENERGY"}));
    EXPECT_EQ(r.heardSounds(), std::vector<std::string>{"bonus"});
}

// Both sums would pass the int limit: 2147483547 + 200 cash and 2147483600 + 80 energy. The
// handler is called with the first-time panel closed, so the amounts do not depend on that panel.
TEST(MainMenuStartUp, TheFirstTimeRewardSaturatesCountsNearTheLimit) {
    MainMenuRun r;
    r.initialisedProfile();
    r.store().setInt("CASH", 2147483647 - 100);
    r.store().setInt("ENERGY", 2147483600);
    MainMenuManager& m = r.open();
    m.onCollectFirstTimeRewardButton();
    EXPECT_EQ(r.store().getInt("CASH"), 2147483647);
    EXPECT_EQ(r.store().getInt("ENERGY"), 2147483647);
    EXPECT_EQ(m.cashText->text, "2147483647");
}

TEST(MainMenuStartUp, ReturningThroughTheNextMissionButtonOpensTheLevelSelectionAndClearsTheKey) {
    MainMenuRun r;
    r.initialisedProfile();
    r.store().setInt("NEXTBUTTONPRESSED", 1);
    MainMenuManager& m = r.open();
    EXPECT_EQ(shownPanels(m), std::vector<GameObject*>{m.levelSelectionPanel});
    // The key is set to 0 and not removed, so the request is used up by one start. The second
    // open() below then lands on the main menu.
    EXPECT_EQ(r.store().getInt("NEXTBUTTONPRESSED"), 0);
    EXPECT_TRUE(r.store().hasKey("NEXTBUTTONPRESSED"));

    r.open();
    EXPECT_EQ(shownPanels(r.menu()), std::vector<GameObject*>{r.menu().mainMenuPanel});
}

// The missing FIRSTTIME key takes precedence over the pending request, so a new player cannot skip
// the starting reward.
TEST(MainMenuStartUp, ANewProfileSeesTheFirstTimePanelEvenAfterANextMissionButton) {
    MainMenuRun r;
    r.store().setInt("NEXTBUTTONPRESSED", 1);
    MainMenuManager& m = r.open();
    EXPECT_EQ(shownPanels(m), std::vector<GameObject*>{m.firstTimePanel});
}

TEST(MainMenuStartUp, TheSwitchesAreAppliedFromTheProfile) {
    struct Case {
        int music, sound;
        bool musicMarker, muted, soundMarker;
    };
    const Case cases[] = {
        {1, 1, false, false, false},
        {0, 1, true, true, false},
        {1, 0, false, false, true},
        {0, 0, true, true, true},
        {2, 2, true, true, true},  // only 1 means on
    };
    // Each case gets a new run, so no switch or mute state carries over from the case before.
    for (const auto& c : cases) {
        MainMenuRun r;
        r.initialisedProfile();
        r.store().setInt("MUSIC", c.music);
        r.store().setInt("SOUND", c.sound);
        MainMenuManager& m = r.open();
        ASSERT_NE(m.backgroundMusicSource(), nullptr);
        EXPECT_EQ(m.musicOFFButton->activeSelf(), c.musicMarker) << c.music;
        EXPECT_EQ(m.backgroundMusicSource()->mute, c.muted) << c.music;
        EXPECT_EQ(m.soundOFFButton->activeSelf(), c.soundMarker) << c.sound;
    }
}

TEST(MainMenuStartUp, UndoesAWeaponTrialOnceAndASecondStartChangesNothing) {
    MainMenuRun r;
    r.initialisedProfile();
    auto& s = r.store();
    // The PREVIOUS keys hold the weapon to return to, while the plain keys hold the one on trial.
    // The start-up copies the former over the latter and deletes them, which is why it can happen
    // only once.
    s.setText("PREVIOUSPRIMARYEQUIPPEDWEAPON", "AK47");
    s.setInt("PREVIOUSPRIMARYWEAPON", 2);
    s.setText("PRIMARYEQUIPPEDWEAPON", "MK16");
    s.setInt("PRIMARYWEAPON", 5);
    for (const char* k : {"MK16DAMAGELEVEL", "MK16BULLETSLEVEL", "MK16RANGELEVEL"}) s.setInt(k, 5);
    s.setInt("ASSUALTPROMOTION", 3);

    r.open();
    EXPECT_EQ(s.getText("PRIMARYEQUIPPEDWEAPON"), "AK47");
    EXPECT_EQ(s.getInt("PRIMARYWEAPON"), 2);
    EXPECT_FALSE(s.hasKey("PREVIOUSPRIMARYEQUIPPEDWEAPON"));
    EXPECT_FALSE(s.hasKey("PREVIOUSPRIMARYWEAPON"));
    // The undo changes which weapon is equipped, not its upgrade levels, so these stay at 5.
    for (const char* k : {"MK16DAMAGELEVEL", "MK16BULLETSLEVEL", "MK16RANGELEVEL"}) EXPECT_EQ(s.getInt(k), 5) << k;
    EXPECT_FALSE(s.hasKey("MK16"));

    // With the PREVIOUS keys gone, a second start must write nothing new. Comparing whole
    // snapshots entry by entry catches a change in any key, not just the weapon ones.
    const auto before = s.entries();
    r.open();
    const auto after = s.entries();
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].key, after[i].key);
        EXPECT_EQ(before[i].value, after[i].value) << before[i].key;
    }
}

TEST(MainMenuShowPanel, HidesTheThirteenPanelsInItsFixedOrderThenShowsOne) {
    std::vector<std::string> journal;  // outlives the run, whose end still reports to it
    MainMenuRun r;
    r.initialisedProfile();
    MainMenuManager& m = r.open();
    // Each panel is made active first, since hiding a panel that is already hidden would leave no
    // entry in the journal.
    for (GameObject* p : testing_support::allPanels(m)) {
        p->setActive(true);
        p->addComponent<testing_support::Recorder>(journal, p->name());
    }
    m.character->setActive(false);
    // Throws away what the set-up recorded, so the journal holds only the work of showPanel.
    journal.clear();
    // The chosen panel is hidden along with the rest and then enabled, giving thirteen disables
    // and one enable. Its controller is therefore set up again even if it was already showing.
    m.showPanel(m.spinWheelPanel);
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "MainMenuPanel:disable", "FirstTimePanel:disable", "SettingPanel:disable",
                           "QuitPanel:disable", "CashShopPanel:disable", "GoldShopPanel:disable",
                           "EnergyShopPanel:disable", "WeaponShopPanel:disable", "DailyRewardPanel:disable",
                           "SpinWheelPanel:disable", "LevelSelectionPanel:disable", "WeaponUpgradePanel:disable",
                           "MissionSelectionPanel:disable", "SpinWheelPanel:enable"}));
    EXPECT_FALSE(m.character->activeSelf()) << "ShowPanel leaves the character alone";
}

TEST(MainMenuInstance, ASecondControllerInTheSameSceneRemovesItsOwnObject) {
    MainMenuRun r;
    r.initialisedProfile();
    MainMenuManager& m = r.open();
    GameObject& extra = r.e.createObject("ExtraMenu");
    extra.addComponent<MainMenuManager>();
    // The frame lets the second controller start and its object be removed; the search must then
    // find just the first one, which still holds the instance.
    r.e.runFrame();
    EXPECT_EQ(MainMenuManager::instance, &m);
    EXPECT_EQ(r.e.findObjectsOfType<MainMenuManager>(true).size(), 1u);
}

}  // namespace
