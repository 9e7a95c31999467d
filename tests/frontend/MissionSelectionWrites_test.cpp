/*
 * Pins the order in which the briefing's buttons write to the store for weapon trials, purchases
 * and the slot swap. Most tests prepare the profile, open a mission's briefing, clear the write
 * log and press one handler, so the logged keys belong to that press. The remaining ones check
 * which offer the free button takes and which weapon models show.
 */
#include <gtest/gtest.h>

#include "tests/frontend/MissionSelectionTestSupport.h"

namespace {

using testing_support::BriefingRun;
using Keys = std::vector<std::string>;

// The slot's old name and number must be saved before they are overwritten, or they would be lost.
// The mark comes last, so a trial is not recorded until the weapon and its three levels are in
// place.
TEST(MissionSelectionWrites, TheAssaultTrialKeepsTheSlotAsideThenLendsTheWeaponThenMarksTheTrial) {
    BriefingRun r;
    auto& b = r.brief(2);
    ASSERT_TRUE(b.assaultPromotionPanel->activeSelf());
    r.memory().clearWriteLog();
    b.onFreeButton();
    EXPECT_EQ(r.writtenKeys(), (Keys{"PREVIOUSPRIMARYEQUIPPEDWEAPON", "PREVIOUSPRIMARYWEAPON", "PRIMARYEQUIPPEDWEAPON",
                                     "PRIMARYWEAPON", "MK16DAMAGELEVEL", "MK16BULLETSLEVEL", "MK16RANGELEVEL",
                                     "ASSUALTPROMOTION"}));
}

TEST(MissionSelectionWrites, TheSniperTrialDoesTheSameForTheSecondarySlot) {
    BriefingRun r;
    auto& b = r.brief(5);
    ASSERT_TRUE(b.sniperPromotionPanel->activeSelf());
    r.memory().clearWriteLog();
    b.onFreeButton();
    EXPECT_EQ(r.writtenKeys(),
              (Keys{"PREVIOUSSECONDARYEQUIPPEDWEAPON", "PREVIOUSSECONDARYWEAPON", "SECONDARYEQUIPPEDWEAPON",
                    "SECONDARYWEAPON", "DragonOvDAMAGELEVEL", "DragonOvBULLETSLEVEL", "DragonOvRANGELEVEL",
                    "SNIPERPROMOTION"}));
    // A taken trial reads 2; the test below shows 1 for one that was offered but not taken.
    EXPECT_EQ(r.store().getInt("SNIPERPROMOTION"), 2);
    EXPECT_FALSE(b.sniperPromotionPanel->activeSelf());
}

// Which offer the free button takes is told by the assault panel alone, not by the mission.
TEST(MissionSelectionWrites, TheFreeButtonTakesTheAssaultTrialWheneverTheAssaultPanelShows) {
    BriefingRun r;
    auto& b = r.brief(5);
    // Mission 5 offers the sniper trial, so swapping the panels by hand makes the mission and the
    // visible panel disagree.
    b.sniperPromotionPanel->setActive(false);
    b.assaultPromotionPanel->setActive(true);
    b.onFreeButton();
    EXPECT_EQ(r.store().getText("PRIMARYEQUIPPEDWEAPON"), "MK16");
    EXPECT_EQ(r.store().getInt("ASSUALTPROMOTION"), 2);
    EXPECT_EQ(r.store().getInt("SNIPERPROMOTION"), 1);
}

TEST(MissionSelectionWrites, APurchaseWritesTheGoodsBeforeTheBalance) {
    struct Case {
        void (frontend::MissionSelectionManager::*buy)();
        const char* currency;
        const char* goods;
        int price;
    };
    for (const Case& c : {Case{&frontend::MissionSelectionManager::onBuyGrenadeButton, "CASH", "GRENADE", 300},
                          Case{&frontend::MissionSelectionManager::onBuyHealthKitButton, "GOLD", "HEALTHKIT", 30}}) {
        BriefingRun r;
        // One unit over the price must remain: 301 cash less 300 leaves 1, which a balance reset
        // to zero would not.
        r.store().setInt(c.currency, c.price + 1);
        auto& b = r.brief(1);
        r.memory().clearWriteLog();
        (b.*c.buy)();
        EXPECT_EQ(r.writtenKeys(), (Keys{c.goods, c.currency})) << c.goods;
        EXPECT_EQ(r.store().getInt(c.currency), 1) << c.goods;
        EXPECT_EQ(r.store().getInt(c.goods), 1) << c.goods;
    }
}

TEST(MissionSelectionWrites, ASwapExchangesTheNamesThenTheNumbers) {
    BriefingRun r;
    auto& b = r.brief(1);
    r.memory().clearWriteLog();
    b.onSwitchButton();
    EXPECT_EQ(r.writtenKeys(),
              (Keys{"PRIMARYEQUIPPEDWEAPON", "SECONDARYEQUIPPEDWEAPON", "PRIMARYWEAPON", "SECONDARYWEAPON"}));
}

TEST(MissionSelectionWrites, ANameOutsideTheCatalogueShowsNoModelInItsSlot) {
    BriefingRun r;
    r.store().setText("PRIMARYEQUIPPEDWEAPON", "mk16");
    r.store().setText("SECONDARYEQUIPPEDWEAPON", "MSR");
    auto& b = r.brief(1);
    for (platform::GameObject* model : b.primaryWeapons) EXPECT_FALSE(model->activeSelf()) << model->name();
    EXPECT_TRUE(b.secondaryWeapons[9]->activeSelf());
    EXPECT_EQ(b.secondaryWeapons[9]->name(), "Secondary-MSR");
}

}  // namespace
