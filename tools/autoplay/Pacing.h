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
    // Once a paced session's missions are done (asked as the next one begins), comes back at the
    // next session.
    void endSessionIfDone();
    void missionPlayed() { ++missionsThisSession_; }

private:
    GameDriver& driver_;
    MenuRoutes& routes_;
    const AutoplayOptions& options_;
    std::int64_t firstDeviceSecond_ = 0;
    std::int32_t missionsThisSession_ = 0;

    void moveClockTo(std::int64_t deviceSecond);
};

}  // namespace autoplay
