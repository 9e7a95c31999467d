/*
 * Checks how one script line is split into words: quoting, escapes, comments, columns, and the
 * exact message for each kind of broken line. The accepted lines go through a helper that reduces
 * tokens to text and quoting, while columns and errors are checked on the tokenizer's own result.
 * The line number passed in does not affect the splitting; it only has to come back in errors.
 */
#include "tools/script/Tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace script {
namespace {

// Leaves out the column, so the table below need not state it; RemembersColumns covers that part.
struct Word {
    std::string text;
    bool quoted;
};

// For lines that must be accepted. A rejected line is recorded as a failure and gives an empty
// list, so the caller's size check fails too if it expected words.
std::vector<Word> wordsOf(std::string_view line) {
    inspect::ParseResult<std::vector<inspect::Token>> tokens = tokenizeLine(line, 7);
    EXPECT_TRUE(tokens.ok()) << (tokens.ok() ? "" : tokens.error().what);
    std::vector<Word> words;
    if (tokens.ok()) {
        for (const inspect::Token& token : tokens.value()) {
            words.push_back({token.text, token.quoted});
        }
    }
    return words;
}

TEST(Tokenizer, SplitsWordsAndKeepsQuotingAndEscapes) {
    struct Case {
        std::string line;
        std::vector<Word> words;
    };
    // Quoting is kept beside the text because "5" and 5 have the same characters but are different
    // words. Outside quotes a # ends the line even in the middle of a word, so abc#def gives abc,
    // and backslashes there are plain characters. An \x escape needs two hex digits: \x4 before
    // the closing quote stays as written. A single carriage return at the end of the line is
    // dropped.
    const std::vector<Case> cases = {
        {"", {}},
        {"   \t  ", {}},
        {"# only a comment", {}},
        {"start", {{"start", false}}},
        {"  frames\t 3  ", {{"frames", false}, {"3", false}}},
        {"expect text A.b \"Mission 1\"", {{"expect", false}, {"text", false}, {"A.b", false}, {"Mission 1", true}}},
        {"set A.b \"\"", {{"set", false}, {"A.b", false}, {"", true}}},
        {"x \"5\" 5", {{"x", false}, {"5", true}, {"5", false}}},
        {R"(x "say \"hi\"")", {{"x", false}, {"say \"hi\"", true}}},
        {R"(x "a\\b")", {{"x", false}, {"a\\b", true}}},
        // \n, \t and \xHH are the printers' escapes too; any other backslash is itself (a
        // literal backslash-n is written \\n).
        {R"(x "line\nnext")", {{"x", false}, {"line\nnext", true}}},
        {R"(x "line\\nnext")", {{"x", false}, {"line\\nnext", true}}},
        {R"(x "\t\q\ ")", {{"x", false}, {"\t\\q\\ ", true}}},
        {R"(x "\x01\x7F\xe4\xb8\xad\x4" )", {{"x", false}, {"\x01\x7F\xE4\xB8\xAD\\x4", true}}},
        {R"(x a\nb)", {{"x", false}, {"a\\nb", false}}},
        {"x \"# not a comment\" # a comment", {{"x", false}, {"# not a comment", true}}},
        {"x abc#def", {{"x", false}, {"abc", false}}},
        {"x \"a\"#c", {{"x", false}, {"a", true}}},
        {"x \"tab\there\"", {{"x", false}, {"tab\there", true}}},
        {"x \"\xE4\xB8\xAD\xE6\x96\x87\" \xC3\xA9t\xC3\xA9", {{"x", false}, {"\xE4\xB8\xAD\xE6\x96\x87", true}, {"\xC3\xA9t\xC3\xA9", false}}},
        {"start\r", {{"start", false}}},
        {"x \"a\"\r", {{"x", false}, {"a", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::vector<Word> words = wordsOf(c.line);
        // Must stop the test on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(words.size(), c.words.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            EXPECT_EQ(words[i].text, c.words[i].text) << "word " << i;
            EXPECT_EQ(words[i].quoted, c.words[i].quoted) << "word " << i;
        }
    }
}

TEST(Tokenizer, RemembersColumns) {
    inspect::ParseResult<std::vector<inspect::Token>> tokens = tokenizeLine("  ab \"c d\" e", 1);
    ASSERT_TRUE(tokens.ok());
    ASSERT_EQ(tokens.value().size(), 3U);
    // Columns count from 1, and a quoted word starts at its opening quote: after two spaces ab is
    // at 3, the quote at 6 and e at 12.
    EXPECT_EQ(tokens.value()[0].column, 3U);
    EXPECT_EQ(tokens.value()[1].column, 6U);
    EXPECT_EQ(tokens.value()[2].column, 12U);
}

TEST(Tokenizer, RejectsBrokenWordsWithLineAndReason) {
    struct Case {
        std::string line;
        std::string what;
    };
    // The column names the character at fault, except that an unterminated quote names where it
    // was opened. In x "ab"cd the closing quote is at 6 and the error at 7, where a space was
    // needed. The line with a zero byte gives its length explicitly, or the string would end
    // before that byte. A carriage return is dropped only at the end of a line; inside one it is a
    // control character.
    const std::vector<Case> cases = {
        {"x \"open", "unterminated quote (opened at column 3)"},
        {R"(x "ends with escaped quote\")", "unterminated quote (opened at column 3)"},
        {"x ab\"cd\"", "quote inside a word at column 5 (quote the whole word)"},
        {"x \"ab\"cd", "missing space after the closing quote at column 7"},
        {std::string("x a\0b", 5), "control character \\x00 at column 4"},
        {"x \"a\x01\"", "control character \\x01 at column 5"},
        {"x \xFF", "invalid UTF-8 at column 3"},
        {"x \"\xC3\"", "invalid UTF-8 at column 4"},
        {"x \xC0\xAF", "invalid UTF-8 at column 3"},          // overlong '/'
        {"x \xED\xA0\x80", "invalid UTF-8 at column 3"},      // surrogate
        {"x \xF4\x90\x80\x80", "invalid UTF-8 at column 3"},  // beyond U+10FFFF
        {"x a\rb", "control character \\x0D at column 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        inspect::ParseResult<std::vector<inspect::Token>> tokens = tokenizeLine(c.line, 12);
        // The error is read next, and it exists only when tokenizing has failed.
        ASSERT_FALSE(tokens.ok());
        EXPECT_EQ(tokens.error().line, 12U);
        EXPECT_EQ(tokens.error().what, c.what);
    }
}

TEST(Tokenizer, IgnoresAnyBytesInAComment) {
    // The explicit length keeps the bytes after the zero. The bad UTF-8, the control characters
    // and the open quote would each be an error elsewhere on the line, so the checks must not look
    // past the #.
    const std::vector<Word> words = wordsOf(std::string("start # \xFF\x01\0 \"", 14));
    ASSERT_EQ(words.size(), 1U);
    EXPECT_EQ(words[0].text, "start");
}

}  // namespace
}  // namespace script
