/*
 * Runs small scripts through the runner and checks the verdict and the exact line it reports for
 * expectations on the scene, values, profile and recorders. The table cases share one
 * parameterized test, which loads the Menu scene first and then expects either a pass or a given
 * failure line. The single tests at the end cover muted sound, stopping at the first failure, and
 * comparisons that end in Error because they cannot be made at all.
 */
#include <gtest/gtest.h>

#include "tools/runner/RunnerFixture.h"

namespace runner_test {
namespace {

using runner::Verdict;

struct ExpectCase {
    const char* script;  // after "load Menu"
    // Matched in full, position and wording included, so a change to the runner's messages has to
    // be made here too.
    const char* failure;  // the failure line, or nullptr when the script passes
};

// Holds no state of its own; it only carries the case. The groups below differ in topic and all
// run through the one test body that follows.
class ExpectationKinds : public ::testing::TestWithParam<ExpectCase> {};

TEST_P(ExpectationKinds, HoldOrNameWhatWasExpectedAndGot) {
    const ExpectCase& c = GetParam();
    ScriptResult r = runScript(std::string("load Menu\n") + c.script);
    // A null failure must not get as far as the comparison in the other branch, because a
    // std::string cannot be compared with a null pointer.
    if (!c.failure) {
        EXPECT_EQ(r.verdict, Verdict::Pass) << c.script << "\n" << r.line;
    } else {
        // Failed means the expectation was evaluated and did not hold. A comparison that makes no
        // sense gives Verdict::Error instead, as the tests at the end show.
        EXPECT_EQ(r.verdict, Verdict::Failed) << c.script;
        EXPECT_EQ(r.line, c.failure);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scene, ExpectationKinds,
    ::testing::Values(
        ExpectCase{"expect scene Menu\n", nullptr},
        ExpectCase{"expect scene Other\n", "t.scn:2: expected scene Other, got scene Menu"},
        ExpectCase{"expect hidden TestPanel.popup/PopupText\nexpect active TestPanel.popup/PopupText\n", nullptr},
        ExpectCase{"expect shown TestPanel.popup/PopupText\n",
                   "t.scn:2: expected TestPanel.popup/PopupText shown, got hidden (its parent Canvas/Popup is hidden)"},
        ExpectCase{"expect inactive TestPanel\n", "t.scn:2: expected TestPanel inactive, got active"},
        ExpectCase{"expect enabled TestPanel\ndisable TestPanel\nexpect disabled TestPanel\n", nullptr},
        ExpectCase{"expect text TestPanel.label \"Hello\"\n",
                   "t.scn:2: expected TestPanel.label to show \"Hello\", got \"Welcome\""},
        ExpectCase{"expect fill TestPanel/Bar 0.25005\nexpect picture TestPanel/Bar bar-red\n", nullptr},
        ExpectCase{"expect fill TestPanel/Bar 0.3\n", "t.scn:2: expected TestPanel/Bar filled to 0.3, got 0.25"},
        ExpectCase{"expect picture TestPanel/Bar bar-blue\n",
                   "t.scn:2: expected TestPanel/Bar to show picture bar-blue, got picture bar-red"},
        ExpectCase{"expect unmuted TestPanel\nset AudioSource.mute true\nexpect muted TestPanel\n", nullptr},
        ExpectCase{"expect muted TestPanel\n", "t.scn:2: expected TestPanel muted, got unmuted"},
        ExpectCase{"expect angle TestPanel/Dial 90.005\nexpect angle TestPanel/Dial 450\n", nullptr},
        ExpectCase{"expect angle TestPanel/Dial 91\n", "t.scn:2: expected TestPanel/Dial at angle 91, got 90"},
        ExpectCase{"expect timescale 1\n", nullptr}));

// The tolerance applies to ordering as well as equality. With speed at 0.5, "0.50009" counts as
// equal, and "< 0.50005" fails although 0.5 is the smaller number, because values that close are
// taken as the same. References are compared by what they lead to, so the label field matches the
// path TestPanel/Title.
INSTANTIATE_TEST_SUITE_P(
    Values, ExpectationKinds,
    ::testing::Values(
        ExpectCase{"expect value TestPanel.count 3\nexpect value TestPanel.count >= 3\nexpect value TestPanel.count < 4\n"
                   "expect value TestPanel.count != 2\n",
                   nullptr},
        ExpectCase{"expect value TestPanel.count > 3\n", "t.scn:2: expected TestPanel.count > 3, got 3"},
        ExpectCase{"expect value TestPanel.speed 0.50009\nexpect value TestPanel.speed <= 0.5\n", nullptr},
        ExpectCase{"expect value TestPanel.speed < 0.50005\n", "t.scn:2: expected TestPanel.speed < 0.50005, got 0.5"},
        ExpectCase{"expect value TestPanel.mode Easy\nexpect value TestPanel.mode != Hard\n", nullptr},
        ExpectCase{"expect value TestPanel.mode Hard\n", "t.scn:2: expected TestPanel.mode = Hard, got Easy"},
        ExpectCase{"expect value TestPanel.title \"hi\"\nexpect value TestPanel.ready false\n", nullptr},
        ExpectCase{"expect value TestPanel.popup TestPanel.popup\nexpect value TestPanel.label TestPanel/Title\n",
                   nullptr},
        ExpectCase{"expect value TestPanel.popup none\n", "t.scn:2: expected TestPanel.popup = none, got Popup"},
        ExpectCase{"expect value TestPanel.stars \"1 2 3\"\nexpect value TestPanel.items[0] TestPanel.items[0]\n",
                   nullptr},
        ExpectCase{"expect value TestPanel.stars \"1 2\"\n", "t.scn:2: expected TestPanel.stars = \"1 2\", got \"1 2 3\""}));

// A profile entry is an integer, a text or absent, and these do not convert into one another:
// integer 5 does not satisfy profile-text "5", and the failure names the kind that was found.
// Deleting an entry makes it absent again.
INSTANTIATE_TEST_SUITE_P(
    Profile, ExpectationKinds,
    ::testing::Values(
        ExpectCase{"profile set CASH 200\nprofile set-text NAME \"AK47\"\nexpect profile CASH 200\n"
                   "expect profile-text NAME \"AK47\"\nexpect absent GOLD\n",
                   nullptr},
        ExpectCase{"expect profile CASH 200\n", "t.scn:2: expected profile CASH 200, got absent"},
        ExpectCase{"profile set-text CASH \"x\"\nexpect profile CASH 200\n",
                   "t.scn:3: expected profile CASH 200, got text \"x\""},
        ExpectCase{"profile set CASH 5\nexpect profile-text CASH \"5\"\n",
                   "t.scn:3: expected profile-text CASH \"5\", got integer 5"},
        ExpectCase{"profile set CASH 5\nexpect absent CASH\n", "t.scn:3: expected CASH absent, got CASH = 5"},
        ExpectCase{"profile set CASH 5\nprofile delete CASH\nexpect absent CASH\n", nullptr}));

// A successful "sent" uses up the command it finds, so after one _Send the first expect for "102"
// passes and a second finds nothing. A "not-sent" that holds leaves the cursor alone: after
// "not-sent ADShowNative" with "101", the command with "102" can still be found. Without a text, a
// command matches by name only. A command that failed in the bridge is still recorded, and the
// message says that it failed.
INSTANTIATE_TEST_SUITE_P(
    Recorders, ExpectationKinds,
    ::testing::Values(
        // The host command cursor moves past each command found.
        ExpectCase{"call TestPanel._Send\nexpect sent ADShowNative \"102\"\nexpect not-sent\n", nullptr},
        ExpectCase{"call TestPanel._Send\nexpect sent ADShowNative \"102\"\nexpect sent ADShowNative \"102\"\n",
                   "t.scn:4: expected sent ADShowNative \"102\", got nothing sent after the cursor"},
        ExpectCase{"call TestPanel._Send\nexpect sent ADShowNative \"101\"\n",
                   "t.scn:3: expected sent ADShowNative \"101\", got ADShowNative \"102\""},
        ExpectCase{"call TestPanel._Send\nexpect not-sent ADShowNative\n",
                   "t.scn:3: expected no ADShowNative sent after the cursor, got ADShowNative \"102\" sent"},
        ExpectCase{"call TestPanel._Send\nexpect not-sent ADShowNative \"101\"\nexpect sent ADShowNative\n", nullptr},
        ExpectCase{"host missing ADShowNative\ncall TestPanel._Send\nexpect sent ADShowNative \"101\"\n",
                   "t.scn:4: expected sent ADShowNative \"101\", got ADShowNative \"102\" (failed in the bridge)"},
        // The sound cursor: heard sounds only, each found once.
        ExpectCase{"expect silent\ncall TestPanel._Beep\nexpect sound button\nexpect silent\n", nullptr},
        ExpectCase{"call TestPanel._Beep\nexpect sound bonus\n",
                   "t.scn:3: expected sound bonus, got button"},
        ExpectCase{"call TestPanel._Beep\nexpect silent\n",
                   "t.scn:3: expected no sound after the sound cursor, got sound button"},
        // The log cursor.
        ExpectCase{"call TestPanel._Log\nexpect log \"panel: hello\"\n", nullptr},
        ExpectCase{"call TestPanel._Log\nexpect log \"panel: hello\"\nexpect log \"panel: hello\"\n",
                   "t.scn:4: expected log \"panel: hello\", got no such line after the log cursor"},
        ExpectCase{"expect event \"level_start\"\n", "t.scn:2: expected event \"level_start\", got no events"},
        ExpectCase{"expect opened \"https://x\"\n", "t.scn:2: expected opened \"https://x\", got nothing opened"},
        ExpectCase{"expect not-shared\n", nullptr},
        ExpectCase{"expect shared \"a\" \"b\" \"c\"\n", "t.scn:2: expected shared \"a\" \"b\" \"c\", got no share"}));

// Without the mute line, the same call makes "expect silent" fail with "got sound button", as a
// Recorders case shows.
TEST(Expectations, MutedSourceIsNotHeard) {
    // A muted source plays, but nothing is heard.
    ScriptResult r = runScript("load Menu\nset AudioSource.mute true\ncall TestPanel._Beep\nexpect silent\n");
    EXPECT_EQ(r.verdict, Verdict::Pass) << r.line;
}

TEST(Expectations, FailedExpectationEndsTheFile) {
    ScriptResult r = runScript("load Menu\nexpect value TestPanel.count 4\nexpect shown Nothing\n");
    EXPECT_EQ(r.verdict, Verdict::Failed);
    EXPECT_EQ(r.line, "t.scn:2: expected TestPanel.count = 4, got 3");
}

// An order between texts is refused instead of being counted as a failed expectation. Only the
// advice is looked for, so the rest of the message may change without breaking this test.
TEST(Expectations, ComparingATextWithAnOrderIsAnError) {
    ScriptResult r = runScript("load Menu\nexpect value TestPanel.title < \"b\"\n");
    EXPECT_EQ(r.verdict, Verdict::Error);
    EXPECT_NE(r.line.find("compare it with = or != only"), std::string::npos) << r.line;
}

// Hard is a real entry that the field does not hold, so expecting it is an ordinary failure.
// Medium is no entry at all, so it is an error, and the message lists the valid names.
TEST(Expectations, UnknownEnumNameIsAnError) {
    ScriptResult r = runScript("load Menu\nexpect value TestPanel.mode Medium\n");
    EXPECT_EQ(r.line, "t.scn:2: error: TestPanel.mode has no entry named Medium (its entries: Easy, Hard)");
}

}  // namespace
}  // namespace runner_test
