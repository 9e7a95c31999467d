/*
 * Plays short campaigns under changed tuning, pacing, player models and shards, and checks what
 * the runs leave behind. Some tests go through the whole command: they fill in options, take the
 * exit code of autoplayInto and read back the reports it wrote into a temporary folder. Others
 * build a CampaignPlayer on a MemoryStore and look at the RunResult it returns, with no report in
 * between. Several checks address cells of missions.csv by number, so a change in its column order
 * breaks them even where play stays the same.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "app/autoplay/AutoplayCommand.h"
#include "tests/app/autoplay/AutoplayFixture.h"
#include "tools/autoplay/CampaignPlayer.h"
#include "tools/autoplay/MissionsCsv.h"
#include "tools/tuning/Tuning.h"
#include "tools/autoplay/Variants.h"
#include "app/common/TemporaryFolder.h"
#include "platform/store/MemoryStore.h"
#include "profile/EconomyCatalogue.h"
#include "profile/MissionCatalogue.h"

namespace {

namespace fs = std::filesystem;
using autoplay::AutoplayOptions;
using tuning::Tuning;

using namespace autoplay_test;

void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Missions 1 to 4, reported into a folder of the given name under f, with all else left at the
// defaults. Callers change the copy they get back. With one run and one tuning, missions.csv has a
// row per mission, so row [1] is mission 2.
AutoplayOptions shortRun(const Folder& f, const std::string& report) {
    AutoplayOptions o;
    o.firstMission = 1;
    o.lastMission = 4;
    o.quiet = true;
    o.reportFolder = f / report;
    return o;
}

TEST(Tuning, ThePrintedTuningReadBackPlaysTheSameBytesAndOneChangedRewardChangesThem) {
    Folder f;
    writeText(f / "printed.json", tuning::Tuning::defaults().json());
    AutoplayOptions plain = shortRun(f, "plain");
    ASSERT_EQ(autoplayInto(plain), 0);
    AutoplayOptions printed = shortRun(f, "printed");
    printed.tuningPath = f / "printed.json";
    ASSERT_EQ(autoplayInto(printed), 0);
    // missions.csv carries the tuning's hash, so equal bytes mean that the printed tuning hashes
    // like the built-in one as well as playing like it.
    EXPECT_EQ(readFile(f / "plain/missions.csv"), readFile(f / "printed/missions.csv"));
    EXPECT_EQ(readFile(f / "plain/attempts.csv"), readFile(f / "printed/attempts.csv"));

    // Only one key is named. All others must keep their defaults for the difference below to be
    // exactly 999 - 170 = 829.
    writeText(f / "richer.json", R"({"missions": {"2": {"cash_reward": 999}}})");
    AutoplayOptions richer = shortRun(f, "richer");
    richer.tuningPath = f / "richer.json";
    ASSERT_EQ(autoplayInto(richer), 0);
    auto rows = autoplay::MissionsCsv::read(readFile(f / "richer/missions.csv"));
    auto base = autoplay::MissionsCsv::read(readFile(f / "plain/missions.csv"));
    ASSERT_TRUE(rows && base);
    // cash_after of mission 2 (column 11) and the tuning's hash (column 20) follow the change.
    EXPECT_EQ(std::stoi((*rows)[1][11]) - std::stoi((*base)[1][11]), 999 - 170);
    EXPECT_NE((*rows)[1][20], (*base)[1][20]);
    // Nothing of the run's tuning outlives it.
    EXPECT_EQ(profile::MissionCatalogue::byNumber(2)->cashReward, 170);
}

// The cases cover a wrong type, an unknown key, a malformed price, a number out of range, two
// fields that contradict each other and a section that is no object. Each error must name the
// dotted path of its key, except for text that is not JSON, where there is no key to name.
TEST(Tuning, EachKindOfWrongTuningIsAnErrorNamingItsPath) {
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"missions": {"2": {"cash_reward": "lots"}}})", "missions.2.cash_reward: expected a whole number"},
        {R"({"missions": {"31": {"cash_reward": 5}}})", "missions.31.cash_reward: no such key"},
        {R"({"weapons": {"AK47": {"price": "1500 coins"}}})", "weapons.AK47.price: expected an amount and cash or gold"},
        {R"({"weapons": {"MP5": {"price": "10 cash"}}})", "weapons.MP5.price: no such key"},
        {R"({"players": {"novice": {"hit_percent": 140}}})", "players.novice.hit_percent: 140 is outside 0 to 100"},
        {R"({"players": {"expert": {"nearest": 20, "farthest": 10}}})", "players.expert.farthest: less than nearest"},
        {R"({"missions": 3})", "missions: expected an object of keys"},
        {R"({"missions": {"3": {"time_limit": 0}}})", "missions.3.time_limit: 0 is outside 1 to 36000"},
        {"{\"missions\": ", "not JSON"},
    };
    for (const auto& c : cases) {
        const tuning::TuningRead read = tuning::readTuning(c.json, tuning::Tuning::defaults());
        EXPECT_FALSE(read.tuning) << c.json;
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.json << " gave: " << read.error;
    }
    Folder f;
    writeText(f / "bad.json", cases[0].json);
    AutoplayOptions o = shortRun(f, "bad");
    o.tuningPath = f / "bad.json";
    std::string printed;
    EXPECT_EQ(autoplayInto(o, &printed), 2);
    EXPECT_NE(printed.find("missions.2.cash_reward"), std::string::npos) << printed;
}

TEST(Tuning, TheEconomysValuesArePlayedAndTheSpinsWaitIsRefusedNotIgnored) {
    Folder f;
    AutoplayOptions plain = shortRun(f, "plain");
    ASSERT_EQ(autoplayInto(plain), 0);
    writeText(f / "energy.json", R"({"economy": {"energy_per_mission": 9}})");
    AutoplayOptions energy = shortRun(f, "energy");
    energy.tuningPath = f / "energy.json";
    ASSERT_EQ(autoplayInto(energy), 0);
    auto rows = autoplay::MissionsCsv::read(readFile(f / "energy/missions.csv"));
    auto base = autoplay::MissionsCsv::read(readFile(f / "plain/missions.csv"));
    ASSERT_TRUE(rows && base);
    // energy_after of mission 1 (column 15): each start takes 9 instead of 5.
    const int attempts = std::stoi((*rows)[0][4]);
    // The gap is 9 - 5 for each start, so 4 after one attempt and 8 after two. It holds only if
    // both runs needed the same number of attempts at mission 1.
    EXPECT_EQ(std::stoi((*base)[0][15]) - std::stoi((*rows)[0][15]), 4 * attempts);
    // Nothing of the run's tuning outlives it.
    EXPECT_EQ(profile::EconomyCatalogue::values().energyPerMission, 5);

    writeText(f / "spin.json", R"({"economy": {"spin": {"free_every_hours": 6}}})");
    AutoplayOptions spin = shortRun(f, "spin");
    spin.tuningPath = f / "spin.json";
    std::string printed;
    EXPECT_EQ(autoplayInto(spin, &printed), 2);
    EXPECT_NE(printed.find("economy.spin.free_every_hours"), std::string::npos) << printed;
}

TEST(Tuning, ThePlayerKnowsTheTunedEnergyPriceWhenItRunsLow) {
    // 30 energy a start leaves 20 of a new profile's 80 after mission 2: the player must see that
    // it cannot start with that, and refill, with a video or with gold at the pack's tuned price.
    Folder f;
    writeText(f / "dear.json", R"({"economy": {"energy_per_mission": 30, "energy_pack": {"gold": 12}}})");
    for (bool noVideos : {false, true}) {
        SCOPED_TRACE(noVideos ? "buying energy" : "watching videos");
        AutoplayOptions o = shortRun(f, noVideos ? "buying" : "watching");
        // Seven starts take at least 7 * 30 = 210 energy, far more than the 80 of a new profile,
        // so the player cannot get through without refilling.
        o.lastMission = 7;
        o.noVideos = noVideos;
        o.tuningPath = f / "dear.json";
        std::string printed;
        ASSERT_EQ(autoplayInto(o, &printed), 0) << printed;
        auto rows = autoplay::MissionsCsv::read(readFile(*o.reportFolder / "missions.csv"));
        ASSERT_TRUE(rows);
        std::int32_t videos = 0;
        bool boughtEnergy = false;
        for (const auto& row : *rows) {
            videos += std::stoi(row[16]);
            boughtEnergy = boughtEnergy || row[17].find("50 energy") != std::string::npos;
        }
        EXPECT_EQ(boughtEnergy, noVideos) << printed;
        EXPECT_EQ(videos > 0, !noVideos);
    }
}

TEST(PlayerModel, TheNoviceGetsStuckEarlierThanTheExpert) {
    std::map<std::string, autoplay::RunResult> runs;
    for (const char* name : {"novice", "expert"}) {
        AutoplayOptions o;
        o.player = name;
        o.firstMission = 1;
        o.lastMission = 30;
        autoplay::CampaignPlayer player(o, 1, std::make_unique<platform::MemoryStore>());
        runs[name] = player.play();
    }
    ASSERT_FALSE(runs["novice"].finished);
    // An expert that finished counts as having reached 31, one past the last mission played, so a
    // novice stuck at mission 30 is still the earlier of the two.
    const std::int32_t expertReached = runs["expert"].finished ? 31 : runs["expert"].stuckMission;
    EXPECT_LT(runs["novice"].stuckMission, expertReached);
    // Its failures are on record, each with how it ended.
    std::int32_t failed = 0;
    for (const autoplay::AttemptRow& a : runs["novice"].attempts) failed += a.outcome != "completed";
    // At least, not exactly: failures at missions the novice got past later are counted along with
    // those at the mission that stopped it.
    EXPECT_GE(failed, autoplay::CampaignPlayer::kMostAttempts);
}

TEST(PlayerModel, AimingTurnsTheViewAtTheModelsRateAndTheTurnTakesGameTime) {
    // The same player turning slowly, quickly, or (0) at once as the marksman does.
    struct Played {
        double gameSeconds = 0;
        std::size_t looks = 0;
    };
    // Plays missions 1 to 3 with only the turn rate of the average model changed, then adds up the
    // game time of all attempts and the look commands in the recording. Each call starts from the
    // defaults again, so the three results differ by the rate alone.
    auto play = [](double degreesPerSecond) {
        tuning::Tuning t = tuning::Tuning::defaults();
        for (auto& [name, model] : t.players)
            if (name == "average") model.turnDegreesPerSecond = degreesPerSecond;
        AutoplayOptions o;
        o.player = "average";
        o.firstMission = 1;
        o.lastMission = 3;
        o.recordPath = "kept-in-memory.scn";  // the moves are kept; only the command writes the file
        autoplay::CampaignPlayer player(o, 1, std::make_unique<platform::MemoryStore>(), t);
        const autoplay::RunResult r = player.play();
        // EXPECT and not ASSERT, because an ASSERT returns void from its function and this lambda
        // returns a value.
        EXPECT_TRUE(r.finished) << degreesPerSecond;
        Played p;
        for (const autoplay::AttemptRow& a : r.attempts) p.gameSeconds += a.gameSeconds;
        std::istringstream lines(player.recording());
        for (std::string line; std::getline(lines, line);) p.looks += line.starts_with("fps look ") ? 1 : 0;
        return p;
    };
    // A look of 4 degrees at 40 a second stands for 4 / 40 = 0.1 seconds. In that time a rate of
    // 3600 covers 360 degrees, so quick turns need far fewer looks than slow ones.
    const Played atOnce = play(0), quick = play(3600), slow = play(40);
    EXPECT_EQ(atOnce.looks, 0u);
    EXPECT_GT(quick.looks, 0u);
    // At 40 degrees a second a turn is many looks of 4 degrees, and the fights last longer.
    EXPECT_GT(slow.looks, 3 * quick.looks);
    EXPECT_GT(slow.gameSeconds, quick.gameSeconds + 5);
}

// Six missions at two a day make three days, so three daily rewards fall due and the last row must
// belong to day 3.
TEST(Pacing, DayOnesRewardIsCollectedOnANewProfileAndEachDayAfter) {
    AutoplayOptions o;
    o.firstMission = 1;
    o.lastMission = 6;
    o.missionsPerDay = 2;
    auto store = std::make_unique<platform::MemoryStore>();
    // Taken before the move, which leaves store empty. The player owns the store from then on, so
    // use this pointer only while player lives.
    platform::MemoryStore* profile = store.get();
    autoplay::CampaignPlayer player(o, 1, std::move(store));
    const autoplay::RunResult run = player.play();
    ASSERT_TRUE(run.finished) << run.stuck;
    EXPECT_EQ(profile->getInt("DAY01"), -1);
    EXPECT_EQ(profile->getInt("DAY03"), -1);  // days 2 and 3 came back for theirs
    EXPECT_EQ(run.missions.back().day, 3);
    std::int32_t daily = 0;
    for (const auto& m : run.missions)
        for (std::size_t i = 0; i < autoplay::Ledger::columns().size(); ++i)
            if (std::string(autoplay::Ledger::columns()[i].name) == "daily_cash") daily += m.ledger.amount(i);
    EXPECT_EQ(daily, 200 + 300 + 500);  // every day's reward in the ledger, day 1's in the first row
    // The first row opens on the new profile: the start's grant is its ledger's, not its opening.
    const autoplay::MissionRow& first = run.missions.front();
    EXPECT_EQ(first.cashBefore, 0);
    auto column = [&](const char* name) {
        for (std::size_t i = 0; i < autoplay::Ledger::columns().size(); ++i)
            if (std::string(autoplay::Ledger::columns()[i].name) == name) return first.ledger.amount(i);
        return -1;
    };
    const profile::EconomyValues& economy = profile::EconomyCatalogue::values();
    EXPECT_EQ(column("start_cash"), economy.startingCash);
    EXPECT_EQ(column("start_energy"), economy.startingEnergy);
}

TEST(Ledger, ATunedFirstDaysRewardIsInTheFirstRowsLedger) {
    Tuning t = Tuning::defaults();
    // setTuningKey answers with an error text, which is empty when the key was accepted. The value
    // is JSON, so a string needs its own quotes inside the C++ ones.
    ASSERT_EQ(tuning::setTuningKey(t, "economy.daily.day_1", "\"999 cash\""), "");
    const tuning::TunedCatalogues tuned(t);
    AutoplayOptions o;
    o.lastMission = 1;
    autoplay::CampaignPlayer player(o, 1, std::make_unique<platform::MemoryStore>(), t);
    const autoplay::RunResult run = player.play();
    ASSERT_TRUE(run.finished) << run.stuck;
    const autoplay::MissionRow& first = run.missions.front();
    // Starting at -1 tells a missing daily_cash column from a reward of 0.
    std::int32_t daily = -1;
    for (std::size_t i = 0; i < autoplay::Ledger::columns().size(); ++i)
        if (std::string(autoplay::Ledger::columns()[i].name) == "daily_cash") daily = first.ledger.amount(i);
    EXPECT_EQ(daily, 999);
    EXPECT_EQ(first.cashBefore, 0);
    // Opening cash plus the row's sources less its sinks must give the closing cash. With an
    // opening of 0, the 999 can therefore be counted only once, in the ledger.
    EXPECT_EQ(first.ledger.expectedEnd(autoplay::Holding::Cash, first.cashBefore), first.cashAfter);
}

TEST(Ledger, StartPlusSourcesMinusSinksIsTheEndOnEveryRowAndNothingIsUnknown) {
    Folder f;
    AutoplayOptions o;
    o.quiet = true;
    o.runs = 2;
    o.strategy = "cheapest";
    o.player = "average";
    o.missionsPerDay = 6;
    o.reportFolder = f / "ledger";
    autoplayInto(o);
    auto rows = autoplay::MissionsCsv::read(readFile(f / "ledger/missions.csv"));
    ASSERT_TRUE(rows);
    ASSERT_GT(rows->size(), 20u);
    const auto& names = autoplay::MissionsCsv::columns();
    // Finds a cell by its heading, so the checks survive a change of column order. The name has to
    // be one of the columns, since a failed search gives an index one past the last.
    auto at = [&](const std::string& n) { return static_cast<std::size_t>(std::find(names.begin(), names.end(), n) - names.begin()); };
    // The entries must stand in the order of autoplay::Holding, because the index h is compared
    // with the number of each ledger column's holding.
    const struct {
        const char* holding;
        const char* before;
        const char* after;
    } holdings[] = {{"cash", "cash_before", "cash_after"}, {"gold", "gold_before", "gold_after"},
                    {"energy", "energy_before", "energy_after"}, {"grenades", "grenades_before", "grenades_after"},
                    {"kits", "kits_before", "kits_after"}};
    for (const auto& row : *rows)
        for (std::size_t h = 0; h < 5; ++h) {
            // Sources are added and sinks taken away: 100 before, 50 earned and 30 spent must give
            // 120 after. Columns that belong to another holding are passed over.
            std::int64_t sum = std::stoll(row[at(holdings[h].before)]);
            for (const auto& c : autoplay::Ledger::columns())
                if (static_cast<std::size_t>(c.holding) == h) sum += (c.source ? 1 : -1) * std::stoll(row[at(c.name)]);
            EXPECT_EQ(row[at(std::string("other_") + holdings[h].holding)], "0") << "mission " << row[3];
            EXPECT_EQ(sum, std::stoll(row[at(holdings[h].after)])) << holdings[h].holding << ", mission " << row[3];
        }
}

TEST(Shards, MergedShardsEqualOneMachinesRunApartFromTheDate) {
    Folder f;
    AutoplayOptions one = shortRun(f, "one");
    one.runs = 3;
    one.player = "average";
    one.missionsPerDay = 2;
    one.sessionsPerDay = 2;
    autoplayInto(one);
    // The merge is given neither the player nor the pacing: the shards say how they were played.
    AutoplayOptions merge = shortRun(f, "merged");
    merge.runs = 3;
    // Both shards are told the full count of 3 runs and their own place among two. Whatever shapes
    // play, such as player and pacing, must match the run made in one piece, or the files below
    // cannot be equal.
    for (std::int32_t i = 1; i <= 2; ++i) {
        AutoplayOptions shard = shortRun(f, "shard" + std::to_string(i));
        shard.runs = 3;
        shard.player = "average";
        shard.missionsPerDay = 2;
        shard.sessionsPerDay = 2;
        shard.shard = i;
        shard.shards = 2;
        shard.jobs = i;  // with and without -j
        autoplayInto(shard);
        merge.mergeFolders.push_back(f / ("shard" + std::to_string(i)));
    }
    std::string printed;
    ASSERT_EQ(autoplayInto(merge, &printed), 0) << printed;
    for (const char* file : {"missions.csv", "summary.csv", "attempts.csv"})
        EXPECT_EQ(readFile(f / "one" / file), readFile(f / "merged" / file)) << file;
    EXPECT_EQ(withoutDateLine(readFile(f / "one/report.html")), withoutDateLine(readFile(f / "merged/report.html")));

    // Without the second shard's folder, part of the 3 runs is in none of the folders given. The
    // merge must then refuse with 2 and not report on the rest as if it were the whole.
    merge.mergeFolders.pop_back();
    merge.reportFolder = f / "half";
    EXPECT_EQ(autoplayInto(merge, &printed), 2);
    EXPECT_NE(printed.find("of the 3 runs"), std::string::npos) << printed;
}

TEST(Sweep, TheReportHoldsARowPerValue) {
    Folder f;
    AutoplayOptions o = shortRun(f, "sweep");
    // Reads as first:last:step with the last included, which gives 100, 200 and 300.
    o.sweep = "missions.1.cash_reward=100:300:100";
    ASSERT_EQ(autoplayInto(o), 0);
    const std::string html = readFile(f / "sweep/report.html");
    // The closing < ends the value, so that =100 is not found inside a longer number such as 1000.
    for (const char* value : {"=100<", "=200<", "=300<"})
        EXPECT_NE(html.find(std::string("missions.1.cash_reward") + value), std::string::npos) << value;
    auto rows = autoplay::MissionsCsv::read(readFile(f / "sweep/missions.csv"));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 3u * 4u);
    EXPECT_EQ(autoplay::sweepValues("1:2:0.5"), (std::vector<std::string>{"1", "1.5", "2"}));
    EXPECT_TRUE(autoplay::sweepValues("3:1:1").empty());
}

}  // namespace
