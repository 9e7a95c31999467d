/*
 * Checks how a campaign is divided into days and sessions. The first test tries sessionQuota alone
 * over a small grid; the second plays whole campaigns on an in-memory store and counts the
 * recorded missions by day.
 */
#include "tools/autoplay/Pacing.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/store/MemoryStore.h"
#include "tools/autoplay/CampaignPlayer.h"

namespace {

using autoplay::Pacing;

TEST(Pacing, ADaysMissionsAreSharedOutOverItsSessionsToTheExactCount) {
    for (std::int32_t m = 1; m <= 9; ++m)
        for (std::int32_t s = 1; s <= 4; ++s) {
            std::int32_t sum = 0;
            for (std::int32_t k = 0; k < s; ++k) {
                const std::int32_t q = Pacing::sessionQuota(m, s, k);
                // Shares differ by at most one: 7 missions over 3 sessions must be one 3 and two
                // 2s. With fewer missions than sessions m / s is 0, so some sessions get none.
                EXPECT_GE(q, m / s);
                EXPECT_LE(q, m / s + 1);
                sum += q;
            }
            EXPECT_EQ(sum, m) << m << " over " << s;
        }
}

// Each day plays exactly --missions-per-day missions whatever the sessions, and --days is a
// limit: a campaign that needs a day more is stuck, not played on.
TEST(Pacing, EachDayPlaysItsMissionsAndTheLastDayAllowedIsTheLast) {
    struct Case {
        std::int32_t missionsPerDay, sessions;
        std::optional<std::int32_t> days;
        std::int32_t lastMission;
        bool finishes;
    };
    // Missions per day times days decides the outcome for 12 missions: 3 * 2 = 6 falls short,
    // while 3 * 4 = 12 finishes on the last day allowed.
    const Case cases[] = {
        {3, 1, 2, 12, false}, {3, 2, 5, 12, true}, {5, 2, std::nullopt, 12, true},
        {4, 3, 2, 12, false}, {3, 2, 4, 12, true}, {2, 4, 3, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.missionsPerDay) + " a day over " + std::to_string(c.sessions) + " sessions, " +
                     (c.days ? std::to_string(*c.days) + " days" : "no limit"));
        autoplay::AutoplayOptions o;
        o.lastMission = c.lastMission;
        o.missionsPerDay = c.missionsPerDay;
        o.sessionsPerDay = c.sessions;
        o.days = c.days;
        autoplay::CampaignPlayer player(o, 1, std::make_unique<platform::MemoryStore>());
        const autoplay::RunResult run = player.play();
        EXPECT_EQ(run.finished, c.finishes) << run.stuck;
        std::map<std::int32_t, std::int32_t> perDay;
        for (const autoplay::MissionRow& row : run.missions) ++perDay[row.day];
        // The map is sorted by day, so its last key is the latest day with a recorded mission.
        const std::int32_t lastDay = perDay.empty() ? 0 : perDay.rbegin()->first;
        // A finished run may end on a short day, as 12 missions at 5 a day go 5, 5, 2, so its last
        // day is not checked. A run stopped by the limit must have filled that day too.
        for (const auto& [day, count] : perDay)
            if (day < lastDay || !run.finished) {
                EXPECT_EQ(count, c.missionsPerDay) << "day " << day;
            }
        if (c.days) {
            EXPECT_LE(run.days, *c.days);
        }
        if (!c.finishes) {
            // The reason must be the day limit, since a run can also get stuck by failing a
            // mission.
            EXPECT_NE(run.stuck.find("the last day it may play"), std::string::npos) << run.stuck;
        }
    }
}

}  // namespace
