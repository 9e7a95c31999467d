/*
 * Pins the command table to word lists kept by hand here, then follows its entries out to the
 * places that use them. Paths are compared as sets for each scope, and usages are looked up in the
 * help text. Words are typed step by step into the prompt's completion, and a few lines go through
 * the parser to see that scope decides which are known. A new command therefore needs its words in
 * the lists below as well as an entry in the table.
 */
#include "tools/script/CommandTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tools/runner/RunnerTestScenes.h"
#include "tools/prompt/LiveCompletion.h"
#include "tools/script/GameSession.h"
#include "app/common/ProfileFiles.h"
#include "tools/script/CommandCatalogue.h"
#include "tools/script/ScenarioParser.h"

namespace script {
namespace {

using script::Scope;

// The words of every command a tester can type, written out here rather than read from the
// table, so that an entry that goes missing (or one added without its help) fails this test.
const std::set<std::string> kFileCommands = {
    "profile set", "profile set-text", "profile delete", "profile show", "device language", "device network",
    "device clock", "device timezone", "device screen", "device version", "random next", "random seed", "host video",
    "host channel", "host missing", "host send", "set", "show", "hide", "enable", "disable", "start", "load",
    "frame-step", "wait", "frames", "wait until", "call", "press", "fps kill", "fps shoot", "fps hurt", "fps zoom",
    "fps select", "fps aim", "fps look", "fps walk", "fps fire", "fps grenade", "fps attacks", "expect scene", "expect shown", "expect hidden",
    "expect active", "expect inactive", "expect enabled", "expect disabled", "expect text", "expect fill",
    "expect picture", "expect muted", "expect unmuted", "expect angle", "expect value", "expect profile", "expect profile rules",
    "expect profile-text", "expect absent", "expect sent", "expect not-sent", "expect sound", "expect silent",
    "expect event", "expect log", "expect timescale", "expect opened", "expect shared", "expect not-shared",
    "expect fps hp", "expect fps in-hand", "expect fps carried", "expect fps not-carried", "expect fps weapon",
    "screen", "tree", "find", "get", "help",
};
// Added to the file commands to form the whole set expected at the prompt; in a file these words
// must stay unknown.
const std::set<std::string> kPromptWords = {"record", "quit", "exit"};

// Collects paths in a set, so a command with several forms counts once: the two entries of "device
// clock" give one path. The comparison sees which commands exist, not how many forms they have.
std::set<std::string> pathsIn(Scope scope) {
    std::set<std::string> paths;
    for (const CommandEntry& e : entriesIn(scope)) paths.emplace(e.path);
    return paths;
}

// Splits at single spaces: "wait until" gives "wait" from 0 to 4, then "until" from 5 to the end.
// An empty path still gives one empty word, so front() on the result is valid.
std::vector<std::string> wordsOf(std::string_view path) {
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (pos <= path.size()) {
        // For the last word find gives npos; min turns it into the path's size, so that end + 1
        // passes the size and ends the loop instead of wrapping to 0.
        const std::size_t end = std::min(path.find(' ', pos), path.size());
        words.emplace_back(path.substr(pos, end - pos));
        pos = end + 1;
    }
    return words;
}

// Equality of the sets fails both ways, on a command the table lacks and on one that the lists
// here lack.
TEST(CommandTable, HasAnEntryForEveryCommandAndThePromptsWordsOnlyAtThePrompt) {
    EXPECT_EQ(pathsIn(Scope::File), kFileCommands);
    std::set<std::string> prompt = kFileCommands;
    prompt.insert(kPromptWords.begin(), kPromptWords.end());
    EXPECT_EQ(pathsIn(Scope::Prompt), prompt);
}

// Entries that are not listed skip the help checks, but their words must still be completed.
TEST(CommandTable, EveryUsageIsInHelpAndEveryWordIsCompletedAtThePrompt) {
    script::GameSession session(app::openMemoryProfile().store, runner_test::registerTestScenes);
    const std::string help = script::helpText(std::nullopt, Scope::Prompt);
    for (const CommandEntry& e : entriesIn(Scope::Prompt)) {
        SCOPED_TRACE(std::string(e.path));
        if (e.listed) {
            // The two spaces ask for the end of the usage column, so a usage that is only the
            // beginning of a longer one does not count as found.
            EXPECT_NE(help.find(std::string(e.usage) + "  "), std::string::npos) << "help lacks " << e.usage;
            EXPECT_NE(script::helpText(wordsOf(e.path).front(), Scope::Prompt).find(e.usage), std::string::npos);
        }
        // Each word of the command is offered once its first letter is typed after the words before it.
        std::string typed;
        // For "expect fps hp" this asks at "e", "expect f" and "expect fps h". Other words may
        // share the letter, so the word only has to be among those offered.
        for (const std::string& word : wordsOf(e.path)) {
            const std::vector<std::string> offered =
                prompt::promptCandidates(session.engine(), typed + word.substr(0, 1));
            EXPECT_THAT(offered, ::testing::Contains(word)) << "after \"" << typed << "\"";
            typed += word + " ";
        }
    }
}

// Reads each line in both scopes: the prompt complains about the arguments and quotes the usage,
// while a file does not know the word at all.
TEST(CommandTable, ThePromptsWordsAreReadThereWithTheirUsage) {
    struct Case {
        const char* line;
        const char* error;
    };
    for (const Case& c : {Case{"record", "missing argument FILE (usage: record FILE|stop)"},
                          Case{"record a b", "extra words 'b' (usage: record FILE|stop)"},
                          Case{"exit now", "extra words 'now' (usage: exit)"}}) {
        SCOPED_TRACE(c.line);
        auto parsed = script::parseLine(c.line, 4, Scope::Prompt);
        ASSERT_FALSE(parsed.ok());
        EXPECT_EQ(parsed.error().what, c.error);
        // Without a scope the line is read as in a file. Searching backwards from 0 can match only
        // at the start, which makes this a prefix test.
        EXPECT_EQ(script::parseLine(c.line, 4).error().what.rfind("unknown command '", 0), 0u) << "in a file";
    }
    auto stop = script::parseLine("record stop", 1, Scope::Prompt);
    ASSERT_TRUE(stop.ok());
    // The bare word stop gives a Record without a file, equal to a default one; quotes are what
    // make the same word a file name.
    EXPECT_TRUE(std::get<script::Record>(stop.value()->action) == script::Record{});
    auto named = script::parseLine("record \"stop\"", 1, Scope::Prompt);
    ASSERT_TRUE(named.ok());
    EXPECT_TRUE(std::get<script::Record>(named.value()->action) == script::Record{"stop"}) << "a file named stop";
}

TEST(CommandTable, AFileKnowsNoneOfThePromptsWords) {
    EXPECT_EQ(script::helpText(std::nullopt, Scope::File).find("quit"), std::string::npos);
    EXPECT_THAT(script::commandWords(Scope::File), ::testing::Not(::testing::Contains("quit")));
    EXPECT_THAT(script::commandWords(Scope::Prompt), ::testing::Contains("exit"));
}

TEST(CommandTable, TheFormsOfOneCommandShareTheirUsageInMessages) {
    // Two entries, one reading: the clock's error names both forms.
    EXPECT_EQ(script::usageOf("device clock"), "device clock YYYY-MM-DD HH:MM:SS or device clock +SECONDS|-SECONDS");
    for (const CommandEntry& e : commandTable()) {
        SCOPED_TRACE(std::string(e.path));
        // Looks in table order for the first entry with this path, at the latest e itself. Only
        // that one must have a reader, so a later form may go without.
        const CommandEntry* first = nullptr;
        for (const CommandEntry& other : commandTable())
            if (other.path == e.path) {
                first = &other;
                break;
            }
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->read || first->readExpectation) << "the first form of a command reads its arguments";
    }
}

}  // namespace
}  // namespace script
