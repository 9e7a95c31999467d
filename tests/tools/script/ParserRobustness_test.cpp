/*
 * Feeds the scenario parser random bytes, damaged commands and very long inputs, and checks that
 * it never throws and that the errors it reports are well formed. The tests pass their text
 * through one helper, which accepts either outcome and inspects only the error. A last test makes
 * sure that a very long line is still parsed correctly and in full.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "tools/script/ScenarioParser.h"
#include "tools/inspect/Utf8.h"

namespace script {
namespace {

// Counts the empty line after a final newline too: "" has 1 line and "start\n" has 2. This is the
// upper bound for an error's line number.
std::size_t countLines(std::string_view text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1; }

// An error must name a line of the input and read as one line of printable UTF-8.
void expectWellFormedError(const inspect::ParseError& error, std::string_view text) {
    EXPECT_GE(error.line, 1U);
    EXPECT_LE(error.line, countLines(text));
    EXPECT_FALSE(error.what.empty());
    // The position advances only by the length of the sequence found, so the check for a zero
    // length must stop the loop; without it the loop would stay on the same byte forever. ASSERT
    // leaves only this helper, not the calling test.
    for (std::size_t pos = 0; pos < error.what.size();) {
        const auto byte = static_cast<unsigned char>(error.what[pos]);
        ASSERT_FALSE(byte < 0x20U || byte == 0x7FU) << "control byte in: " << error.what;
        const std::size_t length = inspect::utf8SequenceLength(error.what, pos);
        ASSERT_GT(length, 0U) << "broken UTF-8 in message";
        pos += length;
    }
}

void parseAnything(const std::string& text) {
    inspect::ParseResult<std::vector<Command>> parsed = parseScenario(text, "fuzz.scn");
    // Success needs no check here, since some random or damaged texts are valid scripts.
    if (!parsed.ok()) {
        expectWellFormedError(parsed.error(), text);
    }
}

TEST(ParserRobustness, SurvivesRandomBytes) {
    // A fixed seed repeats the same inputs on each run, so that a failure can be reproduced.
    std::mt19937 random(20240611U);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 200);
    for (int round = 0; round < 3000; ++round) {
        std::string text(static_cast<std::size_t>(length(random)), '\0');
        for (char& c : text) {
            c = static_cast<char>(byte(random));
        }
        EXPECT_NO_THROW(parseAnything(text));
    }
}

// Random bytes rarely get past the first word; mutated real lines reach every parser.
TEST(ParserRobustness, SurvivesMutatedCommands) {
    const std::vector<std::string> seeds = {
        "profile set CASH 2200",
        "profile set-text K \"v\"",
        "device clock 2024-02-29 23:59:58",
        "device clock +3600",
        "host channel \"{\\\"a\\\":1}\"",
        "set LevelSelectionManager.levels[4]/StarFilled-2 \"1 2 3\"",
        "wait until fps hp <= 50 within 3",
        "call A@obj.op 1 \"x\" y",
        "fps shoot head 40 at 3 explosion",
        "expect fps weapon MP5 max-ammo >= 120",
        "expect shared \"a\" \"b\" \"c\"",
        "expect value Type@o.f[2] != -1.5",
        "expect not-sent ADShowAlert \"\"",
        "help fps",
    };
    static constexpr char kAlphabet[] = " \t\"\\#@./[]0123456789-+=!<>abcXYZ\xC3\xA9\xFF\x00\r";
    // The alphabet holds a zero byte, so its length is passed explicitly; the usual constructor
    // would stop there and lose the carriage return after it. The minus 1 drops the literal's own
    // terminator.
    const std::string alphabet(kAlphabet, sizeof kAlphabet - 1);
    std::mt19937 random(7U);
    for (int round = 0; round < 20000; ++round) {
        std::string line = seeds[random() % seeds.size()];
        const int edits = 1 + static_cast<int>(random() % 4);
        // One to four edits keep most of a seed intact. The empty check protects the modulo below,
        // which cannot divide by a size of zero.
        for (int e = 0; e < edits && !line.empty(); ++e) {
            const std::size_t pos = random() % line.size();
            switch (random() % 3) {
                case 0:
                    line[pos] = alphabet[random() % alphabet.size()];
                    break;
                case 1:
                    line.insert(pos, 1, alphabet[random() % alphabet.size()]);
                    break;
                default:
                    line.erase(pos, 1);
                    break;
            }
        }
        EXPECT_NO_THROW(parseAnything(line));
    }
}

TEST(ParserRobustness, SurvivesHugeInputs) {
    EXPECT_NO_THROW(parseAnything("frames " + std::string(100000, '9')));
    EXPECT_NO_THROW(parseAnything("wait " + std::string(5000, '9') + "." + std::string(5000, '9')));
    EXPECT_NO_THROW(parseAnything("wait 0." + std::string(5000, '0') + "1"));
    EXPECT_NO_THROW(parseAnything("expect text A.b \"" + std::string(1 << 20, 'x') + "\""));
    EXPECT_NO_THROW(parseAnything("random next" + std::string(1 << 16, ' ') + "1"));
    EXPECT_NO_THROW(parseAnything(std::string(100000, '\n') + "bogus"));
    EXPECT_NO_THROW(parseAnything("show A" + std::string(50000, '/') + "B"));
}

TEST(ParserRobustness, LongLinesStillParse) {
    const std::string text(1 << 20, 'y');
    inspect::ParseResult<std::vector<Command>> parsed = parseScenario("expect log \"" + text + "\"\n", "big.scn");
    ASSERT_TRUE(parsed.ok());
    // Comparing all 1048576 characters shows that a long text is neither refused nor cut short.
    EXPECT_EQ(std::get<expect::Log>(std::get<Expect>(parsed.value()[0].action).expectation).line, text);
}

}  // namespace
}  // namespace script
