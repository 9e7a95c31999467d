#pragma once

#include <cstdint>

#include "tools/autoplay/AutoplayOptions.h"
#include "tools/autoplay/GameDriver.h"
#include "tools/autoplay/MenuRoutes.h"

namespace autoplay {

// The player's days and sessions on the device clock: the day it is on, the sessions of a paced
// player, the next day when it has no energy left. Each coming back starts the app again, as a
// phone does.
class Pacing {
public:
    static constexpr std::int64_t kDaySeconds = 86400;
    // Days played at most when the options set no limit.
    static constexpr std::int32_t kMostDays = 3650;

    // The first day starts at the device clock's time now.
    Pacing(GameDriver& driver, MenuRoutes& routes, const AutoplayOptions& options);

    // From 1.
    std::int32_t day();
    // Comes back the next day; Stuck once the last day allowed is over.
    void nextDay();
    bool mayComeBackTomorrow() { return day() < options_.days.value_or(kMostDays); }
    // Once a paced session's missions are done (asked as the next one begins), comes back at the
    // next session, or the next day after the day's last; Stuck when that day is past --days.
    // A day plays exactly --missions-per-day missions, shared out over its sessions.
    void endSessionIfDone();
    void missionPlayed() { ++missionsThisSession_; }

    // The missions session `session` (from 0) of a day plays: M split as evenly as whole
    // missions go over S sessions, the later ones taking the rest.
    static std::int32_t sessionQuota(std::int32_t missionsPerDay, std::int32_t sessions, std::int32_t session);

private:
    GameDriver& driver_;
    MenuRoutes& routes_;
    const AutoplayOptions& options_;
    std::int64_t firstDeviceSecond_ = 0;
    std::int32_t missionsThisSession_ = 0;
    std::int32_t session_ = -1;  // of the day being paced, from 0; -1 before the first
    std::int32_t pacedDay_ = 1;

    void moveClockTo(std::int64_t deviceSecond);
    // The day's first session that plays a mission.
    std::int32_t firstSession() const;
};

}  // namespace autoplay
