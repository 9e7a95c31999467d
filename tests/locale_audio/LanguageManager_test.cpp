/*
 * Runs LanguageManager in a headless engine and checks that the first holder takes its language
 * from the device, outlives later scene loads and, after each load, hands the language to the
 * localised components, hidden ones included. The language and the isLoad flag are static, so
 * every engine run comes from freshRun. A scene is a builder function that runs again at each
 * load, which is why the device language is set before loading and why pointers into a scene are
 * refilled by the next load.
 */
#include "locale_audio/LanguageManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "locale_audio/internal/LanguageImageComponent.h"
#include "locale_audio/LanguageTextComponent.h"
#include "locale_audio/internal/LanguageTextMeshComponent.h"
#include "tests/platform/EngineTestSupport.h"

namespace locale_audio {
namespace {

using platform::Engine;
using platform::GameObject;
using platform::SystemLanguage;

// A scene with a language holder and one localised piece of each kind under a hidden panel.
struct LocalisedScene {
    // The engine's objects own these pieces. The pointers are null until a scene is built, and
    // each further build overwrites them with the new pieces.
    platform::Text* text = nullptr;
    platform::TextMesh* mesh = nullptr;
    platform::Image* image = nullptr;
};

void buildLocalisedScene(Engine& e, LocalisedScene& s) {
    // The holder stands outside the panel, so hiding the panel does not keep it from starting.
    e.createObject("Language").addComponent<LanguageManager>();
    GameObject& panel = e.createObject("Panel");
    // Hidden before its children are added, so they are never shown and cannot localise
    // themselves; text that appears in them must come from the broadcast.
    panel.setActive(false);

    GameObject& t = e.createObject("Title", &panel);
    s.text = &t.addComponent<platform::Text>();
    auto& lt = t.addComponent<LanguageTextComponent>();
    lt.EnglishText = "Mission*Complete";
    // In C++ source this is a backslash followed by n, not a newline. With the star in the English
    // text, the scene covers both line break marks.
    lt.ChineseText = "任务\\n完成";

    GameObject& m = e.createObject("Sign", &panel);
    s.mesh = &m.addComponent<platform::TextMesh>();
    auto& lm = m.addComponent<LanguageTextMeshComponent>();
    lm.EnglishText = "Exit";
    lm.ChineseText = "出口";

    GameObject& i = e.createObject("Logo", &panel);
    s.image = &i.addComponent<platform::Image>();
    auto& li = i.addComponent<LanguageImageComponent>();
    li.EnglishSprite = "logo_en";
    li.ChineseSprite = "logo_cn";
}

TEST(LanguageManager, ChoosesChineseForEveryChineseDeviceLanguageAndEnglishOtherwise) {
    // Japanese and Korean are listed to show that only the three Chinese values select Chinese,
    // and Unknown shows the fallback.
    const std::pair<SystemLanguage, Language> cases[] = {
        {SystemLanguage::Chinese, Language::Chinese},       {SystemLanguage::ChineseSimplified, Language::Chinese},
        {SystemLanguage::ChineseTraditional, Language::Chinese}, {SystemLanguage::Japanese, Language::English},
        {SystemLanguage::English, Language::English},       {SystemLanguage::Korean, Language::English},
        {SystemLanguage::Unknown, Language::English},
    };
    for (auto [device, expected] : cases) {
        auto run = testing_support::freshRun();
        Engine& e = run->engine();
        run->device.setLanguage(device);
        // Holds on each pass only because freshRun clears the static flag; the pass before ended
        // with it true.
        EXPECT_FALSE(LanguageManager::isLoad);
        e.registerScene("S", [](Engine& eng) { eng.createObject("Language").addComponent<LanguageManager>(); });
        e.loadSceneNow("S");
        EXPECT_EQ(LanguageManager::mLanguage, expected) << static_cast<int>(device);
        EXPECT_TRUE(LanguageManager::isLoad);
    }
}

TEST(LanguageManager, ASecondHolderRemovesItsOwnObjectAndTheFirstLanguageStays) {
    auto run = testing_support::freshRun();
    Engine& e = run->engine();
    run->device.setLanguage(SystemLanguage::ChineseTraditional);
    e.registerScene("S", [](Engine& eng) {
        eng.createObject("Language").addComponent<LanguageManager>();
        // Shares the scene with the second holder, so the last check can tell the removal of one
        // object from the loss of the whole scene.
        eng.createObject("Other");
    });
    e.loadSceneNow("S");
    // Kept across the next load, so that the address can prove the survivor is the first holder
    // and not a new object with the same name.
    GameObject* first = e.find("Language");
    ASSERT_NE(first, nullptr);

    // The device now disagrees with the stored language, so a second holder that chose again would
    // turn mLanguage to English and fail the test.
    run->device.setLanguage(SystemLanguage::English);
    e.loadSceneNow("S");
    // Gives a removal that is put off until the frame runs time to happen before the holders are
    // counted.
    e.runFrame();
    // Inactive objects count too, so a duplicate that was merely switched off would still be
    // found.
    auto holders = e.findObjectsOfType<LanguageManager>(true);
    ASSERT_EQ(holders.size(), 1u);
    EXPECT_EQ(&holders.front()->gameObject(), first);
    EXPECT_EQ(LanguageManager::mLanguage, Language::Chinese);
    EXPECT_NE(e.find("Other"), nullptr) << "only the holder's own object goes";
}

TEST(LanguageManager, BroadcastsAfterEverySceneLoadIncludingHiddenComponents) {
    auto run = testing_support::freshRun();
    Engine& e = run->engine();
    run->device.setLanguage(SystemLanguage::Chinese);
    LocalisedScene s;
    // Captured by reference, so s must outlive both loads, and the second load refills it.
    e.registerScene("S", [&s](Engine& eng) { buildLocalisedScene(eng, s); });
    e.loadSceneNow("S");

    EXPECT_EQ(s.text->text, "任务\n完成");
    EXPECT_EQ(s.mesh->text, "出口");
    EXPECT_EQ(s.image->sprite, "logo_cn");
    // A reference to the log, not a copy: the count after the second load sees the new line
    // through it, going from 1 to 2.
    const auto& lines = run->log.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Chinese======================="), 1);

    e.loadSceneNow("S");
    // s.text now points at the text built by the second load, which has never been shown, so the
    // surviving holder must have reached it.
    EXPECT_EQ(s.text->text, "任务\n完成") << "the new scene's hidden text";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Chinese======================="), 2);
}

TEST(LanguageManager, EnglishBroadcastNamesTheLanguageAndShowsTheEnglishContent) {
    // No device language is set here; the one a fresh run starts with leads to English.
    auto run = testing_support::freshRun();
    Engine& e = run->engine();
    LocalisedScene s;
    e.registerScene("S", [&s](Engine& eng) { buildLocalisedScene(eng, s); });
    e.loadSceneNow("S");
    EXPECT_EQ(s.text->text, "Mission\nComplete");
    EXPECT_EQ(s.mesh->text, "Exit");
    EXPECT_EQ(s.image->sprite, "logo_en");
    EXPECT_NE(std::find(run->log.lines().begin(), run->log.lines().end(), "English======================="),
              run->log.lines().end());
}

TEST(LanguageManager, LanguageIsExposedToToolsByName) {
    auto run = testing_support::freshRun();
    Engine& e = run->engine();
    run->device.setLanguage(SystemLanguage::Chinese);
    LanguageManager* holder = nullptr;
    e.registerScene("S", [&holder](Engine& eng) { holder = &eng.createObject("L").addComponent<LanguageManager>(); });
    e.loadSceneNow("S");
    // Tools reach the static mLanguage through an instance's binding, under this exact name.
    const platform::FieldBinding* f = holder->binding().findField("mLanguage");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->kind, platform::FieldKind::Enum);
    // The enum is read as a plain integer, and 1 is Chinese in the name list below. Renumbering
    // the enumerators would break both checks.
    EXPECT_EQ(std::get<std::int64_t>(f->get(*holder)), 1);
    EXPECT_EQ(f->enumNames, (std::vector<std::pair<int, std::string>>{{0, "English"}, {1, "Chinese"}}));
}

}  // namespace
}  // namespace locale_audio
