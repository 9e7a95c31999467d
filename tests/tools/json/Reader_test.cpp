/*
 * Exercises the JSON reader at its limits, and the messages it gives there. json::parse returns a
 * whole document, json::visit hands values to a callback one by one, json::readFile loads a file
 * up to a byte limit, and the echo helpers shorten values for display. A callback returns an empty
 * string to go on or a message to stop, and that message comes back with the source and path in
 * front. Refused input must give the same error through parse and through visit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/json/Echo.h"
#include "tools/json/ReadFile.h"
#include "tools/json/Reader.h"

namespace {

namespace fs = std::filesystem;

std::string repeated(const std::string& piece, std::size_t times) {
    std::string s;
    s.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) s += piece;
    return s;
}

std::string nestedArrays(std::size_t depth) { return repeated("[", depth) + repeated("]", depth); }
// Each level takes 6 bytes, so 100,000 levels make 600,001, which is below the default limit of
// 1,048,576. The document is therefore refused for its depth and not for its size.
std::string nestedObjects(std::size_t depth) { return repeated("{\"a\":", depth) + "1" + repeated("}", depth); }

// Every message names the source and stays short, whatever the input's size.
constexpr std::size_t kMostMessageBytes = 400;

TEST(JsonReader, HostileDocumentsAreRefusedWithTheSourceThePathAndABoundedMessage) {
    // The texts come from functions so that a large one, up to 50 MB, exists only while its own
    // case runs. The error is a part to search for, which lets one document appear twice, once for
    // its path and once for the reason. Columns count from 1: the opening of the unterminated
    // string is 7 bytes, 900,000 follow, and the error is at the next column, 900008. The key of
    // 65 escapes is 65 bytes once read but 390 characters as written, and the message gives its
    // length instead.
    const struct {
        const char* name;
        std::function<std::string()> text;
        const char* error;
    } cases[] = {
        {"100,000 nested arrays", [] { return nestedArrays(100000); }, "t.json: [0][0][0]"},
        {"100,000 nested arrays deep", [] { return nestedArrays(100000); }, "nested deeper than 64 arrays and objects"},
        {"100,000 nested objects", [] { return nestedObjects(100000); }, "t.json: a.a.a.a"},
        {"100,000 nested objects deep", [] { return nestedObjects(100000); }, "nested deeper than 64"},
        {"a number beyond a double", [] { return std::string(R"({"missions": {"2": {"cash_reward": 1e400}}})"); },
         "t.json: missions.2.cash_reward: the number 1e400 is beyond what a number may be"},
        {"a negative one", [] { return std::string(R"({"a": [1, -1e999]})"); }, "t.json: a[1]: the number -1e999"},
        {"a duplicate key", [] { return std::string(R"({"a": {"b": 1, "c": 2, "b": 3}})"); },
         "t.json: a.b: given twice in its object (a duplicate key)"},
        {"a duplicate key in an array's object", [] { return std::string(R"({"a": [{"x": 1, "x": 1}]})"); },
         "t.json: a[0].x: given twice"},
        {"50 MB of string", [] { return "\"" + std::string(50u << 20, 'x') + "\""; }, "t.json: larger than 1048576 bytes"},
        {"an unterminated string of 900 KB", [] { return "{\"a\": \"" + std::string(900000, 'x'); },
         "t.json: a: not JSON: parse error at line 1, column 900008"},
        {"a number of 900,000 digits", [] { return "[" + std::string(900000, '1') + "]"; },
         "t.json: [0]: the number 111111"},
        {"a literal cut short", [] { return std::string("[true, nul]"); }, "t.json: [1]: not JSON: parse error at line 1, column 11"},
        {"a key of 900 KB", [] { return "{\"" + std::string(900000, 'k') + "\": 1e400}"; }, "(a path of 900000 bytes)"},
        {"a key with a line break", [] { return std::string(R"({"a\nb\u0007": 1e400})"); },
         R"(t.json: a\nb\u0007: the number 1e400)"},
        {"a short key of escapes", [] { return "{\"" + repeated("\\u007f", 65) + "\": 1e400}"; }, "(a path of 65 bytes)"},
        {"a byte that is no UTF-8", [] { return std::string("{\"\xff\": 1}"); }, R"(last read: '"\xff')"},
        {"text after the document", [] { return std::string("{} {}"); }, "t.json: not JSON: parse error at line 1, column 4"},
        {"nothing", [] { return std::string(); }, "t.json: not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = c.text();
        const json::Document d = json::parse(text, "t.json");
        EXPECT_FALSE(d.value);
        EXPECT_NE(d.error.find(c.error), std::string::npos) << d.error;
        EXPECT_LE(d.error.size(), kMostMessageBytes) << d.error;
        // Line breaks from the input, such as the one in the key "a\nb", have to arrive escaped,
        // so that an error stays on one line.
        EXPECT_EQ(d.error.find('\n'), std::string::npos) << d.error;
        // The same refusal when the values are handed over one by one.
        const std::string visited = json::visit(text, "t.json", [](const std::string&, const json::Value&) { return ""; });
        EXPECT_EQ(visited, d.error);
    }
}

TEST(JsonReader, TheDepthAndSizeLimitsHoldExactlyAtTheirValues) {
    json::Limits limits;
    limits.maxDepth = 5;
    limits.maxBytes = 10;
    EXPECT_TRUE(json::parse(nestedArrays(5), "", limits).value);
    EXPECT_FALSE(json::parse(nestedArrays(6), "", limits).value);
    // This text is exactly 10 bytes and passes; the next has one digit more, 11 bytes, and is
    // refused. With an empty source the message starts straight with the reason.
    EXPECT_TRUE(json::parse("[1,2,3,44]", "", limits).value);
    EXPECT_EQ(json::parse("[1,2,3,444]", "", limits).error, "larger than 10 bytes, more than it may be");
}

TEST(JsonReader, ValuesAreHandedOverInDocumentOrderWithTheirPaths) {
    // An object with members is entered and its members are handed over, so "a" itself is not
    // seen. An array is handed over whole, even with an object inside, and so is an empty object.
    // The empty key under "a" gives the path "a." with nothing after the dot.
    const std::string text = R"({"a": {"b": 1, "c": [1, {"d": 2}], "": null}, "e": {}, "f": "x"})";
    std::vector<std::pair<std::string, std::string>> seen;
    const std::string error = json::visit(text, "", [&](const std::string& path, const json::Value& v) {
        seen.emplace_back(path, v.dump());
        return "";
    });
    EXPECT_EQ(error, "");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"a.b", "1"}, {"a.c", R"([1,{"d":2}])"}, {"a.", "null"}, {"e", "{}"}, {"f", "\"x\""}};
    EXPECT_EQ(seen, expected);
    const json::Document d = json::parse(text, "");
    ASSERT_TRUE(d.value) << d.error;
    EXPECT_EQ(d.value->dump(), R"({"a":{"b":1,"c":[1,{"d":2}],"":null},"e":{},"f":"x"})");
    // A top that is no object is handed over at the empty path.
    seen.clear();
    EXPECT_EQ(json::visit("[1, 2]", "", [&](const std::string& path, const json::Value& v) {
        seen.emplace_back(path, v.dump());
        return "";
    }), "");
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{{"", "[1,2]"}}));
}

TEST(JsonReader, TheFirstRefusedValueEndsTheReadingOfManyKeys) {
    std::string text = "{";
    for (int i = 0; i < 100000; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    // Repeating k0 at the very end leaves two errors to find: the callback's refusal at the first
    // key and the duplicate at the last. The visit must report the first after a single call,
    // while parse, which has no callback, gets to the second.
    text += ",\"k0\":1}";
    json::Limits roomy;
    // The text is 1,088,898 bytes, a little over the default limit of 1,048,576, so without a
    // larger one it would be refused for its size.
    roomy.maxBytes = 16u << 20;
    int calls = 0;
    const std::string error = json::visit(text, "t.json", [&](const std::string& path, const json::Value&) {
        ++calls;
        return path == "k0" ? "no such key" : "";
    }, roomy);
    EXPECT_EQ(error, "t.json: k0: no such key");
    EXPECT_EQ(calls, 1);
    // Read whole, the 100,000 keys keep their order and the repeated one at the end is found.
    const json::Document d = json::parse(text, "t.json", roomy);
    EXPECT_EQ(d.error, "t.json: k0: given twice in its object (a duplicate key)");
    // Cuts off the repeated key together with the closing brace, which is why a brace is added
    // again below.
    text.resize(text.size() - std::string(",\"k0\":1}").size());
    const json::Document whole = json::parse(text + "}", "t.json", roomy);
    ASSERT_TRUE(whole.value) << whole.error;
    EXPECT_EQ(whole.value->size(), 100000u);
    EXPECT_EQ(whole.value->begin().key(), "k0");
    EXPECT_EQ((--whole.value->end()).key(), "k99999");
}

TEST(JsonReader, AFileIsReadToItsLimitAndNoFurther) {
    // The process id keeps two test runs at the same time from writing into one folder.
    const fs::path folder = fs::temp_directory_path() / ("json-reader-test-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    json::Limits limits;
    limits.maxBytes = 16;
    // The two files are 16 and 17 bytes, on either side of the limit. Each stream is a temporary
    // that closes at the end of its statement, so the content is written out before the file is
    // read.
    std::ofstream(folder / "at-limit.json") << "[1,2,3,4,5,6,77]";
    std::ofstream(folder / "past-limit.json") << "[1,2,3,4,5,6,777]";
    const struct {
        fs::path path;
        const char* error;
    } cases[] = {
        {folder / "at-limit.json", ""},
        {folder / "past-limit.json", "past-limit.json: larger than 16 bytes"},
        {"/dev/zero", "/dev/zero: larger than 16 bytes"},
        {folder, ": a folder, not a file"},
        {folder / "missing.json", "missing.json: cannot read it (No such file or directory)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        const json::FileText file = json::readFile(c.path, limits);
        // An empty expected error marks the one case that must succeed.
        if (*c.error == '\0') {
            ASSERT_TRUE(file.text) << file.error;
            EXPECT_EQ(*file.text, "[1,2,3,4,5,6,77]");
        } else {
            EXPECT_FALSE(file.text);
            EXPECT_NE(file.error.find(c.error), std::string::npos) << file.error;
        }
    }
    // An endless device under the default limit: refused after a mebibyte, not read on.
    const json::FileText zero = json::readFile("/dev/zero");
    EXPECT_EQ(zero.error, "/dev/zero: larger than 1048576 bytes, more than it may be");
    fs::remove_all(folder);
}

TEST(JsonEcho, LongValuesAreCutAtACharactersEdgeWithTheirLength) {
    // The limit counts the opening quote but not the ellipsis or the closing quote: with 8 bytes,
    // the quote and seven letters fit. In the next case the quote and six letters make 7 bytes and
    // "é" would make 9, so the cut is at 7. The length in brackets is that of the string itself,
    // without quotes, but for an array it is that of its JSON text, 13 bytes here.
    const struct {
        json::Value value;
        std::size_t bytes;
        std::string echo;
    } cases[] = {
        {json::Value(12), 8, "12"},
        {json::Value("short"), 8, "\"short\""},
        {json::Value(std::string(50u << 20, 'a')), 8, "\"aaaaaaa…\" (52428800 bytes)"},
        // "é" is two bytes: the cut backs off to its start rather than split it.
        {json::Value("aaaaaa\xc3\xa9zzzz"), 8, "\"aaaaaa…\" (12 bytes)"},
        {json::Value::array({1, 2, 3, 4, 5, 6}), 6, "[1,2,3… (13 bytes)"},
    };
    for (const auto& c : cases) EXPECT_EQ(json::echo(c.value, c.bytes), c.echo) << c.value.dump().substr(0, 20);
    // The last character takes bytes 3 to 5, so a cut at 4 would split it and falls back to 2.
    EXPECT_EQ(json::echoText("ab\xe4\xb8\xad", 4), "ab… (5 bytes)");
    // Control characters are written as JSON escapes. The byte c3 begins a character that is never
    // finished, so it is shown as \xc3.
    EXPECT_EQ(json::echoText("a\nb\x01\xc3", 48), "a\\nb\\u0001\\xc3");
}

}  // namespace
