#include "tools/autoplay/Pacing.h"

#include <algorithm>
#include <string>

#include "tools/autoplay/Stuck.h"

namespace autoplay {

Pacing::Pacing(GameDriver& driver, MenuRoutes& routes, const AutoplayOptions& options)
    : driver_(driver), routes_(routes), options_(options), firstDeviceSecond_(driver.deviceUnixSeconds()) {}

std::int32_t Pacing::day() {
    return static_cast<std::int32_t>((driver_.deviceUnixSeconds() - firstDeviceSecond_) / kDaySeconds) + 1;
}

void Pacing::nextDay() {
    if (day() >= options_.days.value_or(kMostDays))
        throw Stuck{"out of energy on day " + std::to_string(day()) + ", the last day it may play"};
    missionsThisSession_ = 0;
    driver_.make(moves::moveClock(kDaySeconds));
    // The player comes back the next day: the app starts again, and the daily reward is offered.
    routes_.boot();
}

void Pacing::moveClockTo(std::int64_t deviceSecond) {
    const std::int64_t now = driver_.deviceUnixSeconds();
    if (deviceSecond > now) driver_.make(moves::moveClock(deviceSecond - now));
}

// The sessions spread evenly over the day from the first start; after the last, the next day.
void Pacing::endSessionIfDone() {
    if (!options_.missionsPerDay) return;
    const std::int32_t sessions = std::max(1, options_.sessionsPerDay);
    const std::int32_t perSession = (*options_.missionsPerDay + sessions - 1) / sessions;
    if (missionsThisSession_ < perSession) return;
    missionsThisSession_ = 0;
    const std::int64_t since = driver_.deviceUnixSeconds() - firstDeviceSecond_;
    const std::int64_t length = kDaySeconds / sessions;
    const std::int64_t next = (since / length + 1) * length;
    if (next / kDaySeconds + 1 > options_.days.value_or(kMostDays)) return;  // the last day: play on
    // An hour into the session: the daily panel counts whole days from when it last unlocked one.
    moveClockTo(firstDeviceSecond_ + next + 3600);
    routes_.boot();
}

}  // namespace autoplay
