/*
 * Fixes the moments at which the engine resumes routines and commits the store, by running a
 * headless engine frame by frame. The routines of Timed write a word at each point they reach, and
 * a frame step of 0.1 s lets a test tell from the journal which frame resumed what. A routine
 * lives with its object: hiding or destroying the object ends it, while disabling the component
 * does not. The last two tests use their own run with a memory store to watch commits at the frame
 * end.
 */
#include <gtest/gtest.h>

#include "tests/platform/EngineTestSupport.h"

using platform::Engine;
using platform::GameObject;
using platform::Routine;
using Journal = std::vector<std::string>;

namespace {

// A component whose routines write what they reach into a journal.
class Timed : public platform::Component {
    CAMPAIGN_COMPONENT(Timed)
public:
    explicit Timed(Journal& j) : j_(j) {}
    Routine gameWait(double s) {
        // Written before the first wait, so it tells a routine that was started from one that was
        // merely created.
        j_.push_back("begin");
        co_await platform::waitGameSeconds(s);
        j_.push_back("game");
    }
    Routine realWait(double s) {
        co_await platform::waitRealSeconds(s);
        j_.push_back("real");
    }
    Routine frames() {
        co_await platform::waitNextFrame();
        j_.push_back("next");
        co_await platform::waitEndOfFrame();
        j_.push_back("end");
    }
    // The suspended routine holds a reference to the flag, so the caller's bool must outlive the
    // wait; a temporary would dangle.
    Routine until(const bool& flag) {
        co_await platform::waitUntil([&flag] { return flag; });
        j_.push_back("until");
    }
    Routine hideSelf() {
        co_await platform::waitNextFrame();
        gameObject().setActive(false);  // stops this very routine while it runs
        j_.push_back("after-hide");
        co_await platform::waitNextFrame();
        // Would be reached only if a routine stopped by the hiding were resumed once more.
        j_.push_back("never");
    }
    void lateUpdate() override {
        if (noteLate) j_.push_back("late");
    }
    // Off by default, since otherwise each frame would add a "late" that the exact journals of the
    // other tests do not expect.
    bool noteLate = false;

private:
    Journal& j_;
};

struct RoutineFixture : ::testing::Test {
    // Declared before the run, so it is destroyed after it: Timed keeps a reference to this
    // journal. Likewise e is bound to the engine of run and must come after it.
    Journal j;
    std::unique_ptr<platform::HeadlessPlatform> run = testing_support::freshRun();
    Engine& e = run->engine();
    GameObject* obj = nullptr;
    Timed* timed = nullptr;

