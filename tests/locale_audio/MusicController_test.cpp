/*
 * Checks the sound player, whose play methods each read SOUND from the store and then play one
 * clip through the AudioSource on the same object. The engine records muted sounds too, with heard
 * set to false, so tests can tell a silent play from no play. The static helpers click() and
 * bonus() go through the static instance and do nothing without one. The first player stays across
 * scene loads, and later ones remove themselves.
 */
#include "locale_audio/MusicController.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/platform/EngineTestSupport.h"

namespace locale_audio {
namespace {

using platform::Engine;

// Drops the muted plays and keeps the clips in the order they were played.
std::vector<std::string> heard(const Engine& e) {
    std::vector<std::string> out;
    for (const auto& s : e.sounds())
        if (s.heard) out.push_back(s.clip);
    return out;
}

class MusicControllerTest : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, so the engine is ready. The extra
    // frame lets the player finish starting.
    MusicControllerTest() {
        e.registerScene("S", [](Engine& eng) {
            platform::GameObject& o = eng.createObject("Sounds");
            o.addComponent<platform::AudioSource>();
            o.addComponent<MusicController>();
        });
        e.loadSceneNow("S");
        e.runFrame();
    }

    std::unique_ptr<platform::HeadlessPlatform> run = testing_support::freshRun();
    Engine& e = run->engine();
};

using Play = std::pair<void (MusicController::*)(), const char*>;
// The tests loop over this table; adding a row also changes the total of 8 expected in the muted
// test.
const Play kPlays[] = {
    {&MusicController::playButtonSound, "button"},
    {&MusicController::playBonusSound, "bonus"},
    {&MusicController::playPowerUpSound, "powerup"},
    {&MusicController::playHeadShotSound, "headshot"},
};

TEST_F(MusicControllerTest, EverySoundIsMutedWhileSoundReadsZeroOrIsAbsent) {
    ASSERT_NE(MusicController::instance, nullptr);
    // The first pass runs with SOUND never set, the second with it set to 0.
    for (auto [play, clip] : kPlays) (MusicController::instance->*play)();
    run->store().setInt("SOUND", 0);
    for (auto [play, clip] : kPlays) (MusicController::instance->*play)();
    // Two passes of four sounds: each one reached the engine, though none was heard.
    EXPECT_EQ(e.sounds().size(), 8u);
    EXPECT_TRUE(heard(e).empty());
}

TEST_F(MusicControllerTest, EverySoundIsHeardOnceAtFullVolumeWhileSoundIsOn) {
    // Any value but zero counts as on, negative ones included.
    for (int on : {1, 2, -1}) {
        run->store().setInt("SOUND", on);
        for (auto [play, clip] : kPlays) {
            // The record grows through the whole test, so each play is measured against the size
            // just before it.
            std::size_t before = e.sounds().size();
            (MusicController::instance->*play)();
            ASSERT_EQ(e.sounds().size(), before + 1);
            EXPECT_EQ(e.sounds().back().clip, clip);
            EXPECT_TRUE(e.sounds().back().heard) << clip << " with SOUND " << on;
            EXPECT_FLOAT_EQ(e.sounds().back().volume, 1.0f);
        }
    }
}

TEST_F(MusicControllerTest, TheSwitchIsReadBeforeEachSound) {
    run->store().setInt("SOUND", 1);
    MusicController::click();
    // Only this second click is muted, which leaves three of the four; a value remembered from the
    // first click would let it through.
    run->store().setInt("SOUND", 0);
    MusicController::click();
    run->store().setInt("SOUND", 1);
    MusicController::click();
    MusicController::click();
    EXPECT_EQ(heard(e), (std::vector<std::string>{"button", "button", "button"}));
}

TEST_F(MusicControllerTest, ASecondPlayerInAReloadedSceneRemovesItselfAndTheFirstKeepsPlaying) {
    MusicController* first = MusicController::instance;
    e.loadSceneNow("S");
    e.runFrame();
    EXPECT_EQ(MusicController::instance, first);
    EXPECT_EQ(e.findObjectsOfType<MusicController>(true).size(), 1u);
    run->store().setInt("SOUND", 1);
    // The reload has passed, so hearing this shows that the first player's audio source survived
    // along with it.
    MusicController::bonus();
    EXPECT_EQ(heard(e), (std::vector<std::string>{"bonus"}));
}

TEST(MusicControllerHelpers, DoNothingWhenNoPlayerExists) {
    auto run = testing_support::freshRun();
    // No scene has been loaded, so there is no instance to call.
    MusicController::click();
    MusicController::bonus();
    EXPECT_TRUE(run->engine().sounds().empty());
}

TEST(MusicControllerHelpers, APlayerAskedForASoundBeforeItsFirstFrameStillFindsItsSource) {
    auto run = testing_support::freshRun();
    Engine& e = run->engine();
    run->store().setInt("SOUND", 1);
    e.registerScene("S", [](Engine& eng) {
        platform::GameObject& o = eng.createObject("Sounds");
        o.addComponent<platform::AudioSource>();
        o.addComponent<MusicController>();
    });
    e.loadSceneNow("S");
    // Unlike in the fixture, no frame has run since the load, so the player cannot rely on its
    // first frame to look up the source.
    MusicController::click();
    EXPECT_EQ(heard(e), (std::vector<std::string>{"button"}));
}

}  // namespace
}  // namespace locale_audio
