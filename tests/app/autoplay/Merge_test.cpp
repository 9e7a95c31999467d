// A merge takes how the runs were played from the shards, and refuses shards it cannot trust.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayCommand.h"
#include "tests/app/autoplay/AutoplayFixture.h"

namespace {

namespace fs = std::filesystem;
using autoplay::AutoplayOptions;
using namespace autoplay_test;

// The stream is a temporary, so the file is flushed and closed by the end of the statement and the
// next command reads it whole. Earlier contents are replaced.
void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Settings shared by the shards and by the undivided run they are compared with; a difference here
// would make the reports differ. The tuning file has to be written before these options are used,
// which playShards does.
AutoplayOptions played(const Folder& f, const std::string& report) {
    AutoplayOptions o;
    o.lastMission = 3;
    o.quiet = true;
    o.runs = 3;
    o.player = "average";
    o.tuningPath = f / "rich.json";
    o.reportFolder = f / report;
    return o;
}

// Two shards of three runs of the average player on a tuning of their own.
void playShards(const Folder& f) {
    writeText(f / "rich.json", R"({"economy": {"start": {"cash": 5000}}})");
    // Shards are numbered from 1, so these are 1 of 2 and 2 of 2, both given the full count of
    // three runs.
    for (std::int32_t i = 1; i <= 2; ++i) {
        AutoplayOptions shard = played(f, "shard" + std::to_string(i));
        shard.shard = i;
        shard.shards = 2;
        // ASSERT_EQ returns without a value, so this helper has to stay void.
        ASSERT_EQ(autoplayInto(shard), 0);
    }
}

// Leaves runs, player and tuning at their defaults, so whatever the merged report says of them has
// to come from the shard folders.
AutoplayOptions mergeOf(const Folder& f, const std::string& a, const std::string& b, const std::string& report) {
    AutoplayOptions merge;
    merge.quiet = true;
    merge.reportFolder = f / report;
    merge.mergeFolders = {f / a, f / b};
    return merge;
}

// Changes the first match and returns the text as it was when there is none. A case whose pattern
// no longer occurs in meta.txt would therefore spoil nothing and fail on the expected status.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(Merge, TheReportIsLabelledAsTheShardsWerePlayedNotAsTheMergeIsAsked) {
    Folder f;
    playShards(f);
    // The same three runs played undivided, in the same folder and so on the same rich.json, are
    // the measure for the merge.
    AutoplayOptions one = played(f, "one");
    ASSERT_EQ(autoplayInto(one), 0);
    // Neither the player nor the tuning given: the shards say both.
    std::string printed;
    ASSERT_EQ(autoplayInto(mergeOf(f, "shard1", "shard2", "merged"), &printed), 0) << printed;
    const std::string html = readFile(f / "merged/report.html");
    EXPECT_NE(html.find("player <b>average</b>"), std::string::npos);
    EXPECT_NE(html.find("rich.json"), std::string::npos);
    // The line with the date is the one difference allowed; the CSV files below must match byte
    // for byte.
    EXPECT_EQ(withoutDateLine(html), withoutDateLine(readFile(f / "one/report.html")));
    for (const char* file : {"runs.csv", "missions.csv", "summary.csv"})
        EXPECT_EQ(readFile(f / "one" / file), readFile(f / "merged" / file)) << file;
}

TEST(Merge, ShardsThatCannotBeTrustedAreRefusedWithTheReason) {
    Folder f;
    playShards(f);
    struct Case {
        const char* name;
        // Edits the copies of both shards in place. Cases that change both alike keep the shards
        // in agreement, so the refusal has to come from the value itself and not from a mismatch
        // between them.
        std::function<void(const fs::path& shard1, const fs::path& shard2)> spoil;
        const char* says;
    };
    const Case cases[] = {
        {"no meta.txt", [](const fs::path& a, const fs::path&) { fs::remove(a / "shard/meta.txt"); }, "has no meta.txt"},
        {"runs not a number",
         [](const fs::path& a, const fs::path& b) {
             for (const fs::path& s : {a, b}) writeText(s / "shard/meta.txt", replaced(readFile(s / "shard/meta.txt"), "runs=3", "runs=x3"));
         },
         "\"runs=x3\" does not read"},
        {"runs past any count",
         [](const fs::path& a, const fs::path& b) {
             // The number is 2^64 - 3: all digits, but too large for a signed 64-bit count, so it
             // tests the range where the case above tests the format.
             for (const fs::path& s : {a, b})
                 writeText(s / "shard/meta.txt", replaced(readFile(s / "shard/meta.txt"), "runs=3", "runs=18446744073709551613"));
         },
         "does not read"},
        {"another seed's label",
         [](const fs::path& a, const fs::path& b) {
             // The label changes in both meta.txt files while the task files keep the seed they
             // were played with, so the two no longer agree.
             for (const fs::path& s : {a, b}) writeText(s / "shard/meta.txt", replaced(readFile(s / "shard/meta.txt"), "seed=1", "seed=9"));
         },
         "is not the run its shard's meta.txt names"},
        {"a left-over partial file",
         [](const fs::path& a, const fs::path&) { fs::copy_file(a / "shard/task-000001.txt", a / "shard/task-000003.txt.partial"); },
         "is no task file of a shard"},
        {"a task cut at a line's end",
         [](const fs::path& a, const fs::path&) {
             const std::string text = readFile(a / "shard/task-000001.txt");
             // The search starts at size - 2 to step over the final newline and find the one
             // before the last line. With "a\nb\n" it starts at 2, finds 1 and keeps "a\n". The
             // text still ends in a newline, so the cut cannot be told from a broken last line.
             writeText(a / "shard/task-000001.txt", text.substr(0, text.rfind('\n', text.size() - 2) + 1));
         },
         "not a whole run"},
        {"one shard on another tuning",
         [](const fs::path& a, const fs::path&) {
             // Shard 2 still names rich.json, so here it is the disagreement that must be caught.
             writeText(a / "shard/meta.txt", replaced(readFile(a / "shard/meta.txt"), "variant=rich.json", "variant=poor.json"));
         },
         "other options or tunings"},
        {"a tuning's values not its hash",
         [](const fs::path& a, const fs::path& b) {
             // The replacement is well-formed JSON and the same in both shards, which leaves the
             // hash as the thing that gives it away.
             for (const fs::path& s : {a, b}) writeText(s / "shard/variant-1.json", R"({"economy": {"start": {"cash": 1}}})");
         },
         "holds no tuning of hash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string a = std::string(c.name) + "-1", b = std::string(c.name) + "-2";
        // Each case spoils copies under its own name, so the shards are played once and no damage
        // carries over to the next case.
        fs::copy(f / "shard1", f / a, fs::copy_options::recursive);
        fs::copy(f / "shard2", f / b, fs::copy_options::recursive);
        c.spoil(f / a, f / b);
        std::string printed;
        EXPECT_EQ(autoplayInto(mergeOf(f, a, b, std::string(c.name) + "-report"), &printed), 2);
        EXPECT_NE(printed.find(c.says), std::string::npos) << printed;
        // A refused merge must also leave no report behind that could be taken for a result.
        EXPECT_FALSE(fs::exists(f / (std::string(c.name) + "-report/report.html")));
    }
}

}  // namespace
