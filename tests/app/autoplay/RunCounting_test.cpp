// Every run is counted, whatever ended it: finished, stuck or stopped by an error.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayCommand.h"
#include "tests/app/autoplay/AutoplayFixture.h"
#include "tools/autoplay/MissionsCsv.h"

namespace {

using autoplay::AutoplayOptions;
using namespace autoplay_test;

void writeText(const std::filesystem::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::size_t lines(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

// Weapons that do no harm against enemies that do none, and mission 1 longer than the player
// waits for a level: every run ends in the player's error "did not end in 20 minutes".
constexpr const char* kEndlessMission = R"({"missions": {"1": {"time_limit": 1300}},
  "weapons": {"MP5": {"damage_by_level": {"1": 0, "2": 0, "3": 0, "4": 0, "5": 0}},
              "AS50": {"damage_by_level": {"1": 0, "2": 0, "3": 0, "4": 0, "5": 0}}},
  "weapon_kinds": {"assault_rifle": {"ammo": 100000, "max_ammo": 100000, "fire_interval": 5.0}},
  "enemy_attack": {"damage_by_page": {"1": 0.0}}})";

TEST(RunCounting, RunsEndedByAnErrorAreRowsAndTheHeadlineAndStatusSaySo) {
    Folder f;
    writeText(f / "endless.json", kEndlessMission);
    for (int jobs : {1, 2}) {
        SCOPED_TRACE(jobs);
        AutoplayOptions o;
        o.quiet = true;
        o.lastMission = 1;
        o.runs = 2;
        o.jobs = jobs;
        o.tuningPath = f / "endless.json";
        o.reportFolder = f / ("report-" + std::to_string(jobs));
        std::string printed;
        EXPECT_EQ(autoplayInto(o, &printed), 2);
        EXPECT_NE(printed.find("0 of 2 runs finished missions 1-1 with the survival strategy, 2 errors"), std::string::npos)
            << printed;
        const std::string runs = readFile(*o.reportFolder / "runs.csv");
        EXPECT_EQ(lines(runs), 3u) << runs;
        EXPECT_NE(runs.find(",error,1,0,"), std::string::npos) << runs;
        EXPECT_NE(runs.find("\"the mission did not end in 20 minutes\""), std::string::npos) << runs;
        // The mission it stopped at has its row, marked not completed.
        const auto rows = autoplay::MissionsCsv::read(readFile(*o.reportFolder / "missions.csv"));
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), 2u);
        EXPECT_EQ(rows->front().back(), "0");
        const std::string html = readFile(*o.reportFolder / "report.html");
        EXPECT_NE(html.find("<b>0 of 2</b> finished, <b>2 errors</b>"), std::string::npos);
        EXPECT_NE(html.find("Every run ended in an error"), std::string::npos);
        EXPECT_EQ(html.find("<svg"), std::string::npos) << "an empty chart";
    }
}

// The stuck mission is counted in summary.csv with every run of the tuning; its attempts are
// those of the runs that failed it, not only of those that got past it.
TEST(RunCounting, TheSummaryCountsEveryRunAtTheMissionWhereRunsGotStuck) {
    Folder f;
    AutoplayOptions o;
    o.quiet = true;
    o.strategy = "none";
    o.player = "novice";
    o.lastMission = 16;
    o.runs = 3;
    o.seed = 40;
    o.jobs = 3;
    o.reportFolder = f / "report";
    ASSERT_EQ(autoplayInto(o), 1);
    const std::string runs = readFile(f / "report/runs.csv");
    ASSERT_EQ(lines(runs), 4u) << runs;
    std::istringstream summary(readFile(f / "report/summary.csv"));
    std::string line;
    std::getline(summary, line);
    int stopped = 0;
    while (std::getline(summary, line)) {
        std::vector<int> n;  // mission, runs, playing, completed, stopped_here, attempts median, min, max
        std::istringstream cells(line);
        for (std::string c; n.size() < 8 && std::getline(cells, c, ',');) n.push_back(std::stoi(std::string(c)));
        EXPECT_EQ(n[1], 3) << line;            // every run of the tuning
        EXPECT_EQ(n[2], n[3] + n[4]) << line;  // played = completed + stopped there
        stopped += n[4];
        // A run that failed this mission twelve times gives it twelve attempts.
        const std::string failedHere = ",stuck," + std::to_string(n[0]) + ",";
        if (runs.find(failedHere) != std::string::npos &&
            runs.find("\"mission " + std::to_string(n[0]) + " failed 12 times\"") != std::string::npos) {
            EXPECT_EQ(n[7], 12) << line;
        }
    }
    EXPECT_EQ(stopped, 3);
}

// A damage prompt that comes up after the last kill froze the end panel's delay, and the player
// pressed a hidden Next button: these seeds and tuning ended in that error.
TEST(RunCounting, ADamagePromptAfterTheLastKillIsClosedBeforeTheNextMission) {
    Folder f;
    writeText(f / "gold.json", R"({"economy": {"daily": {"day_1": "400 gold"}}})");
    for (std::uint64_t seed : {17u, 73u}) {
        AutoplayOptions o;
        o.quiet = true;
        o.player = "average";
        o.seed = seed;
        o.lastMission = 16;
        o.tuningPath = f / "gold.json";
        std::string printed;
        EXPECT_EQ(autoplayInto(o, &printed), 0) << seed << ": " << printed;
    }
}

}  // namespace
