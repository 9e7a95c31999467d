#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/autoplay/AutoplayCommand.h"
#include "tests/app/autoplay/AutoplayFixture.h"
#include "tools/autoplay/CampaignPlayer.h"
#include "tools/autoplay/MissionsCsv.h"
#include "app/run/RunScenarios.h"
#include "app/common/TemporaryFolder.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"

namespace {

namespace fs = std::filesystem;
using autoplay::AutoplayOptions;

using namespace autoplay_test;

TEST(AutoplayRun, MissionsOneToThreeOnSeedOneEndWithThreeStarsEachAndTheirRewards) {
    AutoplayOptions options;
    options.firstMission = 1;
    options.lastMission = 3;
    options.strategy = "none";  // with day 1's daily reward the others buy an upgrade on the way
    options.player = "marksman";  // the deterministic baseline: never misses
    auto store = std::make_unique<platform::MemoryStore>();
    platform::MemoryStore* profile = store.get();
    autoplay::CampaignPlayer player(options, 1, std::move(store));
    const autoplay::RunResult run = player.play();
    ASSERT_TRUE(run.finished) << run.stuck;
    ASSERT_EQ(run.missions.size(), 3u);
    for (const auto& m : run.missions) {
        EXPECT_EQ(m.stars, 3) << "mission " << m.mission;
        EXPECT_EQ(m.attempts, 1) << "mission " << m.mission;
        EXPECT_EQ(m.day, 1) << "mission " << m.mission;
    }
    // The first-time reward and day 1's daily 200, then 150 + 170 + 150 cash and 5 + 7 + 10 gold, nothing bought.
    EXPECT_EQ(profile->getInt("CASH"), 200 + 200 + 150 + 170 + 150);
    EXPECT_EQ(profile->getInt("GOLD"), 20 + 5 + 7 + 10);
    // 80 and the free spin's 5 energy on this seed, less three starts of 5.
    EXPECT_EQ(profile->getInt("ENERGY"), 80 + 5 - 3 * 5);
    EXPECT_EQ(profile->getInt("BIGSTAR"), 9);
    EXPECT_EQ(profile->getInt("LEVEL-4"), 1);
    EXPECT_EQ(profile->getInt("LEVEL-4STAR"), 0);
    // The assault trial was taken at mission 2's briefing and its mission completed.
    EXPECT_EQ(profile->getInt("ASSUALTPROMOTION"), 3);
    EXPECT_EQ(profile->getText("PRIMARYEQUIPPEDWEAPON"), "MP5");
    // The enemies fired back: mission 1 was not won at full health.
    EXPECT_LT(run.missions[0].hitPointsLeft, 100);
}

TEST(AutoplayRun, AFullRunsCsvReadsBackWithItsColumnsAndThirtyRows) {
    Folder f;
    AutoplayOptions options;
    options.reportFolder = f / "out";
    options.quiet = true;
    ASSERT_EQ(autoplayInto(options), 0);
    auto rows = autoplay::MissionsCsv::read(readFile(f / "out/missions.csv"));
    ASSERT_TRUE(rows) << "the header is not the columns";
    ASSERT_EQ(rows->size(), 30u);
    const auto& columns = autoplay::MissionsCsv::columns();
    for (const char* name : {"mission", "attempts", "stars", "game_seconds", "head_shots", "hp_left", "cash_before",
                             "cash_after", "gold_before", "gold_after", "energy_before", "energy_after", "bought", "day"})
        EXPECT_NE(std::find(columns.begin(), columns.end(), name), columns.end()) << name;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        EXPECT_EQ((*rows)[i][3], std::to_string(i + 1));
        const int stars = std::stoi((*rows)[i][6]);
        EXPECT_TRUE(stars >= 1 && stars <= 3) << "mission " << i + 1;
        // Each mission starts with what the one before it ended with.
        if (i > 0) {
            EXPECT_EQ((*rows)[i][10], (*rows)[i - 1][11]) << "cash into mission " << i + 1;
        }
    }
    const std::string html = readFile(f / "out/report.html");
    EXPECT_NE(html.find("<svg"), std::string::npos);
    // Nothing to fetch: no scripts, no style sheets or pictures from elsewhere.
    EXPECT_EQ(html.find("https://"), std::string::npos);
    EXPECT_EQ(html.find("<script"), std::string::npos);
}

TEST(AutoplayRun, TheSameSeedAndOptionsGiveTheSameReportByteForByteButTheDate) {
    Folder f;
    AutoplayOptions options;
    options.quiet = true;
    options.runs = 2;
    options.seed = 7;
    options.reportFolder = f / "a";
    ASSERT_EQ(autoplayInto(options), 0);
    options.reportFolder = f / "b";
    options.jobs = 2;  // in processes of their own, the same runs come back
    ASSERT_EQ(autoplayInto(options), 0);
    const std::string csv = readFile(f / "a/missions.csv");
    EXPECT_EQ(csv, readFile(f / "b/missions.csv"));
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 61);
    EXPECT_EQ(withoutDateLine(readFile(f / "a/report.html")), withoutDateLine(readFile(f / "b/report.html")));
    const std::string summary = readFile(f / "a/summary.csv");
    EXPECT_EQ(summary, readFile(f / "b/summary.csv"));
    EXPECT_EQ(std::count(summary.begin(), summary.end(), '\n'), 31);
    EXPECT_EQ(summary.rfind("mission,runs,playing,completed,stopped_here,completed_share,completed_low,completed_high,attempts_median", 0),
              0u)
        << summary;
}

