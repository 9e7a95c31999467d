#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <thread>

#include "platform/RunStatics.h"
#include "tests/platform/EngineTestSupport.h"

using platform::Engine;
using platform::GameObject;
using testing_support::freshRun;
using testing_support::Recorder;
using Journal = std::vector<std::string>;

namespace {

// The journal is compared at two points because the calls come in two groups: the load itself
// brings awake and enable, and the first frame brings start, update and late update in that order.
TEST(EngineLifecycle, SceneObjectsWakeAfterWiringThenStartBeforeFirstUpdate) {
    Journal j;  // outlives the run, whose end still reports to it
    auto run = freshRun();
    Engine& e = run->engine();
    Recorder* rec = nullptr;
    e.registerScene("S", [&](Engine& eng) {
        GameObject& o = eng.createObject("A");
        rec = &o.addComponent<Recorder>(j, "A");
        j.push_back("built");  // nothing runs while the builder wires fields
        rec->logUpdates = true;
    });
    e.loadSceneNow("S");
    EXPECT_EQ(j, (Journal{"built", "A:awake", "A:enable"}));
    e.runFrame();
    EXPECT_EQ(j, (Journal{"built", "A:awake", "A:enable", "A:start", "A:update", "A:late"}));
}

// The child is active itself but sits under a hidden parent, which is enough to hold back even
// awake. Later toggles do not wake it again. No frame runs here, so no start appears.
TEST(EngineLifecycle, HiddenObjectWakesWhenFirstShownAndTogglesEnableDisable) {
    Journal j;  // outlives the run, whose end still reports to it
    auto run = freshRun();
    Engine& e = run->engine();
    GameObject* panel = nullptr;
    e.registerScene("S", [&](Engine& eng) {
        panel = &eng.createObject("Panel");
        panel->setActive(false);
        eng.createObject("Child", panel).addComponent<Recorder>(j, "C");
    });
    e.loadSceneNow("S");
    EXPECT_TRUE(j.empty());
    panel->setActive(true);
    panel->setActive(false);
    panel->setActive(true);
    EXPECT_EQ(j, (Journal{"C:awake", "C:enable", "C:disable", "C:enable"}));
}

// Disabling a component differs from hiding its object: awake still comes with the load, but
// enable, start and update wait. Once it is enabled, the next frame delivers start and the first
// update together.
TEST(EngineLifecycle, DisabledComponentAwakesButIsNotEnabledOrUpdated) {
    Journal j;  // outlives the run, whose end still reports to it
    auto run = freshRun();
    Engine& e = run->engine();
    Recorder* rec = nullptr;
    e.registerScene("S", [&](Engine& eng) {
        rec = &eng.createObject("A").addComponent<Recorder>(j, "A");
        rec->setEnabled(false);
    });
    e.loadSceneNow("S");
    e.runFrame();
    EXPECT_EQ(j, (Journal{"A:awake"}));
    EXPECT_EQ(rec->updates, 0);
    rec->setEnabled(true);
    e.runFrame();
    EXPECT_EQ(j, (Journal{"A:awake", "A:enable", "A:start"}));
    EXPECT_EQ(rec->updates, 1);
}

TEST(EngineLifecycle, DestroyIsImmediateForLookupsAndFreedAtFrameEnd) {
    Journal j;  // outlives the run, whose end still reports to it
    auto run = freshRun();
    Engine& e = run->engine();
    GameObject* obj = nullptr;
    e.registerScene("S", [&](Engine& eng) {
        obj = &eng.createObject("Thing");
        obj->setTag("Enemy");
        obj->addComponent<Recorder>(j, "T");
    });
    e.loadSceneNow("S");
    e.runFrame();
    // Drops the calls from loading and the first frame, so that only the effects of the
    // destruction are compared.
    j.clear();
    e.destroy(*obj);
    EXPECT_EQ(e.find("Thing"), nullptr);
    EXPECT_EQ(e.findWithTag("Enemy"), nullptr);
    // Even a lookup that includes hidden objects must not return a destroyed one.
    EXPECT_TRUE(e.findObjectsOfType<Recorder>(true).empty());
    // The component has not been told yet: its disable and destroy calls come with the next frame,
    // in that order.
    EXPECT_TRUE(j.empty());
    e.runFrame();
    EXPECT_EQ(j, (Journal{"T:disable", "T:destroy"}));
}

TEST(EngineLifecycle, FindByNameSeesOnlyShownObjectsWhileTypeLookupSeesHiddenToo) {
    Journal j;  // outlives the run, whose end still reports to it
    auto run = freshRun();
    Engine& e = run->engine();
    e.registerScene("S", [&](Engine& eng) {
        GameObject& hidden = eng.createObject("Hidden");
        hidden.setActive(false);
        hidden.addComponent<Recorder>(j, "H");
        eng.createObject("Shown").addComponent<Recorder>(j, "S");
    });
    e.loadSceneNow("S");
    EXPECT_EQ(e.find("Hidden"), nullptr);
    EXPECT_NE(e.find("Shown"), nullptr);
    // The argument says whether hidden objects count: one component is found without them, two
    // with them.
    EXPECT_EQ(e.findObjectsOfType<Recorder>(false).size(), 1u);
    EXPECT_EQ(e.findObjectsOfType<Recorder>(true).size(), 2u);
}

TEST(EngineLifecycle, SceneLoadReplacesObjectsAndKeepsRunLongOnes) {
    Journal j;  // outlives the run, whose end still reports to it
    auto run = freshRun();
    Engine& e = run->engine();
    int loadedEvents = 0;
    e.registerScene("A", [&](Engine& eng) {
        GameObject& keeper = eng.createObject("Keeper");
        auto& r = keeper.addComponent<Recorder>(j, "K");
        // Marked inside the builder, the keeper survives the change to B, and its component gets
        // no calls at all from it.
        eng.keepAcrossLoads(keeper);
        // Registered while A is still being built, so A's own load is reported to it as well.
        eng.onSceneLoaded(r, [&](const std::string&) { ++loadedEvents; });
        eng.createObject("Local").addComponent<Recorder>(j, "L");
    });
    e.registerScene("B", [&](Engine& eng) { eng.createObject("Other").addComponent<Recorder>(j, "O"); });
    e.loadSceneNow("A");
    e.runFrame();
    j.clear();
    e.loadScene("B");
    EXPECT_EQ(e.activeSceneName(), "A");  // applied at the frame boundary
    e.runFrame();
    EXPECT_EQ(e.activeSceneName(), "B");
    // The old scene is torn down completely before the new one wakes. O has no start yet, since
    // the load is applied too late in this frame for that; it would follow in the next one.
    EXPECT_EQ(j, (Journal{"L:disable", "L:destroy", "O:awake", "O:enable"}));
    EXPECT_NE(e.find("Keeper"), nullptr);
    EXPECT_EQ(e.find("Local"), nullptr);
    EXPECT_EQ(loadedEvents, 2);  // after A's own load and after B's
}

TEST(EngineLifecycle, StartingTheAppAgainRunsAtNormalSpeedAfterAPause) {
    auto run = freshRun();
    Engine& e = run->engine();
    e.registerScene("Boot", [](Engine& eng) { eng.createObject("Splash"); });
    e.startApp();
    e.setTimeScale(0);  // a level paused by a hint when the app was left
    e.startApp();
    EXPECT_EQ(e.timeScale(), 1);
    const double before = e.time();
    e.runFrame();
    EXPECT_GT(e.time(), before);
}

TEST(EngineLifecycle, BackgroundLoadCompletesAfterAFewFrames) {
    auto run = freshRun();
    Engine& e = run->engine();
    e.registerScene("A", [](Engine& eng) { eng.createObject("a"); });
    e.registerScene("B", [](Engine& eng) { eng.createObject("b"); });
    e.loadSceneNow("A");
    // The frame count is set before the load is requested. With 3, the load is still pending after
    // two frames, A stays active meanwhile, and the third frame both finishes the load and
    // switches the scene.
    e.asyncLoadFrames = 3;
    auto op = e.loadSceneAsync("B");
    e.runFrame();
    e.runFrame();
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(e.activeSceneName(), "A");
    e.runFrame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(e.activeSceneName(), "B");
}

TEST(EngineLifecycle, FixedStepFollowsGameTimeAndStopsAtTimeScaleZero) {
    Journal j;  // outlives the run, whose end still reports to it
    auto run = freshRun();
    Engine& e = run->engine();
    Recorder* rec = nullptr;
    e.registerScene("S", [&](Engine& eng) { rec = &eng.createObject("A").addComponent<Recorder>(j, "A"); });
    e.loadSceneNow("S");
    e.setFrameStep(0.1);
    for (int i = 0; i < 10; ++i) e.runFrame();  // 1 s of game time
    // 50 steps in 1 s of game time make 0.02 s per step, so each frame of 0.1 s runs five of them.
    EXPECT_EQ(rec->fixedSteps, 50);
    // At scale zero frames still run, but game time stays at 1.0 s and brings no further fixed
    // steps. Real time goes on by ten more frames of 0.1 s, to 2.0 s.
    e.setTimeScale(0);
    for (int i = 0; i < 10; ++i) e.runFrame();
    EXPECT_EQ(rec->fixedSteps, 50);
    EXPECT_NEAR(e.time(), 1.0, 1e-9);
    EXPECT_NEAR(e.realTime(), 2.0, 1e-9);
}

// A long frame at a time scale without bound once looped for minutes, one fixed step per 0.02 s.
TEST(EngineLifecycle, OneFrameRunsABoundedNumberOfFixedStepsWhateverItsGameTime) {
    Journal j;  // outlives the run, whose end still reports to it
    auto run = freshRun();
    Engine& e = run->engine();
    Recorder* rec = nullptr;
    e.registerScene("S", [&](Engine& eng) { rec = &eng.createObject("A").addComponent<Recorder>(j, "A"); });
    e.loadSceneNow("S");
    e.setFrameStep(Engine::kMaxFrameStep);
    e.runFrame();  // the longest frame at normal speed drops nothing: 1 s is 50 steps
    EXPECT_EQ(rec->fixedSteps, 50);
    EXPECT_EQ(e.fixedStepCount(), 50);
    struct Scale {
        double scale;
        const char* note;
    };
    for (Scale s : {Scale{2147483647.0, "a huge scale"}, Scale{1e300, "the accumulator past any count"},
                    Scale{std::numeric_limits<double>::infinity(), "no bound at all"}}) {
        const std::int64_t before = e.fixedStepCount();
        e.setTimeScale(s.scale);
        e.runFrame();
        e.runFrame();
        EXPECT_EQ(e.fixedStepCount() - before, 2 * Engine::kMaxFixedStepsPerFrame) << s.note;
    }
    // What was dropped is not owed later: back at normal speed a frame runs its own steps only.
    e.setTimeScale(1);
    e.setFrameStep(0.1);
    const std::int64_t before = e.fixedStepCount();
    e.runFrame();
    EXPECT_EQ(e.fixedStepCount() - before, 5);
    EXPECT_EQ(rec->fixedSteps, e.fixedStepCount());
}

TEST(EngineLifecycle, AFrameStepOutsideItsRangeIsRefused) {
    auto run = freshRun();
    Engine& e = run->engine();
    for (double bad : {-0.1, Engine::kMaxFrameStep * 1.000001, 100000.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(e.setFrameStep(bad), std::invalid_argument) << bad;
    EXPECT_DOUBLE_EQ(e.frameStep(), 1.0 / 60.0);
    e.setFrameStep(Engine::kMaxFrameStep);
    EXPECT_DOUBLE_EQ(e.frameStep(), Engine::kMaxFrameStep);
}

platform::RunStatic<int> gRunCounter;

TEST(EngineLifecycle, RunStaticsStartCleanInEveryRun) {
    {
        auto run = freshRun();
        gRunCounter = 7;
        EXPECT_EQ(gRunCounter.get(), 7);
    }
    EXPECT_EQ(gRunCounter.get(), 0);  // outside any run
    gRunCounter = 3;
    auto run = freshRun();
    EXPECT_EQ(gRunCounter.get(), 0);
}

TEST(EngineLifecycle, TwoLiveEnginesKeepTheirOwnRunStaticsAndTheCurrentOneIsTheOneLastUsed) {
    auto first = freshRun();
    Engine& a = first->engine();
    gRunCounter = 1;
    {
        auto second = freshRun();
        Engine& b = second->engine();
        EXPECT_EQ(&Engine::current(), &b);  // made last
        EXPECT_EQ(gRunCounter.get(), 0);
        gRunCounter = 2;
        a.runFrame();
        EXPECT_EQ(&Engine::current(), &a);
        EXPECT_EQ(gRunCounter.get(), 1);
        b.makeCurrent();
        EXPECT_EQ(gRunCounter.get(), 2);
    }
    // The second engine's end gives the thread back to the one current before it.
    EXPECT_EQ(&Engine::current(), &a);
    EXPECT_EQ(gRunCounter.get(), 1);
}

TEST(EngineLifecycle, NoEngineIsCurrentOnAnotherThread) {
    auto run = freshRun();
    bool seen = true;
    std::thread other([&] { seen = Engine::hasCurrent(); });
    other.join();
    EXPECT_FALSE(seen);
    EXPECT_TRUE(Engine::hasCurrent());
}

}  // namespace
