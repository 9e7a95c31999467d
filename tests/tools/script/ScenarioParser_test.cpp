/*
 * Checks how a whole scenario text becomes a list of commands: which lines count, which line
 * number each command keeps, and how the first error is reported with its file. It also pins the
 * format of an error line. Finally it parses the shared example scripts, if their folder is
 * present.
 */
#include "tools/script/ScenarioParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace script {
namespace {

TEST(ScenarioParser, KeepsFileLineNumbersAcrossBlanksAndComments) {
    const std::string text =
        "# a scenario\n"
        "\n"
        "start\n"
        "   # indented comment\n"
        "wait 3.5  # comment after a command\n"
        "expect text A.b \"# kept\"\n";
    inspect::ParseResult<std::vector<Command>> parsed = parseScenario(text, "a.scn");
    ASSERT_TRUE(parsed.ok()) << inspect::formatError(parsed.error());
    const std::vector<Command>& commands = parsed.value();
    ASSERT_EQ(commands.size(), 3U);
    EXPECT_EQ(commands[0].line, 3U);
    EXPECT_TRUE(std::holds_alternative<Start>(commands[0].action));
    EXPECT_EQ(commands[1].line, 5U);
    EXPECT_DOUBLE_EQ(std::get<Wait>(commands[1].action).seconds, 3.5);
    EXPECT_EQ(commands[2].line, 6U);
    const auto& text3 = std::get<expect::Text>(std::get<Expect>(commands[2].action).expectation);
    EXPECT_EQ(text3.text, "# kept");
}

TEST(ScenarioParser, AcceptsCrLfAByteOrderMarkAndNoFinalNewline) {
    inspect::ParseResult<std::vector<Command>> parsed = parseScenario("\xEF\xBB\xBFstart\r\nframes 2\r\n\r\nframes 3", "w.scn");
    ASSERT_TRUE(parsed.ok()) << inspect::formatError(parsed.error());
    ASSERT_EQ(parsed.value().size(), 3U);
    EXPECT_EQ(std::get<Frames>(parsed.value()[1].action).count, 2);
    EXPECT_EQ(parsed.value()[2].line, 4U);
    EXPECT_EQ(std::get<Frames>(parsed.value()[2].action).count, 3);
}

TEST(ScenarioParser, StopsAtTheFirstErrorWithFileAndLine) {
    inspect::ParseResult<std::vector<Command>> parsed = parseScenario("start\nframes 1\nfps dance\nbogus\n", "tests/x.scn");
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.error().line, 3U);
    EXPECT_EQ(parsed.error().file, "tests/x.scn");
    EXPECT_EQ(inspect::formatError(parsed.error()),
              "tests/x.scn:3: error: unknown fps action 'dance' (expected kill, shoot, hurt, zoom, select, aim, look, walk, fire, "
              "grenade or attacks)");
}

TEST(ScenarioParser, EmptyFileHasNoCommands) {
    // A lone byte order mark counts as an empty file too, not as an unknown command.
    for (std::string_view text : {"", "\n\n", "# nothing\n", "\xEF\xBB\xBF"}) {
        inspect::ParseResult<std::vector<Command>> parsed = parseScenario(text, "e.scn");
        ASSERT_TRUE(parsed.ok());
        EXPECT_TRUE(parsed.value().empty());
    }
}

TEST(ScenarioParser, ErrorLineFormat) {
    EXPECT_EQ(inspect::formatError("dir/f.scn", 12, "unknown command 'x'"), "dir/f.scn:12: error: unknown command 'x'");
    // The file name passed in wins over the one stored in the error, so "ignored.scn" must not
    // appear.
    EXPECT_EQ(inspect::formatError("f.scn", inspect::ParseError{4, "bad number 'x'", "ignored.scn"}), "f.scn:4: error: bad number 'x'");
}

// The shared examples must parse as they stand.
TEST(ScenarioParser, SharedExamplesParse) {
    // The checkout sits beside the shared folder: tests/app/scenario/ -> ../../../../shared/examples.
    const std::filesystem::path examples =
        std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / ".." / "shared" / "examples";
    std::error_code error;
    // The overload with an error code returns false for a missing folder instead of throwing, so a
    // checkout without the examples skips the test and does not fail it.
    if (!std::filesystem::is_directory(examples, error)) {
        GTEST_SKIP() << "no examples at " << examples;
    }
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(examples)) {
        if (entry.path().extension() != ".scn") {
            continue;
        }
        ++files;
        SCOPED_TRACE(entry.path().string());
        // Binary mode hands the parser the file's exact bytes, with carriage returns left in on
        // every platform.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        inspect::ParseResult<std::vector<Command>> parsed = parseScenario(text.str(), entry.path().string());
        ASSERT_TRUE(parsed.ok()) << inspect::formatError(parsed.error());
        EXPECT_FALSE(parsed.value().empty());
    }
    // Without this, a folder that holds no .scn file would pass without testing anything.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace script
