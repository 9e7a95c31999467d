/*
 * Runs short scripts and checks what `screen`, `profile show` and `help` print. `screen` draws the
 * loaded scene as an indented tree of shown texts and of press commands, and a further test runs
 * such commands from a list kept by hand. Each script sets up the scene or the profile keys it
 * needs.
 */
#include <gtest/gtest.h>

#include "tools/runner/RunnerFixture.h"

namespace runner_test {
namespace {

using runner::Verdict;

TEST(Screen, ShowsShownTextsUnderTheirParentsAndThePressableButtons) {
    ScriptResult r = runScript("load Menu\nscreen\n");
    ASSERT_EQ(r.verdict, Verdict::Pass) << r.line;
    // A button without a text, such as NameButton, is listed by name alone, and BothButton, with
    // two handlers, gets a press line for each.
    EXPECT_EQ(r.output,
              "scene Menu\n"
              "  Canvas\n"
              "    Panel\n"
              "      Title: \"Welcome\"\n"
              "      Item0\n"
              "        Star: \"star 0\"\n"
              "      Item1\n"
              "        Star: \"star 1\"\n"
              "      OpenButton: \"Open\"\n"
              "        press TestPanel._Open\n"
              "      PickOne: \"One\"\n"
              "        press TestPanel._Pick 1\n"
              "      PickTwo: \"Two\"\n"
              "        press TestPanel._Pick 2\n"
              "      NameButton\n"
              "        press TestPanel._Set AK47\n"
              "      ShowButton\n"
              "        press TestPanel._Show popup\n"
              "      BothButton\n"
              "        press TestPanel._Pick 7\n"
              "        press TestPanel._Beep\n");
}

TEST(Screen, FollowsWhatIsShownAndSkipsEmptyTexts) {
    // With its Star blank, Item0 has nothing left to list and goes too; Item1 goes because it is
    // hidden. The popup appears once _Open has run, at the same indent as Panel and so not under
    // it.
    ScriptResult r = runScript(
        "load Menu\nset TestPanel.items[0]/Star \"\"\nhide TestPanel.items[1]\npress TestPanel._Open\nscreen\n");
    ASSERT_EQ(r.verdict, Verdict::Pass) << r.line;
    EXPECT_EQ(r.output.find("Item0"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Item1"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("    Popup\n      PopupText: \"A popup\"\n      CloseButton: \"Close\"\n"
                            "        press TestPanel._Close\n"),
              std::string::npos)
        << r.output;
}

TEST(Screen, BeforeStartSaysHowToBegin) {
    ScriptResult r = runScript("screen\n");
    EXPECT_EQ(r.output, "no scene loaded (use start)\n");
}

TEST(Screen, EveryPressLineItPrintsCanBePressed) {
    // What the prompt shows must be typed back as it stands.
    for (const char* line : {"press TestPanel._Open", "press TestPanel._Pick 1", "press TestPanel._Set AK47",
                             "press TestPanel._Show popup", "press TestPanel._Beep"}) {
        ScriptResult r = runScript(std::string("load Menu\n") + line + "\n");
        EXPECT_EQ(r.verdict, Verdict::Pass) << line << ": " << r.line;
    }
}

TEST(ProfileShow, PrintsKeysInOrderTextsQuotedAndAbsentNamedKeys) {
    // NAME is set first yet CASH is printed first, so the full listing goes by key and not by time
    // of setting. A key asked for by name but not set gets its own line, without an equals sign.
    ScriptResult r = runScript(
        "profile set-text NAME \"say \\\"hi\\\"\"\nprofile set CASH 200\nprofile show\nprofile show CASH GOLD NAME\n");
    ASSERT_EQ(r.verdict, Verdict::Pass) << r.line;
    EXPECT_EQ(r.output,
              "CASH = 200\nNAME = \"say \\\"hi\\\"\"\n"
              "CASH = 200\nGOLD absent\nNAME = \"say \\\"hi\\\"\"\n");
}

TEST(Help, PrintsTheCommandList) {
    ScriptResult r = runScript("help expect\n");
    EXPECT_NE(r.output.find("expect scene NAME"), std::string::npos);
    // The word after `help` narrows the list, so the lines of another command must be missing.
    EXPECT_EQ(r.output.find("profile set"), std::string::npos);
}

}  // namespace
}  // namespace runner_test
