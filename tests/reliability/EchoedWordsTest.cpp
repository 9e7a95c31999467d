/*
 * Feeds lines holding a word of five million letters to the real program, both from a scenario
 * file and at the prompt, and checks that the messages stay short. The word is put in different
 * places of a line, as a command, a name, a key or a quoted text, since each may end up in a
 * message of its own. Both output streams are judged together, so it does not matter where the
 * program prints.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/common/TemporaryFolder.h"
#include "tests/reliability/CampaignProgram.h"

// A scenario's words come back in its messages; a word of megabytes must not.
namespace reliability {
namespace {

struct LongWordLine {
    const char* name;
    std::string before, after;  // the line is before + the word + after
};

void PrintTo(const LongWordLine& line, std::ostream* out) { *out << line.name; }

class EchoedWords : public testing::TestWithParam<LongWordLine> {};

TEST_P(EchoedWords, AWordOfMegabytesIsCutToItsStartAndItsLength) {
    constexpr std::size_t kWord = 5'000'000;
    std::string error;
    auto folder = app::TemporaryFolder::create(error);
    ASSERT_TRUE(folder) << error;
    const std::string file = (folder->path() / "long.scn").string();
    writeBytes(file, "start\n" + GetParam().before + std::string(kWord, 'A') + GetParam().after + "\n");

    for (const bool atThePrompt : {false, true}) {
        SCOPED_TRACE(atThePrompt ? "play" : "run");
        const ProgramRun run = atThePrompt
                                   ? runCampaign({"play", "--profile", (folder->path() / "p.db").string()},
                                                 GetParam().before + std::string(kWord, 'A') + GetParam().after + "\n")
                                   : runCampaign({"run", file});
        EXPECT_NE(run.status, 0);
        const std::string said = run.out + run.err;
        // The bound leaves room for the screens that play prints besides the message.
        EXPECT_LT(said.size(), 16'000u) << said.substr(0, 2000);
        // Up to 99 letters in a row may be shown as the start of the word.
        EXPECT_EQ(said.find(std::string(100, 'A')), std::string::npos) << said.substr(0, 2000);
        // Where the word is shown, its start is, with its length (the quotes counted).
        if (said.find(std::string(50, 'A')) != std::string::npos) {
            // The open end of the number matches lengths from 5000000 to 5000009. A bare key gives
            // 5000000, a quoted word 5000002, and the text with spaces 5000008: six more
            // characters and two quotes. Messages that do not show the word are not held to this.
            EXPECT_NE(said.find("... (500000"), std::string::npos) << said.substr(0, 2000);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, EchoedWords,
    testing::Values(LongWordLine{"AnUnknownCommand", "", ""}, LongWordLine{"ASceneName", "load ", ""},
                    LongWordLine{"AQuotedLogText", "expect log \"", "\""},
                    LongWordLine{"AHandlerName", "press MainMenuManager.", ""},
                    LongWordLine{"AProfileKey", "expect profile ", " = 3"},
                    LongWordLine{"AWordInQuotesWithSpaces", "expect log \"a b ", " c\""}),
    [](const testing::TestParamInfo<LongWordLine>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reliability
