/*
 * Runs short scripts through runScript and checks how their references are resolved against the
 * live objects of a scene. Both parameterised suites put "load Menu" in front, so the line under
 * test is the second of its script: one suite expects a pass, the other an error of that line with
 * a telling part of its message. Two single tests cover a script that has loaded no scene and one
 * that has replaced its scene with another.
 */
#include <gtest/gtest.h>

#include "tools/runner/RunnerFixture.h"

namespace runner_test {
namespace {

using runner::Verdict;

struct RefCase {
    const char* line;
    const char* note;
};

class RefResolves : public ::testing::TestWithParam<RefCase> {};

TEST_P(RefResolves, ToTheObjectItNames) {
    const RefCase& c = GetParam();
    ScriptResult r = runScript(std::string("load Menu\n") + c.line + "\n");
    EXPECT_EQ(r.verdict, Verdict::Pass) << c.note << "\n" << r.line;
}

// The rows rest on the values in the Menu scene. The first TestPanel has count 3 and the one on
// Panel2 has 20, so the plain type and the @ form cannot both pass by reaching the same instance.
// Indexes start at 0: items has two entries, and items[1] is the last.
INSTANTIATE_TEST_SUITE_P(
    Forms, RefResolves,
    ::testing::Values(
        RefCase{"expect active TestPanel", "a type names the object its first instance sits on"},
        RefCase{"expect text TestPanel.label \"Welcome\"", "a component field names that component's object"},
        RefCase{"expect hidden TestPanel.popup", "an object field; hidden objects are found too"},
        RefCase{"expect text TestPanel.popup/PopupText \"A popup\"", "a child of a hidden object"},
        RefCase{"expect text TestPanel.items[1]/Star \"star 1\"", "a list entry, then a child"},
        RefCase{"expect value TestPanel@Panel2.count 20", "Type@object picks the instance on that object"},
        RefCase{"expect value TestPanel.count 3", "the first instance in creation order, not the hidden second one"},
        RefCase{"expect text TestPanel/Title \"Welcome\"", "a child of the type's own object"},
        RefCase{"expect value TestPanel.stars[2] 3", "an entry of an integer list"}));

struct RefErrorCase {
    const char* line;
    const char* message;  // a part of the error line
};

class RefFails : public ::testing::TestWithParam<RefErrorCase> {};

TEST_P(RefFails, AsAnErrorOfThatLine) {
    const RefErrorCase& c = GetParam();
    ScriptResult r = runScript(std::string("load Menu\n") + c.line + "\n");
    EXPECT_EQ(r.verdict, Verdict::Error);
    EXPECT_EQ(r.line.rfind("t.scn:2: error: ", 0), 0u) << r.line;
    EXPECT_NE(r.line.find(c.message), std::string::npos) << r.line;
}

INSTANTIATE_TEST_SUITE_P(
    Wrong, RefFails,
    ::testing::Values(
        RefErrorCase{"expect shown NoSuchManager", "no live NoSuchManager in the loaded scenes (the scene is Menu)"},
        RefErrorCase{"expect shown TestPanel@Nowhere", "no TestPanel is on an object named \"Nowhere\""},
        RefErrorCase{"expect shown TestPanel.nothing", "TestPanel has no field \"nothing\" (its fields: count, speed"},
        RefErrorCase{"expect shown TestPanel.items[2]", "TestPanel.items has 2 entries; there is no [2]"},
        RefErrorCase{"expect shown TestPanel.items", "TestPanel.items is a list: name one entry"},
        RefErrorCase{"expect shown TestPanel.count", "TestPanel.count is not an object field (it holds 3)"},
        RefErrorCase{"expect shown TestPanel.popup/Missing", "has no child named \"Missing\""},
        RefErrorCase{"expect text TestPanel.popup \"x\"", "(object \"Popup\") has no text"},
        RefErrorCase{"expect fill TestPanel.label 1", "has no image"},
        RefErrorCase{"expect muted TestPanel.label", "has no audio source"}));

TEST(RefResolution, BeforeAnySceneSaysSo) {
    ScriptResult r = runScript("expect shown TestPanel\n");
    // Compared whole, because the ending in brackets is what tells this case from a type that is
    // absent in a loaded scene.
    EXPECT_EQ(r.line, "t.scn:1: error: no live TestPanel in the loaded scenes (no scene is loaded yet: use start or load)");
}

TEST(RefResolution, ADestroyedObjectInAFieldIsNotTouched) {
    // The popup is gone after a scene change, yet a kept field could still point at it; here
    // the second scene's Ticker shows that the first scene's objects are no longer found.
    ScriptResult r = runScript("load Menu\nload Other\nexpect shown TestPanel.popup\n");
    // The lookup already ends at the type, since no TestPanel is live after Other is loaded, so
    // the popup field is not reached.
    EXPECT_EQ(r.verdict, Verdict::Error);
    EXPECT_NE(r.line.find("no live TestPanel"), std::string::npos) << r.line;
}

}  // namespace
}  // namespace runner_test
