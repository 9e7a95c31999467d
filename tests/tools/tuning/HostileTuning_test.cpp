/*
 * Feeds the tuning code broken or oversized JSON and checks that it is turned down with a short,
 * precise message. The first test goes through files: it writes each case to a temporary folder,
 * reads it with readPlayableTuning and ends with /dev/zero. The second hands values straight to
 * setTuningKey and also has a branch for values that must be accepted. Both walk a table whose
 * error texts are fragments to look for, so the wording around them may change.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tools/tuning/Tuning.h"

namespace {

namespace fs = std::filesystem;

std::string repeated(const std::string& piece, std::size_t times) {
    std::string s;
    s.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) s += piece;
    return s;
}

// What `autoplay`, `run` and `play` read with --tuning: each hostile file refused at once with its
// name, the key's path and a short line.
TEST(HostileTuning, EachIsRefusedWithTheFileAndTheKeyInOneShortLine) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("hostile-tuning-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string unknownKeys = "{";
    // Builds {"k0":0,"k1":0,...}, roughly 870,000 bytes: under the limit of 1048576, so the
    // refusal has to come from the first key and not from the size.
    for (int i = 0; i < 80000; ++i) unknownKeys += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    unknownKeys += "}";
    const struct {
        const char* name;
        // A function rather than a string, so that the 50 MiB text exists only while its own case
        // is written.
        std::function<std::string()> text;
        const char* error;
    } cases[] = {
        {"arrays", [] { return "{\"missions\":" + repeated("[", 100000) + repeated("]", 100000) + "}"; },
         ": missions[0][0]"},
        {"objects", [] { return repeated("{\"m\":", 100000) + "1" + repeated("}", 100000); },
         ": m.m.m.m"},
        {"string", [] { return "{\"missions\": \"" + std::string(50u << 20, 'x') + "\"}"; },
         "string.json: larger than 1048576 bytes"},
        {"long-value", [] { return "{\"missions\": {\"2\": {\"cash_reward\": \"" + std::string(500000, 'x') + "\"}}}"; },
         "long-value.json: missions.2.cash_reward: expected a whole number, not \"xxxx"},
        {"overflow", [] { return std::string(R"({"missions": {"2": {"cash_reward": 1e400}}})"); },
         "overflow.json: missions.2.cash_reward: the number 1e400"},
        {"duplicate", [] { return std::string(R"({"economy": {"energy_per_mission": 7, "energy_per_mission": 9}})"); },
         "duplicate.json: economy.energy_per_mission: given twice"},
        {"unknown-keys", [&] { return unknownKeys; }, "unknown-keys.json: k0: no such key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder / (std::string(c.name) + ".json");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is read.
        std::ofstream(file, std::ios::binary) << c.text();
        const tuning::TuningRead read = tuning::readPlayableTuning(file);
        EXPECT_FALSE(read.tuning);
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error.substr(0, 400);
        EXPECT_NE(read.error.find(file.string()), std::string::npos) << read.error.substr(0, 400);
        // The path's length is added to the 400 because the temporary folder differs between
        // machines.
        EXPECT_LE(read.error.size(), 400u + file.string().size());
        EXPECT_EQ(read.error.find('\n'), std::string::npos);
    }
    fs::remove_all(folder);
    // /dev/zero has no end, so a reader that waited for the end of the file would hang here.
    const tuning::TuningRead zero = tuning::readPlayableTuning("/dev/zero");
    EXPECT_EQ(zero.error, "the tuning file /dev/zero: larger than 1048576 bytes, more than it may be");
}

// A value given on the command line (a sweep's): JSON, or a bare word taken as a text; JSON that
// a rule refuses is an error of its own, not a text.
TEST(HostileTuning, ASweptValueBeyondTheLimitsIsRefusedAsSuch) {
    const struct {
        const char* key;
        std::string value;
        const char* error;
    } cases[] = {
        {"missions.3.cash_reward", "1e400", "missions.3.cash_reward: the number 1e400 is beyond what a number may be"},
        {"missions.3.cash_reward", repeated("[", 100000) + repeated("]", 100000), "missions.3.cash_reward: [0][0]"},
        {"missions.3.cash_reward", "{\"a\": 1, \"a\": 2}", "missions.3.cash_reward: a: given twice"},
        {"missions.3.cash_reward", "300 cash", "missions.3.cash_reward: expected a whole number, not \"300 cash\""},
        {"economy.daily.day_1", "500 cash", ""},
        {"missions.3.cash_reward", "250", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.substr(0, 40));
        // Fresh defaults for each case, so a value accepted earlier cannot affect a later one.
        tuning::Tuning t = tuning::Tuning::defaults();
        const std::string error = tuning::setTuningKey(t, c.key, c.value);
        if (*c.error == '\0') {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error.substr(0, 400);
            EXPECT_LE(error.size(), 400u);
        }
    }
}

}  // namespace
