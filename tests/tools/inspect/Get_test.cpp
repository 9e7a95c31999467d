/*
 * Runs short scripts through runScript and checks what `get` prints, above all that a printed line
 * can be put after `expect` and hold. The table in readings() serves both directions: its REFs are
 * read in the first test, and its printed lines become expectations in the second. The later tests
 * take the escapes in quoted text, objects and positions, and the messages for a REF that fails.
 * Each script loads the Menu scene anew, so one that needs a changed field sets it itself.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tools/runner/RunnerFixture.h"
#include "tools/inspect/ValueText.h"

namespace runner_test {
namespace {

using runner::Verdict;

// Both parts are kept bare: the tests put `get` or `expect` in front and the line break after.
struct Reading {
    std::string get;   // the REF and what to read
    std::string line;  // what get prints
};

// Built on the first call, then shared. With no word before the REF the answer starts with
// `value`; asked for a text, fill, picture or angle, it starts with that word. A list of numbers
// prints as one quoted text, and entries count from 0, so stars[2] of "1 2 3" is 3.
const std::vector<Reading>& readings() {
    static const std::vector<Reading> cases = {
        {"TestPanel.count", "value TestPanel.count 3"},
        {"TestPanel.speed", "value TestPanel.speed 0.5"},
        {"TestPanel.ready", "value TestPanel.ready false"},
        {"TestPanel.title", "value TestPanel.title \"hi\""},
        {"TestPanel.mode", "value TestPanel.mode Easy"},
        {"TestPanel.stars", "value TestPanel.stars \"1 2 3\""},
        {"TestPanel.stars[2]", "value TestPanel.stars[2] 3"},
        {"TestPanel@Panel2.count", "value TestPanel@Panel2.count 20"},
        {"TestReceiver.last", "value TestReceiver.last \"\""},
        {"text TestPanel.label", "text TestPanel.label \"Welcome\""},
        {"text TestPanel.items[1]/Star", "text TestPanel.items[1]/Star \"star 1\""},
        {"fill TestPanel/Bar", "fill TestPanel/Bar 0.25"},
        {"picture TestPanel/Bar", "picture TestPanel/Bar bar-red"},
        {"angle TestPanel/Dial", "angle TestPanel/Dial 90"},
    };
    return cases;
}

TEST(Get, PrintsEachKindOfValueAsTheExpectationTakesIt) {
    std::string script = "load Menu\n";
    std::string expected;
    // All readings go into one script and the output is compared whole, so a missing, extra or
    // misplaced line fails the test.
    for (const Reading& r : readings()) {
        script += "get " + r.get + "\n";
        expected += r.line + "\n";
    }
    ScriptResult r = runScript(script);
    ASSERT_EQ(r.verdict, Verdict::Pass) << r.line;
    EXPECT_EQ(r.output, expected);
}

TEST(Get, AnExpectationMadeOfWhatItPrintedHolds) {
    // `expect` put before each line read: the expectations of the language take them as they stand.
    ScriptResult read = runScript("load Menu\nset TestPanel.title \"a \\\"b\\\"\"\nset TestPanel.speed 0.3333\nget TestPanel.title\n"
                                  "get TestPanel.speed\nget text TestPanel.label\nget fill TestPanel/Bar\n");
    ASSERT_EQ(read.verdict, Verdict::Pass) << read.line;
    // Both sets are repeated because this script starts from a newly loaded scene, where the title
    // is "hi" and the speed 0.5.
    std::string script = "load Menu\nset TestPanel.title \"a \\\"b\\\"\"\nset TestPanel.speed 0.3333\n";
    std::istringstream lines(read.output);
    for (std::string line; std::getline(lines, line);) script += "expect " + line + "\n";
    ScriptResult check = runScript(script);
    EXPECT_EQ(check.verdict, Verdict::Pass) << check.line << "\n" << script;
    // The lines of the table were written by hand, so this tries `expect` on them without relying
    // on the output of `get`.
    std::string table = "load Menu\n";
    for (const Reading& r : readings()) table += "expect " + r.line + "\n";
    ScriptResult checkTable = runScript(table);
    EXPECT_EQ(checkTable.verdict, Verdict::Pass) << checkTable.line;
}

TEST(Get, WhatItPrintsForAnyTextReadsBackAsThatText) {
    // Line breaks, quotes, backslashes (one before an n too), tabs and control characters: the
    // line `get` prints is an expectation that holds, in the language's own escapes.
    struct Case {
        std::string value;
        std::string printed;
    };
    // In C:\new\table the backslashes are doubled; left single, \n and \t would read back as a
    // line break and a tab. The control characters 07 and 7F print as \x and two hex digits, while
    // the bytes of the Chinese text pass through as they are.
    const std::vector<Case> cases = {
        {"Your starting supplies:\n200 Cash", R"("Your starting supplies:\n200 Cash")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"C:\\new\\table", R"("C:\\new\\table")"},
        {"tab\there", R"("tab\there")"},
        {"bell\x07 and \x7F", R"("bell\x07 and \x7F")"},
        {"\xE4\xB8\xAD\xE6\x96\x87\n\"\\\"", R"("中文\n\"\\\"")"},
        {"", R"("")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        const std::string set = "load Menu\nset TestPanel.title " + c.printed + "\n";
        // The title is set from the printed form, so this run tries both directions: reading the
        // escapes in `set` and `expect`, and writing them in `get`.
        ScriptResult read = runScript(set + "expect value TestPanel.title " + c.printed + "\nget TestPanel.title\n");
        ASSERT_EQ(read.verdict, Verdict::Pass) << read.line;
        EXPECT_EQ(read.output, "value TestPanel.title " + c.printed + "\n");
        ScriptResult check = runScript(set + "expect " + read.output);
        EXPECT_EQ(check.verdict, Verdict::Pass) << check.line;
        // And the text itself, not some other that prints alike: a text one character short fails.
        if (!c.value.empty()) {
            // Cutting the last byte of say "hi" leaves say "hi, which has to be escaped anew,
            // hence quoted(). The verdict must be Failed and not Error: the expectation can be
            // read, it is just not true. The condition above is needed because size() - 1 wraps
            // round when there is no byte to cut.
            ScriptResult other = runScript("load Menu\nset TestPanel.title " + inspect::quoted(c.value.substr(0, c.value.size() - 1)) +
                                           "\nexpect " + read.output);
            EXPECT_EQ(other.verdict, Verdict::Failed) << other.line;
        }
    }
}

TEST(Get, AnObjectGivesItsNameAndItsPosition) {
    // A component REF such as TestPanel gives the name of the object it sits on, Panel. Once popup
    // is set to none there is no object to name, so that line starts with `value` instead of
    // `name`.
    ScriptResult r = runScript("load Menu\nget TestPanel.popup\nget TestPanel.items[0]\nget TestPanel\n"
                               "set TestPanel@Panel2.popup none\nget TestPanel@Panel2.popup\nget position TestPanel\n");
    ASSERT_EQ(r.verdict, Verdict::Pass) << r.line;
    EXPECT_EQ(r.output,
              "name TestPanel.popup Popup\nname TestPanel.items[0] Item0\nname TestPanel Panel\n"
              "value TestPanel@Panel2.popup none\nposition TestPanel 0 0 0\n");
}

TEST(Get, SaysWhichPartOfTheREFFailed) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"get TestPanel.nothing", "t.scn:2: error: TestPanel has no field \"nothing\" (its fields: count, speed, ready, "
                                  "title, mode, popup, label, items, stars, rolled, lastCall, callCount)"},
        {"get TestPanel.stars[3]", "t.scn:2: error: TestPanel.stars has 3 entries; there is no [3]"},
        {"get TestPanel.items", "t.scn:2: error: TestPanel.items is a list: name one entry, as TestPanel.items[0]"},
        {"get TestPanel.items[0]/Nope", "t.scn:2: error: TestPanel.items[0] (object \"Item0\") has no child named "
                                        "\"Nope\" (its children: \"Star\")"},
        {"get text TestPanel/Dial", "t.scn:2: error: TestPanel/Dial (object \"Dial\") has no text"},
        {"get fill TestPanel", "t.scn:2: error: TestPanel (object \"Panel\") has no image"},
        {"get Nobody", "t.scn:2: error: no live Nobody in the loaded scenes (the scene is Menu)"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        ScriptResult r = runScript("load Menu\n" + line + "\n");
        // A REF that does not resolve is an Error, apart from the Failed of an expectation that
        // does not hold.
        EXPECT_EQ(r.verdict, Verdict::Error);
        EXPECT_EQ(r.line, message);
    }
}

}  // namespace
}  // namespace runner_test
