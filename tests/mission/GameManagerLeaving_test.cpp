#include <gtest/gtest.h>

#include <algorithm>

#include "tests/mission/GameRun.h"

namespace {

using mission::GameManager;
using testing_support::GameRun;

// Each leaving button, pressed while each end sequence still waits, ends both sequences: nothing
// of the level's end reaches the host, the profile or the time scale during the loading frames.
TEST(GameManagerLeaving, NoEndSequenceGoesOnAfterALeavingPress) {
    struct Button {
        const char* name;
        void (GameManager::*press)();
    };
    const Button buttons[] = {{"restart", &GameManager::onRestartButton},
                              {"quit", &GameManager::onQuitButton},
                              {"next", &GameManager::onNextButton}};
    enum class Pending { Completion, Failure, Both };
    for (const Button& button : buttons)
        for (Pending pending : {Pending::Completion, Pending::Failure, Pending::Both}) {
            GameRun r;
            r.store().setInt("ASSUALTPROMOTION", 2);
            auto& m = r.play(2);
            r.e.asyncLoadFrames = 400;  // the load outlasts both sequences' waits
            if (pending != Pending::Failure) r.kill(8);
            if (pending != Pending::Completion) m.startRoutine(m.showLevelFail());
            r.runFor(0.2);
            const std::size_t from = r.commandCount();
            const std::int32_t cash = r.store().getInt("CASH");
            (m.*button.press)();
            r.runFor(3);
            const auto sent = r.commandsSince(from);
            const std::string where = std::string(button.name) + " case " + std::to_string(static_cast<int>(pending));
            for (const char* endCommand : {"ADShowNative 103", "ADShowNative 104"})
                EXPECT_EQ(std::count(sent.begin(), sent.end(), endCommand), 0) << where;
            EXPECT_FALSE(m.levelCompletePanel->activeSelf()) << where;
            EXPECT_FALSE(m.levelFailPanel->activeSelf()) << where;
            EXPECT_TRUE(m.loadingPanel->activeSelf()) << where;
            EXPECT_EQ(r.e.timeScale(), 1) << where;
            EXPECT_EQ(r.store().getInt("ASSUALTPROMOTION"), 2) << where;
            EXPECT_EQ(r.store().getInt("CASH"), cash) << where;
        }
}

// While the level is being left, nothing in it can freeze the game for the next scene or end
// the level a second time.
TEST(GameManagerLeaving, WhileLeavingNothingFreezesTheGameOrEndsTheLevel) {
    GameRun r;
    auto& m = r.play(1);
    r.e.asyncLoadFrames = 400;
    m.onPauseButton();
    m.onQuitButton();
    const std::size_t from = r.commandCount();
    m.onResumeButton();
    m.onPauseButton();
    m.updatePlayerHealth(20);
    r.kill(8);
    m.startRoutine(m.showLevelFail());
    m.onRestartButton();
    m.onNextButton();
    r.runFor(3);
    EXPECT_EQ(r.e.timeScale(), 1);
    EXPECT_FALSE(m.tig->activeSelf());
    EXPECT_FALSE(m.uiCanvas->activeSelf());
    EXPECT_FALSE(m.isLevelComplete);
    EXPECT_FALSE(m.isLevelFail);
    EXPECT_FALSE(r.store().hasKey("LEVEL-2"));
    EXPECT_FALSE(r.store().hasKey("NEXTBUTTONPRESSED"));
    // Only the first leaving press's loading: its end-of-loading placement and nothing else.
    EXPECT_EQ(r.commandsSince(from), std::vector<std::string>{"ADShowNative 144"});
    r.runFor(4);
    EXPECT_EQ(r.e.activeSceneName(), scenes::kMainMenuScene);
}

// Whatever lifts the freeze under one end panel short of leaving, the other sequence never puts
// up its own panel: here the damage prompt's button under the fail panel.
TEST(GameManagerLeaving, AtMostOneEndPanelEverComesUp) {
    GameRun r;
    auto& m = r.play(1);
    r.kill(8);
    r.runFor(0.5);
    m.startRoutine(m.showLevelFail());
    r.runFor(0.6);
    ASSERT_TRUE(m.levelFailPanel->activeSelf());
    ASSERT_EQ(r.e.timeScale(), 0);
    const std::size_t from = r.commandCount();
    m.hideTig();
    r.runFor(2);
    EXPECT_FALSE(m.levelCompletePanel->activeSelf());
    EXPECT_TRUE(m.levelFailPanel->activeSelf());
    EXPECT_TRUE(r.commandsSince(from).empty());
}

}  // namespace
