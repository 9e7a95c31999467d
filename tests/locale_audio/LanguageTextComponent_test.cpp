/*
 * Follows a localised text from its two stored strings to the Text on the same object.
 * changeLanguage picks a string, turns the line break marks into newlines and writes the result.
 * Being shown does more: it first replaces certain Chinese strings, then applies the static
 * LanguageManager::mLanguage. That replacement is written back to ChineseText, so later language
 * changes use it. The last test contrasts the mesh component, which has no such replacement.
 */
#include "locale_audio/LanguageTextComponent.h"

#include <gtest/gtest.h>

#include "locale_audio/LanguageManager.h"
#include "locale_audio/internal/LanguageTextMeshComponent.h"
#include "tests/platform/EngineTestSupport.h"

namespace locale_audio {
namespace {

using platform::Engine;
using platform::GameObject;

class LanguageTextComponentTest : public ::testing::Test {
protected:
    // A hidden text with both languages; shown, it fixes up and localises itself.
    LanguageTextComponent& hiddenText(const std::string& chinese, const std::string& english) {
        GameObject& o = e.createObject("Label");
        // Must come before the component is added: on an active object the show step could run
        // while both strings are still empty.
        o.setActive(false);
        // Points at the newest label only; in the tests that loop, earlier labels stay in the same
        // engine.
        text = &o.addComponent<platform::Text>();
        auto& l = o.addComponent<LanguageTextComponent>();
        l.ChineseText = chinese;
        l.EnglishText = english;
        return l;
    }

    // Declared before e, which is initialised from it; members are initialised in declaration
    // order.
    std::unique_ptr<platform::HeadlessPlatform> run = testing_support::freshRun();
    Engine& e = run->engine();
    platform::Text* text = nullptr;
};

TEST_F(LanguageTextComponentTest, ShownInChineseAppliesTheFixUpTableOnlyToExactEntries) {
    LanguageManager::mLanguage = Language::Chinese;
    // The last three rows guard the exact match: "加载中" contains the entry "加载", "加载 " adds a space
    // and "游戏" ends in the entry "戏", yet all stay as they are.
    const std::pair<std::string, std::string> cases[] = {
        {"对", "确定"},   {"不", "取消"},   {"加载", "加载中"},         {"戏", "开始"},
        {"附件", "配件"}, {"范围", "开始射击"}, {"加载中", "加载中"}, {"加载 ", "加载 "},
        {"游戏", "游戏"},
    };
    for (const auto& [scene, shown] : cases) {
        auto& l = hiddenText(scene, "English");
        l.gameObject().setActive(true);
        EXPECT_EQ(text->text, shown) << scene;
        EXPECT_EQ(l.ChineseText, shown) << "the replacement stays";
    }
}

TEST_F(LanguageTextComponentTest, TheFixUpIsNotAppliedByTheBroadcastAlone) {
    auto& l = hiddenText("加载", "Loading");
    // The label was never shown, so its table entry is still unreplaced. The call also shows that
    // a hidden text can be written.
    l.changeLanguage(Language::Chinese);
    EXPECT_EQ(text->text, "加载");
}

TEST_F(LanguageTextComponentTest, InEnglishShowsTheEnglishTextAndKeepsTheTableForLater) {
    auto& l = hiddenText("加载", "Loading");
    // Showing replaces ChineseText even though English is displayed, which is why the later switch
    // gives "加载中" and not "加载".
    l.gameObject().setActive(true);
    EXPECT_EQ(text->text, "Loading");
    l.changeLanguage(Language::Chinese);
    EXPECT_EQ(text->text, "加载中");
}

TEST_F(LanguageTextComponentTest, BackslashNAndStarBothBreakTheLine) {
    // After C++ escaping, "\\\\n" is two backslashes and an n: the second backslash forms the mark
    // with the n and the first one stays. A backslash before any other letter is left alone, and
    // two stars give an empty line.
    const std::pair<std::string, std::string> cases[] = {
        {"Mission*Complete", "Mission\nComplete"},
        {"Mission\\nComplete", "Mission\nComplete"},
        {"a*b\\nc**d", "a\nb\nc\n\nd"},
        {"back\\slash n", "back\\slash n"},
        {"\\\\n", "\\\n"},
        {"", ""},
    };
    for (const auto& [scene, shown] : cases) {
        auto& l = hiddenText("中文", scene);
        l.changeLanguage(Language::English);
        EXPECT_EQ(text->text, shown) << scene;
    }
}

TEST_F(LanguageTextComponentTest, ALanguageValueOtherThanChineseShowsEnglish) {
    auto& l = hiddenText("中文", "English");
    // 7 matches no enumerator, so this pins English as the fallback for unexpected values.
    l.changeLanguage(static_cast<Language>(7));
    EXPECT_EQ(text->text, "English");
}

TEST_F(LanguageTextComponentTest, WithoutATextOnItsObjectItDoesNothing) {
    GameObject& o = e.createObject("Bare");
    auto& l = o.addComponent<LanguageTextComponent>();
    l.EnglishText = "x";
    l.changeLanguage(Language::English);
    // With no Text to find, mText stays null, and changeLanguage has to cope with that instead of
    // writing through it.
    EXPECT_EQ(l.mText, nullptr);
}

TEST_F(LanguageTextComponentTest, TheMeshTextRefreshesEachTimeItIsShownWithoutAFixUp) {
    LanguageManager::mLanguage = Language::Chinese;
    GameObject& o = e.createObject("Sign");
    o.setActive(false);
    auto& mesh = o.addComponent<platform::TextMesh>();
    auto& l = o.addComponent<LanguageTextMeshComponent>();
    // This string is in the text component's table, so seeing it unchanged on the mesh proves that
    // no replacement takes place.
    l.ChineseText = "加载";
    l.EnglishText = "Loading";
    o.setActive(true);
    EXPECT_EQ(mesh.text, "加载");
    // Overwritten by hand so that the next show has something to undo; a refresh on the first show
    // only would leave "changed" in place.
    mesh.text = "changed";
    o.setActive(false);
    o.setActive(true);
    EXPECT_EQ(mesh.text, "加载");
}

}  // namespace
}  // namespace locale_audio
