#include <gtest/gtest.h>

#include "tools/runner/RunnerFixture.h"

namespace runner_test {
namespace {

using runner::Verdict;

// One script that must pass. It has to carry its own expectations, since the test looks only at
// the verdict: a row without an expect shows no more than that its commands are accepted.
struct CommandCase {
    const char* script;  // after "load Menu"
    // Printed when the row fails, together with the line the runner reported.
    const char* note;
};

// Empty, as it only ties the parameter type to the test; the suites below hang their rows on it by
// subject.
class CommandsDo : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandsDo, WhatTheLanguageSays) {
    const CommandCase& c = GetParam();
    ScriptResult r = runScript(std::string("load Menu\n") + c.script);
    EXPECT_EQ(r.verdict, Verdict::Pass) << c.note << "\n" << r.line;
}

// The way an argument is written picks what is passed. For _Set, 5 reaches the integer overload,
// while "5" in quotes and AK47 reach the text one; for _Show, popup passes the object that the
// field holds. lastCall records the overload and the value, so a wrong choice shows. The last row
// also reads callCount on the plain TestPanel, to prove that the call to Panel2 did not reach
// both.
INSTANTIATE_TEST_SUITE_P(
    Call, CommandsDo,
    ::testing::Values(
        CommandCase{"call TestPanel._Open\nexpect shown TestPanel.popup\n", "no argument"},
        CommandCase{"call TestPanel._Set 5\nexpect value TestPanel.lastCall \"_Set int 5\"\n",
                    "an integer goes to the integer overload"},
        CommandCase{"call TestPanel._Set \"5\"\nexpect value TestPanel.lastCall \"_Set text 5\"\n",
                    "a quoted word is a text"},
        CommandCase{"call TestPanel._Set AK47\nexpect value TestPanel.lastCall \"_Set text AK47\"\n",
                    "a bare word that is not a field is a text"},
        CommandCase{"call TestPanel._Show popup\nexpect value TestPanel.lastCall \"_Show Popup\"\n",
                    "a field's name passes the field's object"},
        CommandCase{"call TestPanel._Show TestPanel.items[1]\nexpect value TestPanel.lastCall \"_Show Item1\"\n",
                    "a REF passes that object"},
        CommandCase{"call TestPanel._Speed 2\nexpect value TestPanel.speed 2\n", "an integer fits a float parameter"},
        CommandCase{"call TestPanel@Panel2._Pick 4\nexpect value TestPanel@Panel2.lastCall \"_Pick 4\"\n"
                    "expect value TestPanel.callCount 0\n",
                    "Type@object calls that instance, even when hidden"}));

// Where call goes straight to the method, press needs a button on screen bound to that handler
// with that argument. So _Close works only after _Open has shown the popup; pressed first, it is
// an error, as the failing rows below show. The row for _Pick 7 checks two effects of one press,
// the recorded call and the button sound.
INSTANTIATE_TEST_SUITE_P(
    Press, CommandsDo,
    ::testing::Values(
        CommandCase{"press TestPanel._Open\nexpect shown TestPanel.popup\npress TestPanel._Close\n"
                    "expect hidden TestPanel.popup\n",
                    "a button that was hidden can be pressed once shown"},
        CommandCase{"press TestPanel._Pick 2\nexpect value TestPanel.lastCall \"_Pick 2\"\n",
                    "the argument picks the button"},
        CommandCase{"press TestPanel._Set AK47\nexpect value TestPanel.lastCall \"_Set text AK47\"\n",
                    "a text argument matches a word"},
        CommandCase{"press TestPanel._Show popup\nexpect value TestPanel.lastCall \"_Show Popup\"\n",
                    "an object argument matches the target's field name"},
        CommandCase{"press TestPanel._Show Popup\nexpect value TestPanel.callCount 1\n",
                    "or the object's name"},
        CommandCase{"press TestPanel._Pick 7\nexpect value TestPanel.lastCall \"_Pick 7\"\nexpect sound button\n",
                    "a press runs every listener of the button"}));

// Most rows write a value and read it back by the same name. What is written depends on the
// target: count and speed are fields that take the value, while label and Bar lead to objects that
// show it as text or as fill. Indexes start at 0, so stars[1] is the second entry, and "1 0 3"
// also proves that its neighbours are left alone.
INSTANTIATE_TEST_SUITE_P(
    Set, CommandsDo,
    ::testing::Values(
        CommandCase{"set TestPanel.count 9\nexpect value TestPanel.count 9\n", "an integer"},
        CommandCase{"set TestPanel.speed 1.25\nexpect value TestPanel.speed 1.25\n", "a float"},
        CommandCase{"set TestPanel.ready true\nexpect value TestPanel.ready true\n", "a flag"},
        CommandCase{"set TestPanel.title \"two words\"\nexpect value TestPanel.title \"two words\"\n", "a text"},
        CommandCase{"set TestPanel.mode Hard\nexpect value TestPanel.mode Hard\n", "an enum by name"},
        CommandCase{"set TestPanel.popup TestPanel.items[0]\nexpect value TestPanel.popup TestPanel.items[0]\n",
                    "an object by REF"},
        CommandCase{"set TestPanel.popup none\nexpect value TestPanel.popup none\n", "no object"},
        CommandCase{"set TestPanel.stars \"3 2\"\nexpect value TestPanel.stars \"3 2\"\n", "a list of integers"},
        CommandCase{"set TestPanel.stars[1] 0\nexpect value TestPanel.stars \"1 0 3\"\n", "an entry of the list"},
        CommandCase{"set TestPanel.label \"Hi there\"\nexpect text TestPanel.label \"Hi there\"\n",
                    "a text shown in the object an object field holds"},
        CommandCase{"set TestPanel.items[0]/Star 12\nexpect text TestPanel.items[0]/Star \"12\"\n",
                    "a number shown in an object"},
        CommandCase{"set TestPanel/Bar 0.75\nexpect fill TestPanel/Bar 0.75\n", "a number fills an image"}));

// The two ways to change scene differ in time. After _GoOther the scene is still Menu until one
// frame has run; load has replaced it by the next command, with no update of the new Ticker yet.
// The popup rows look at CloseButton, a child, because showing or hiding the parent must carry
// over to it. The Ticker row counts 0 updates over 3 disabled frames, then exactly the 2 that
// follow enabling.
INSTANTIATE_TEST_SUITE_P(
    Scene, CommandsDo,
    ::testing::Values(
        CommandCase{"show TestPanel.popup\nexpect shown TestPanel.popup/CloseButton\nhide TestPanel.popup\n"
                    "expect hidden TestPanel.popup/CloseButton\n",
                    "show and hide"},
        CommandCase{"disable Ticker\nframes 3\nexpect value Ticker.updates 0\nenable Ticker\nframes 2\n"
                    "expect value Ticker.updates 2\n",
                    "a disabled component is not updated"},
        CommandCase{"call TestPanel._GoOther\nexpect scene Menu\nframes 1\nexpect scene Other\n",
                    "a load asked for in a handler lands at the end of the next frame"},
        CommandCase{"load Other\nexpect scene Other\nexpect value Ticker.updates 0\n", "load replaces at once"}));

// Ticker.updates serves as the frame counter. At a step of 0.1, wait 1 runs 10 frames and wait
// 0.25 is 2.5 steps, rounded up to 3, which makes 13. Rounding up must not turn a tiny
// floating-point excess into a frame, hence 210 for 3.5 s. A wait until looks at its condition
// before running a frame, so a count that is already 3 passes even within 0.
INSTANTIATE_TEST_SUITE_P(
    Time, CommandsDo,
    ::testing::Values(
        CommandCase{"wait 3.5\nexpect value Ticker.updates 210\n", "3.5 s at 1/60 is 210 frames, not 211"},
        CommandCase{"frame-step 0.1\nwait 1\nexpect value Ticker.updates 10\nwait 0.25\n"
                    "expect value Ticker.updates 13\n",
                    "a wait rounds up to whole frames"},
        CommandCase{"frames 5\nexpect value Ticker.updates 5\nwait 0\nexpect value Ticker.updates 5\n",
                    "frames N, and wait 0 runs none"},
        CommandCase{"call TestPanel._GoOther\nwait until scene Other within 0.1\nexpect value Ticker.updates 1\n",
                    "wait until scene holds at the scene's first frame, its objects started, and no later"},
        CommandCase{"load Other\nwait until scene Other\nexpect value Ticker.updates 1\n",
                    "a scene loaded between frames is not yet in play"},
        CommandCase{"call TestPanel._GoOther\nwait until value Ticker.updates >= 3\nexpect scene Other\n",
                    "a name that does not resolve yet means not yet"},
        CommandCase{"wait until value TestPanel.count 3 within 0\n", "holding at once runs no frame"}));

// Forced draws are used up in the order given, 42 and then 7. A message sent by the host needs no
// frame to arrive. The row with _Send shows that a prepared video answer is not spent on another
// kind of request. The device row has no expectation, so it checks only that these settings are
// accepted, among them both forms of the clock.
INSTANTIATE_TEST_SUITE_P(
    SetUp, CommandsDo,
    ::testing::Values(
        CommandCase{"random next 42 7\ncall TestPanel._Roll\nexpect value TestPanel.rolled 42\ncall TestPanel._Roll\n"
                    "expect value TestPanel.rolled 7\n",
                    "forced draws, in order"},
        CommandCase{"host send callMsg \"reward\"\nexpect value TestReceiver.last \"callMsg reward\"\n",
                    "a message to the receiver, delivered at once"},
        CommandCase{"host video watched\ncall TestPanel._Send\nexpect value TestReceiver.count 0\n", "not a video"},
        CommandCase{"device language Chinese\ndevice network none\ndevice clock 2026-01-02 03:04:05\n"
                    "device clock +60\ndevice screen 640 480\ndevice version \"2.1\"\n",
                    "device settings"}));

struct ErrorCase {
    const char* script;   // after "load Menu"
    // Compared in full, so a changed wording, or a handler or scene added to the test scenes, has
    // to be followed here.
    const char* message;  // the error line of line 2 without "t.scn:2: error: "
};

// A fixture of its own, because a parameterised fixture has one parameter type and these rows
// carry a message instead of a note.
class CommandsFail : public ::testing::TestWithParam<ErrorCase> {};

// Checks the verdict as well as the text: a command that cannot be carried out is an Error, which
// is kept apart from an expectation that does not hold.
TEST_P(CommandsFail, WithAClearErrorLine) {
    const ErrorCase& c = GetParam();
    ScriptResult r = runScript(std::string("load Menu\n") + c.script);
    EXPECT_EQ(r.verdict, Verdict::Error);
    EXPECT_EQ(r.line, std::string("t.scn:2: error: ") + c.message);
}

// Each message says what would have been accepted or what stands in the way. Values are not bent
// to fit: 1.5 is not cut to an integer, 1 is not a flag, and 3000000000, above the 32-bit maximum
// of 2147483647, is refused rather than wrapped. A press that finds its button hidden or not
// interactable names that object. One with an unmatched argument, like _Pick 3, lists the presses
// possible now, while _Roll has none to list. A frame count above 10000000 is refused.
INSTANTIATE_TEST_SUITE_P(
    Wrong, CommandsFail,
    ::testing::Values(
        ErrorCase{"call TestPanel._Nothing\n", "TestPanel has no handler or operation _Nothing (it has: _Open, _Close, "
                                               "_Pick, _Set, _Speed, _Show, _Roll, _Beep, _Send, _Video, _Log, _Boom, _GoOther)"},
        ErrorCase{"call TestPanel._Pick\n", "TestPanel._Pick takes an integer"},
        ErrorCase{"call TestPanel._Pick \"x\"\n", "TestPanel._Pick takes an integer, not \"x\""},
        ErrorCase{"call TestPanel._Pick 1 2\n", "TestPanel._Pick takes an integer, not 2 arguments"},
        ErrorCase{"call TestPanel._Boom\n", "call TestPanel._Boom failed: the panel blew up"},
        ErrorCase{"press TestPanel._Close\n", "no button on screen for press TestPanel._Close: Canvas/Popup/CloseButton is hidden"},
        ErrorCase{"press TestPanel._Boom\n",
                  "no button on screen for press TestPanel._Boom: Canvas/Panel/BoomButton is not interactable"},
        ErrorCase{"press TestPanel._Pick 3\n",
                  "no button on screen for press TestPanel._Pick 3; on screen: press TestPanel._Pick 1, "
                  "press TestPanel._Pick 2, press TestPanel._Pick 7"},
        ErrorCase{"press TestPanel._Roll\n", "no button on screen for press TestPanel._Roll"},
        ErrorCase{"press TestPanel._Nothing\n", "TestPanel has no handler _Nothing (its handlers: _Open, _Close, "
                                                "_Pick, _Set, _Speed, _Show, _Roll, _Beep, _Send, _Video, _Log, _Boom, _GoOther)"},
        ErrorCase{"set TestPanel.count 1.5\n", "TestPanel.count takes an integer, not 1.5"},
        ErrorCase{"set TestPanel.count 3000000000\n", "3000000000 is out of range for TestPanel.count"},
        ErrorCase{"set TestPanel.ready 1\n", "TestPanel.ready takes true or false, not 1"},
        ErrorCase{"set TestPanel.mode Medium\n", "TestPanel.mode has no entry named Medium (its entries: Easy, Hard)"},
        ErrorCase{"set TestPanel.label TestPanel.popup\n",
                  "TestPanel.label does not take Popup (that object lacks the component the field holds)"},
        ErrorCase{"set TestPanel.items \"1\"\n", "TestPanel.items is a list of objects; it cannot be set from a scenario"},
        ErrorCase{"set TestPanel.popup \"x\"\n", "TestPanel.popup (object \"Popup\") has no text to show \"x\" in"},
        ErrorCase{"load Nowhere\n", "no scene named Nowhere (scenes: Menu, Other)"},
        ErrorCase{"device language Klingon\n",
                  "no device language named Klingon (languages: English, Chinese, ChineseSimplified, "
                  "ChineseTraditional, Japanese, French, German, Spanish, Korean, Russian, Italian, Portuguese, Unknown)"},
        ErrorCase{"frames 20000000\n", "that is 20000000 frames; a command runs at most 10000000"}));

TEST(Commands, HostSendWithoutReceiverIsAnError) {
    ScriptResult r = runScript("load Other\nhost send callFail \"closed\"\n");
    EXPECT_EQ(r.line,
              "t.scn:2: error: no receiver for host send callFail: no shown object named AdAndroidMessage has a "
              "callFail handler");
}

// The button exists and is bound, but to a handler its target does not list. Reporting this
// matters because a press that silently ran nothing would look like success.
TEST(Commands, PressingAButtonBoundToAnUnlistedHandlerIsAnError) {
    ScriptResult r = runScript("load Other\npress Ticker._Tick\n");
    EXPECT_EQ(r.line,
              "t.scn:2: error: the button OtherRoot/MiswiredButton is bound to Ticker._Tick, which Ticker does not "
              "list with that argument; a touch would run nothing");
}

// Only the beginning of the line is compared, so the reason given after the command may change
// freely; the full line is printed if the prefix differs.
TEST(Commands, FpsActionWithoutPlayerIsAnErrorNotACrash) {
    ScriptResult r = runScript("load Other\nfps kill\n");
    EXPECT_EQ(r.verdict, Verdict::Error);
    EXPECT_EQ(r.line.rfind("t.scn:2: error: fps kill", 0), 0u) << r.line;
}

// The count is read between the request and the next frame, to prove that the answer is not given
// inside the call. After one frame the receiver has the message that "watched" stands for.
TEST(Commands, HostAnswersAVideoOnTheNextFrame) {
    ScriptResult r = runScript(
        "load Menu\nhost video watched\ncall TestPanel._Video\n"
        "expect value TestReceiver.count 0\nframes 1\nexpect value TestReceiver.last \"callMsg reward\"\n");
    EXPECT_EQ(r.verdict, Verdict::Pass) << r.line;
}

// One second at 1/60 is 60 frames, hence "got 60". The line has no "error:" in it, because a
// condition that resolves but does not hold in time is a failed expectation.
TEST(Commands, WaitUntilTimesOutAsTheExpectWould) {
    ScriptResult r = runScript("load Menu\nwait until value Ticker.updates > 100 within 1\n");
    EXPECT_EQ(r.line, "t.scn:2: expected Ticker.updates > 100, got 60 (waited 1 s)");
}

// While the wait runs, an unknown name only means not yet. Once the time is up it is reported as
// an error, unlike a known value that never got there, so a misspelt name is told apart from a
// slow game.
TEST(Commands, WaitUntilOnANameThatNeverResolvesEndsAsAnError) {
    ScriptResult r = runScript("load Menu\nwait until shown Nobody within 0.5\n");
    EXPECT_EQ(r.verdict, Verdict::Error);
    EXPECT_EQ(r.line, "t.scn:2: error: no live Nobody in the loaded scenes (the scene is Menu)");
}

TEST(Commands, GameFaultInAFrameNamesTheFrame) {
    ScriptResult r = runScript("load Menu\nframes 2\nset Exploder.armed true\nwait 1\n");
    EXPECT_EQ(r.line, "t.scn:4: error: the game, in frame 3 failed: exploded in update");
}

}  // namespace
}  // namespace runner_test
