/*
 * Checks the words that the game's hooks give the ammunition and health readouts, and how long the
 * hooks stay installed. Two cases drive the readouts alone with hooks added by hand, and the last
 * goes through the real level scene. The chosen language is a static value that outlives a single
 * test, so the tests that use the bare readouts set it themselves.
 */
#include <gtest/gtest.h>

#include "locale_audio/LanguageManager.h"
#include "mission/LevelHooks.h"
#include "platform/fps/AmmoReadout.h"
#include "platform/fps/GameHooks.h"
#include "platform/fps/HealthReadout.h"
#include "tests/mission/GameRun.h"
#include "tests/platform/EngineTestSupport.h"
#include "tests/platform/fps/HudFixture.h"

namespace {

using locale_audio::Language;
using locale_audio::LanguageManager;

// The readouts on their own, with the game's hooks installed.
struct Hud : testing_support::Hud {
    // The base part is built first, so run already exists when this initialiser uses it.
    mission::LevelHooks& hooks = run->engine().createObject("LevelHooks").addComponent<mission::LevelHooks>();
};

TEST(AmmoReadout, SpeaksChinese) {
    Hud h;
    LanguageManager::mLanguage = Language::Chinese;
    h.ammo.Show(1, 2, true);
    EXPECT_EQ(h.ammo.text->text, "弹药 : 1 / 2");
}

TEST(HealthReadout, RebuildsOnlyWhenTheHealthChangesAndSpeaksChinese) {
    Hud h;
    LanguageManager::mLanguage = Language::Chinese;
    h.health.Show(-3);
    EXPECT_EQ(h.health.text->text, "血量 : 0");
    // Overwriting the text by hand shows whether Show writes again: the same value leaves the
    // marker in place, a new one replaces it.
    h.health.text->text = "touched";
    h.health.Show(-3);
    EXPECT_EQ(h.health.text->text, "touched");
    h.health.Show(42);
    EXPECT_EQ(h.health.text->text, "血量 : 42");
}

TEST(LevelHooks, TheLevelSceneInstallsThemUntilItIsLeft) {
    testing_support::GameRun r;
    r.run->device.setLanguage(platform::SystemLanguage::Chinese);
    r.store().setInt("PRIMARYWEAPON", 1);
    r.play(1);
    r.e.runFrame();
    EXPECT_EQ(r.e.find("HealthText")->getComponent<platform::Text>()->text, "血量 : 100");
    EXPECT_EQ(r.e.find("AmmoText")->getComponent<platform::Text>()->text, "弹药 : 30 / 150");

    r.e.registerScene("Bare", [](platform::Engine&) {});
    r.e.loadSceneNow("Bare");
    // The language must still be Chinese here. Otherwise the English label below could come from a
    // change of language and would not prove that the hooks are gone.
    ASSERT_EQ(LanguageManager::mLanguage, Language::Chinese);
    EXPECT_EQ(fps::hooks().ammoLabel(), "Ammo : ");
}

}  // namespace
