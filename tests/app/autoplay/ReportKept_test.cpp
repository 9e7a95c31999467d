// What the command wrote before is not lost to a later command that fails.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/autoplay/AutoplayCommand.h"
#include "tests/app/autoplay/AutoplayFixture.h"

namespace {

using autoplay::AutoplayOptions;
using namespace autoplay_test;

void writeText(const std::filesystem::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Weapons that do no harm against enemies that do none, and mission 1 longer than the player
// waits for a level: every run ends in an error.
constexpr const char* kEndlessMission = R"({"missions": {"1": {"time_limit": 1300}},
  "weapons": {"MP5": {"damage_by_level": {"1": 0, "2": 0, "3": 0, "4": 0, "5": 0}},
              "AS50": {"damage_by_level": {"1": 0, "2": 0, "3": 0, "4": 0, "5": 0}}},
  "weapon_kinds": {"assault_rifle": {"ammo": 100000, "max_ammo": 100000, "fire_interval": 5.0}},
  "enemy_attack": {"damage_by_page": {"1": 0.0}}})";

TEST(ReportKept, RunsThatAllFailLeaveTheEarlierReportAsItWas) {
    Folder f;
    AutoplayOptions good;
    good.quiet = true;
    good.lastMission = 1;
    good.reportFolder = f / "report";
    ASSERT_EQ(autoplayInto(good), 0);
    const std::string html = readFile(f / "report/report.html"), runs = readFile(f / "report/runs.csv");
    writeText(f / "endless.json", kEndlessMission);
    AutoplayOptions failing = good;
    failing.tuningPath = f / "endless.json";
    std::string printed;
    EXPECT_EQ(autoplayInto(failing, &printed), 2);
    EXPECT_NE(printed.find("is left as it was"), std::string::npos) << printed;
    EXPECT_EQ(readFile(f / "report/report.html"), html);
    EXPECT_EQ(readFile(f / "report/runs.csv"), runs);
}

TEST(ReportKept, ARecordingIsReplacedWholeNeverEmptied) {
    Folder f;
    writeText(f / "run.scn", "# an earlier recording\n");
    writeText(f / "endless.json", kEndlessMission);
    AutoplayOptions o;
    o.quiet = true;
    o.lastMission = 1;
    o.tuningPath = f / "endless.json";
    o.recordPath = f / "run.scn";
    EXPECT_EQ(autoplayInto(o), 2);
    // The run that ended in an error is kept, whole, as what replays to its error.
    const std::string recording = readFile(f / "run.scn");
    EXPECT_EQ(recording.rfind("# Played by campaign autoplay", 0), 0u) << recording.substr(0, 80);
    EXPECT_FALSE(std::filesystem::exists(f / "run.scn.partial"));

    // A run that never played (its profile is no profile) leaves the earlier recording alone.
    writeText(f / "run.scn", "# an earlier recording\n");
    writeText(f / "garbage.db", std::string(4096, 'x'));
    AutoplayOptions unplayable;
    unplayable.quiet = true;
    unplayable.lastMission = 1;
    unplayable.profilePath = f / "garbage.db";
    unplayable.recordPath = f / "run.scn";
    EXPECT_EQ(autoplayInto(unplayable), 2);
    EXPECT_EQ(readFile(f / "run.scn"), "# an earlier recording\n");
}

}  // namespace