    void SetUp() override {
        e.registerScene("S", [this](Engine& eng) {
            obj = &eng.createObject("Owner");
            timed = &obj->addComponent<Timed>(j);
        });
        e.loadSceneNow("S");
        e.setFrameStep(0.1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) e.runFrame();
    }
};

TEST_F(RoutineFixture, RunsAtOnceToItsFirstWaitThenResumesAfterGameSeconds) {
    timed->startRoutine(timed->gameWait(0.5));
    EXPECT_EQ(j, (Journal{"begin"}));
    // Four frames make 0.4 s, short of the 0.5 s asked for; the fifth reaches it.
    frames(4);
    EXPECT_EQ(j, (Journal{"begin"}));
    frames(1);
    EXPECT_EQ(j, (Journal{"begin", "game"}));
}

TEST_F(RoutineFixture, GameWaitStandsStillAtTimeScaleZeroWhileRealWaitRuns) {
    timed->startRoutine(timed->gameWait(0.3));
    timed->startRoutine(timed->realWait(0.3));
    e.setTimeScale(0);
    // Ten frames are 1 s of real time but no game time. The three frames after the scale returns
    // to 1 supply the 0.3 s of game time still owed.
    frames(10);
    EXPECT_EQ(j, (Journal{"begin", "real"}));
    e.setTimeScale(1);
    frames(3);
    EXPECT_EQ(j, (Journal{"begin", "real", "game"}));
}

TEST_F(RoutineFixture, NextFrameAndEndOfFrameComeInFrameOrder) {
    timed->startRoutine(timed->frames());
    timed->noteLate = true;
    // One frame is enough for all three words: waiting routines resume first, then lateUpdate
    // runs, then the end-of-frame wait is over.
    frames(1);
    EXPECT_EQ(j, (Journal{"next", "late", "end"}));
}

TEST_F(RoutineFixture, WaitUntilChecksOncePerFrame) {
    bool flag = false;
    timed->startRoutine(timed->until(flag));
    frames(3);
    EXPECT_TRUE(j.empty());
    flag = true;
    EXPECT_TRUE(j.empty());  // not between frames
    frames(1);
    EXPECT_EQ(j, (Journal{"until"}));
}

TEST_F(RoutineFixture, HidingTheObjectStopsItsRoutinesForGood) {
    timed->startRoutine(timed->gameWait(0.2));
    obj->setActive(false);
    // Showing the object again at once proves that the routine was ended and not just paused.
    obj->setActive(true);
    frames(5);
    EXPECT_EQ(j, (Journal{"begin"}));
    EXPECT_EQ(e.runningRoutines(), 0u);
}

TEST_F(RoutineFixture, HidingAParentStopsAChildsRoutines) {
    GameObject& parent = e.createObject("Parent");
    obj->setParent(&parent);
    timed->startRoutine(timed->gameWait(0.2));
    // The child's own active flag is left alone; hiding an ancestor is enough to end its routines.
    parent.setActive(false);
    parent.setActive(true);
    frames(5);
    EXPECT_EQ(j, (Journal{"begin"}));
}

TEST_F(RoutineFixture, DestroyingTheObjectStopsItsRoutines) {
    timed->startRoutine(timed->gameWait(0.2));
    e.destroy(*obj);
    frames(5);
    EXPECT_EQ(j, (Journal{"begin"}));
}

TEST_F(RoutineFixture, DisablingOnlyTheComponentLetsTheRoutineRun) {
    timed->startRoutine(timed->gameWait(0.2));
    timed->setEnabled(false);
    frames(3);
    EXPECT_EQ(j, (Journal{"begin", "game"}));
}

TEST_F(RoutineFixture, ARoutineThatHidesItsOwnObjectEndsThereSafely) {
    timed->startRoutine(timed->hideSelf());
    frames(3);
    EXPECT_EQ(j, (Journal{"after-hide"}));
    EXPECT_EQ(e.runningRoutines(), 0u);
}

TEST_F(RoutineFixture, StartingOnAHiddenObjectDoesNothing) {
    obj->setActive(false);
    // Even "begin" is missing, so creating the routine runs none of its body; starting it is what
    // does.
    timed->startRoutine(timed->gameWait(0.1));
    EXPECT_TRUE(j.empty());
}

TEST_F(RoutineFixture, DelayedCallFiresOnceInGameTime) {
    int calls = 0;
    // The delay falls between frames: two frames give 0.2 s, the third 0.3 s, which fires it. The
    // five further frames show that it does not repeat.
    timed->invoke([&] { ++calls; }, 0.25);
    frames(2);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(5);
    EXPECT_EQ(calls, 1);
}

TEST(EngineStore, WritesBetweenFramesAreCommittedTogetherAtTheFrameEnd) {
    auto store = std::make_unique<platform::MemoryStore>();
    // Taken before the pointer is moved away. The store itself stays where it is, so the reference
    // holds as long as run does.
    platform::MemoryStore& mem = *store;
    platform::HeadlessPlatform run(std::move(store));
    run.engine().registerScene("S", [](Engine& eng) { eng.createObject("x"); });
    run.engine().loadSceneNow("S");
    // Read after the scene is loaded, so that commits made up to here do not count.
    std::size_t before = mem.successfulCommits();
    mem.setInt("GOLD", 5);
    mem.setInt("ENERGY", 50);
    EXPECT_TRUE(mem.committedEntries().empty());
    run.engine().runFrame();
    EXPECT_EQ(mem.successfulCommits(), before + 1);
    EXPECT_EQ(mem.committedEntries().size(), 2u);
}

TEST(EngineStore, AFailedCommitIsLoggedOnceAndTheWritesLandWithTheNextGoodFrame) {
    auto store = std::make_unique<platform::MemoryStore>();
    platform::MemoryStore& mem = *store;
    platform::HeadlessPlatform run(std::move(store));
    run.engine().registerScene("S", [](Engine& eng) { eng.createObject("x"); });
    run.engine().loadSceneNow("S");
    mem.failCommits("disk full");
    mem.setInt("GOLD", 5);
    // Both frames fail with the same message, yet the log must name it once.
    run.engine().runFrame();
    run.engine().runFrame();
    auto failures = std::count_if(run.log.lines().begin(), run.log.lines().end(),
                                  [](const std::string& l) { return l.find("disk full") != std::string::npos; });
    EXPECT_EQ(failures, 1);
    // Reads see the written value although no commit has taken it yet.
    EXPECT_EQ(mem.getInt("GOLD"), 5);
    mem.stopFailingCommits();
    run.engine().runFrame();
    ASSERT_EQ(mem.committedEntries().size(), 1u);
    EXPECT_EQ(mem.committedEntries()[0].key, "GOLD");
}

}  // namespace
