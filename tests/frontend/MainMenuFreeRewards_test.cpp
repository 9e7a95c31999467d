/*
 * Checks what the main menu pays, says and closes when a rewarded video ends. A free-reward button
 * raises a flag and sends ADShowVideo to the simulated host, whose answer comes back on a later
 * frame and ends in a payment or a refusal alert. Other tests skip the host and call
 * freeRewardVideoEnded or RewardedVideoManager::videoReward directly. These two paths differ: a
 * watched video closes only its own overlay, while videoReward closes all the open shops. Balances
 * are read from the store and panels through shownPanels, so both the saved and the visible state
 * are covered.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/RewardedVideoManager.h"
#include "locale_audio/LanguageManager.h"
#include "tests/frontend/MainMenuTestSupport.h"

namespace {

using frontend::MainMenuManager;
using platform::GameObject;
using testing_support::MainMenuRun;
using testing_support::shownPanels;
using Strings = std::vector<std::string>;
using Answer = platform::SimulatedHost::VideoAnswer;

// The profile has to be written before the menu opens, because a store without FIRSTTIME would
// bring up the first-time panel instead of the main menu.
class MainMenuFreeRewardsTest : public ::testing::Test {
protected:
    MainMenuFreeRewardsTest() {
        r.initialisedProfile();
        r.open();
    }
    MainMenuManager& m() { return r.menu(); }
    // Take the starting index from commandCount() before the action under test; other commands
    // sent since then, such as ADShowVideo, are filtered out.
    Strings alertsSince(std::size_t from) const {
        Strings out;
        const auto& all = r.run->host.commands();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].method == "ADShowAlert") out.push_back(all[i].argument);
        return out;
    }

    MainMenuRun r;
};

TEST_F(MainMenuFreeRewardsTest, AWatchedGoldVideoOverTheEnergyShopClosesOnlyTheGoldOverlay) {
    r.run->host.answerVideos(Answer::Watched);
    // Four gold is too little for the energy purchase, which forces the gold shop open, and it
    // makes the payment easy to see: 4 + 10 = 14.
    r.store().setInt("GOLD", 4);
    m().onEnergyShopButton();
    m().onBuyEnergyButton();  // short of gold: the gold shop opens on top
    const std::size_t sent = r.commandCount();
    m().onFreeGoldButton();
    EXPECT_TRUE(m().freeGold);
    // Only the front command is compared here, as the alert is sent later, once the answer has
    // arrived.
    EXPECT_EQ(r.commandsSince(sent).front(), "ADShowVideo Gold");
    r.e.runFrame();  // the host's answer arrives
    EXPECT_FALSE(m().freeGold);
    EXPECT_EQ(r.store().getInt("GOLD"), 14);
    EXPECT_EQ(m().goldText->text, "14");
    // The energy shop below stays open, yet the character is shown again: closing the gold overlay
    // brings it back whenever the main menu panel is the one underneath.
    EXPECT_EQ(shownPanels(m()), (std::vector<GameObject*>{m().mainMenuPanel, m().energyShopPanel}));
    EXPECT_TRUE(m().character->activeSelf());
    EXPECT_EQ(alertsSince(sent), Strings{"congratulations! Successfully obtain the gold+10 award"});
}

// A failed video pays nothing and leaves freeCash set, so the flag alone does not tell whether an
// answer is still to come.
TEST_F(MainMenuFreeRewardsTest, AFailedVideoKeepsTheOverlayAndTheFlagAndSaysWhy) {
    r.run->host.answerVideos(Answer::Failed);
    m().onCashShopButton();
    const std::size_t sent = r.commandCount();
    m().onFreeCashButton();
    r.e.runFrame();
    EXPECT_TRUE(m().freeCash);
    EXPECT_EQ(r.store().getInt("CASH"), 0);
    EXPECT_TRUE(m().cashShopPanel->activeSelf());
    EXPECT_FALSE(m().character->activeSelf());
    EXPECT_EQ(alertsSince(sent), Strings{"Watch the full video to get rewards"});
}

// With no answer from the host, the flag stays up after the frame. Closing the shop must not
// depend on that flag, or the player would be stuck in the overlay.
TEST_F(MainMenuFreeRewardsTest, ASilentHostLeavesTheRewardPendingAndTheShopCanStillBeClosed) {
    m().onEnergyShopButton();
    m().onFreeEnergyButton();
    r.e.runFrame();
    EXPECT_TRUE(m().freeEnergy);
    m().onBackFromEnergyShopButton();
    EXPECT_EQ(shownPanels(m()), std::vector<GameObject*>{m().mainMenuPanel});
}

TEST_F(MainMenuFreeRewardsTest, EachVideoOutcomeHasItsTextInBothLanguages) {
    using FR = MainMenuManager::FreeReward;
    struct Case {
        FR reward;
        bool watched;
        const char* key;
        int paid;
        const char* english;
        const char* chinese;
    };
    // A zero in the paid column means the balance must not move. Failed videos share one text
    // whatever the reward, so two kinds stand for that branch.
    const Case cases[] = {
        {FR::Cash, true, "CASH", 50, "congratulations! Successfully obtain the cash+50 award", "恭喜!成功获得 钞票+50 奖励"},
        {FR::Gold, true, "GOLD", 10, "congratulations! Successfully obtain the gold+10 award", "恭喜!成功获得 黄金+10 奖励"},
        {FR::Energy, true, "ENERGY", 10, "congratulations! Reward for successfully filling energy+10",
         "恭喜!成功填充 能量+10 奖励"},
        {FR::Cash, false, "CASH", 0, "Watch the full video to get rewards", "观看完整视频才可获得奖励"},
        {FR::Energy, false, "ENERGY", 0, "Watch the full video to get rewards", "观看完整视频才可获得奖励"},
    };
    for (auto language : {locale_audio::Language::English, locale_audio::Language::Chinese}) {
        // The language is static state that is read when the alert is put together, so it is set
        // before the call.
        locale_audio::LanguageManager::mLanguage = language;
        for (const auto& c : cases) {
            // Payments pile up across the two languages, so the check is relative: cash goes from
            // 0 to 50 in the English round and from 50 to 100 in the Chinese one.
            const int before = r.store().getInt(c.key);
            const std::size_t sent = r.commandCount();
            MainMenuManager::freeRewardVideoEnded(c.reward, c.watched);
            EXPECT_EQ(r.store().getInt(c.key), before + c.paid) << c.english;
            EXPECT_EQ(alertsSince(sent),
                      Strings{language == locale_audio::Language::Chinese ? c.chinese : c.english});
        }
    }
}

TEST_F(MainMenuFreeRewardsTest, AFreeRewardSaturatesNearTheLimit) {
    // Only 20 below the largest int, a plain addition of 50 would overflow; the balance has to
    // stop at 2147483647.
    r.store().setInt("CASH", 2147483647 - 20);
    MainMenuManager::freeRewardVideoEnded(MainMenuManager::FreeReward::Cash, true);
    EXPECT_EQ(r.store().getInt("CASH"), 2147483647);
    EXPECT_EQ(m().cashText->text, "2147483647");
}

TEST_F(MainMenuFreeRewardsTest, AWatchedVideoReportedAfterTheMainMenuWasLeftStillPays) {
    r.run->host.answerVideos(Answer::Silent);
    m().onCashShopButton();
    m().onFreeCashButton();
    // Leaving the scene clears MainMenuManager::instance, so the kind of reward must be remembered
    // elsewhere and the payment must go to the store without touching menu widgets.
    r.e.loadSceneNow(scenes::kGameScene);
    ASSERT_EQ(MainMenuManager::instance, nullptr);
    const std::size_t sent = r.commandCount();
    // Stands in for the late report of the host, which stayed silent until now. The message is
    // handled during the next frame.
    r.e.postMessage("AdAndroidMessage", "callMsg", "reward");
    r.e.runFrame();
    EXPECT_EQ(r.store().getInt("CASH"), 50);
    EXPECT_EQ(alertsSince(sent), Strings{"congratulations! Successfully obtain the cash+50 award"});
}

TEST_F(MainMenuFreeRewardsTest, VideoRewardWithOnlyFreeGoldSetPaysTenGoldAndClosesTheShops) {
    ASSERT_NE(ads::RewardedVideoManager::instance, nullptr);
    m().onEnergyShopButton();
    m().onGoldShopButton();
    // The flag is set by hand so that no video request goes out and videoReward alone decides what
    // is paid.
    m().freeGold = true;
    r.store().setInt("CASH", 7);
    // Seven below the limit, so ten more gold stops at 2147483647 instead of wrapping round.
    r.store().setInt("GOLD", 2147483640);
    ads::RewardedVideoManager::instance->videoReward();
    EXPECT_EQ(r.store().getInt("GOLD"), 2147483647);
    EXPECT_EQ(r.store().getInt("CASH"), 7);
    EXPECT_EQ(r.store().getInt("ENERGY"), 0);
    // getInt gives 0 for a missing key as well, so hasKey is needed to prove that energy was not
    // written at all.
    EXPECT_FALSE(r.store().hasKey("ENERGY"));
    EXPECT_FALSE(m().freeGold);
    EXPECT_EQ(m().goldText->text, "2147483647");
    EXPECT_EQ(shownPanels(m()), std::vector<GameObject*>{m().mainMenuPanel});
    EXPECT_TRUE(m().character->activeSelf());
    const auto& lines = r.run->log.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "视频接受成功"), lines.end());
}

TEST_F(MainMenuFreeRewardsTest, VideoRewardWithNoFlagOnlyRefreshesAndClosesTheShops) {
    m().onCashShopButton();
    // Written behind the menu's back while the shop is open: the counter can show 99 only if
    // videoReward reads the store again.
    r.store().setInt("CASH", 99);
    ads::RewardedVideoManager::instance->videoReward();
    EXPECT_EQ(r.store().getInt("CASH"), 99);
    EXPECT_EQ(m().cashText->text, "99");
    EXPECT_FALSE(m().cashShopPanel->activeSelf());
    EXPECT_TRUE(m().character->activeSelf());
}

// Readiness follows the network state alone, and mobile data counts just as much as a local
// network. It is asked afresh after each change, so a remembered answer would fail.
TEST(RewardedVideoManager, VideoIsReadyExactlyWhenTheDeviceHasANetwork) {
    using N = platform::NetworkReachability;
    MainMenuRun r;
    r.open();
    ASSERT_NE(ads::RewardedVideoManager::instance, nullptr);
    const std::pair<N, bool> cases[] = {
        {N::NotReachable, false}, {N::ReachableViaCarrierData, true}, {N::ReachableViaLocalAreaNetwork, true}};
    for (auto [network, ready] : cases) {
        r.run->device.setNetwork(network);
        EXPECT_EQ(ads::RewardedVideoManager::instance->isVideoReady(), ready);
    }
}

TEST(RewardedVideoManager, VideoRewardOutsideTheMainMenuOnlyLogs) {
    MainMenuRun r;
    r.open();
    // The pointer is kept from before the scene change, to prove that the same object is still
    // there afterwards and not a new one.
    ads::RewardedVideoManager* manager = ads::RewardedVideoManager::instance;
    r.e.loadSceneNow(scenes::kGameScene);
    ASSERT_EQ(ads::RewardedVideoManager::instance, manager) << "it lives for the whole run";
    manager->videoReward();
    EXPECT_EQ(r.run->log.lines().back(), "视频接受成功");
}

}  // namespace