TEST(AutoplayRun, ARecordingReplaysToTheSameEndWithCampaignRun) {
    Folder f;
    AutoplayOptions options;
    options.quiet = true;
    options.firstMission = 1;
    options.lastMission = 4;
    options.recordPath = f / "run.scn";
    ASSERT_EQ(autoplayInto(options), 0);
    const std::string recording = readFile(f / "run.scn");
    // Attacks on from the start; the end state is checked by the recording's own expectations.
    EXPECT_NE(recording.find("\nfps attacks on\n"), std::string::npos);
    EXPECT_NE(recording.find("expect profile LEVEL-5 1"), std::string::npos);
    app::RunOptions run;
    run.files = {(f / "run.scn").string()};
    std::ostringstream out;
    EXPECT_EQ(app::runScenarios(run, out), 0) << out.str();
}

TEST(AutoplayRun, AStuckRunEndsWithStatusOneAndSaysWhy) {
    AutoplayOptions options;
    options.strategy = "none";
    options.noVideos = true;
    options.days = 1;
    std::string printed;
    EXPECT_EQ(autoplayInto(options, &printed), 1);
    EXPECT_NE(printed.find("got stuck at mission"), std::string::npos) << printed;
}

TEST(AutoplayRun, WrongOptionsAreAnErrorBeforeAnythingIsPlayed) {
    AutoplayOptions options;
    options.strategy = "greedy";
    EXPECT_EQ(autoplayInto(options), 2);
    AutoplayOptions missing;
    missing.profilePath = "/nonexistent/profile.db";
    EXPECT_EQ(autoplayInto(missing), 2);
    // A new profile has only mission 1 unlocked.
    // ... refused before any run plays, and no report is written for it.
    Folder f;
    AutoplayOptions locked;
    locked.quiet = true;
    locked.firstMission = 5;
    locked.lastMission = 6;
    locked.reportFolder = f / "report";
    std::string printed;
    EXPECT_EQ(autoplayInto(locked, &printed), 2);
    EXPECT_NE(printed.find("mission 5 is locked on a new profile"), std::string::npos) << printed;
    EXPECT_FALSE(std::filesystem::exists(f / "report"));
    for (const char* text : {"0-3", "4-2", "1-31", "x", "3-", "2-5x"}) {
        AutoplayOptions o;
        EXPECT_FALSE(autoplay::parseMissions(text, o)) << text;
    }
    AutoplayOptions o;
    ASSERT_TRUE(autoplay::parseMissions("7", o));
    EXPECT_EQ(o.firstMission, 7);
    EXPECT_EQ(o.lastMission, 7);
}

}  // namespace

namespace {

TEST(AutoplayRun, RunsOnAGivenProfileEachStartFromTheirOwnCopyAndLeaveItAsItIs) {
    Folder f;
    const fs::path profile = f / "given.db";
    {
        auto opened = platform::SqliteStore::open(profile);
        ASSERT_TRUE(opened.store) << opened.error;
        opened.store->setInt("LEVEL-4", 1);
        ASSERT_TRUE(opened.store->commit().ok);
    }
    const std::string before = readFile(profile);
    AutoplayOptions options;
    options.quiet = true;
    options.profilePath = profile;
    options.firstMission = 4;
    options.lastMission = 5;
    options.runs = 2;
    options.jobs = 2;
    options.reportFolder = f / "out";
    std::string printed;
    ASSERT_EQ(autoplayInto(options, &printed), 0) << printed;
    EXPECT_EQ(readFile(profile), before);
    auto rows = autoplay::MissionsCsv::read(readFile(f / "out/missions.csv"));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 4u);
    // Both runs began where the profile stood: mission 4, from the first-run wallet it set up.
    EXPECT_EQ((*rows)[0][3], "4");
    EXPECT_EQ((*rows)[2][3], "4");
    EXPECT_EQ((*rows)[0][10], (*rows)[2][10]);
}

}  // namespace

namespace {

// A game killed right after a save leaves what it committed in the profile's write-ahead log.
TEST(AutoplayRun, AGivenProfileIsTakenWithWhatAKilledGameCommittedLast) {
    Folder f;
    const fs::path profile = f / "killed.db";
    const pid_t child = ::fork();
    if (child == 0) {
        auto opened = platform::SqliteStore::open(profile);
        if (!opened.store) ::_exit(1);
        opened.store->setInt("LEVEL-4", 1);
        ::_exit(opened.store->commit().ok ? 0 : 1);  // no close: as if killed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(fs::exists(profile.string() + "-wal"));
    AutoplayOptions options;
    options.quiet = true;
    options.profilePath = profile;
    options.firstMission = options.lastMission = 4;
    std::string printed;
    EXPECT_EQ(autoplayInto(options, &printed), 0) << printed;
}

TEST(AutoplayRun, AProfileOpenInAnotherGameIsNotCopiedHalfSaved) {
    Folder f;
    const fs::path profile = f / "open.db";
    auto opened = platform::SqliteStore::open(profile);
    ASSERT_TRUE(opened.store) << opened.error;
    const pid_t child = ::fork();
    if (child == 0) {
        AutoplayOptions options;
        options.quiet = true;
        options.profilePath = profile;
        ::_exit(autoplayInto(options));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
