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
    driver_.make(moves::moveClock(kDaySeconds));
    // The mission it came back for is the first of that day's.
    pacedDay_ = day();
    session_ = firstSession();
    missionsThisSession_ = 0;
    // The player comes back the next day: the app starts again, and the daily reward is offered.
    routes_.boot();
}

std::int32_t Pacing::firstSession() const {
    if (!options_.missionsPerDay) return 0;
    const std::int32_t sessions = std::max(1, options_.sessionsPerDay);
    std::int32_t s = 0;
    while (s + 1 < sessions && sessionQuota(*options_.missionsPerDay, sessions, s) == 0) ++s;
    return s;
}

void Pacing::moveClockTo(std::int64_t deviceSecond) {
    const std::int64_t now = driver_.deviceUnixSeconds();
    if (deviceSecond > now) driver_.make(moves::moveClock(deviceSecond - now));
}

std::int32_t Pacing::sessionQuota(std::int32_t missionsPerDay, std::int32_t sessions, std::int32_t session) {
    const std::int64_t m = missionsPerDay, s = sessions;
    return static_cast<std::int32_t>(m * (session + 1) / s - m * session / s);
}

// The sessions start evenly over the day from the first start, an hour into their share of it
// (the daily panel counts whole days from when it last unlocked one).
void Pacing::endSessionIfDone() {
    if (!options_.missionsPerDay) return;
    const std::int32_t sessions = std::max(1, options_.sessionsPerDay);
    if (session_ < 0) session_ = firstSession();  // the first start is that session's
    if (missionsThisSession_ < sessionQuota(*options_.missionsPerDay, sessions, session_)) return;
    missionsThisSession_ = 0;
    do ++session_;
    while (session_ < sessions && sessionQuota(*options_.missionsPerDay, sessions, session_) == 0);
    if (session_ >= sessions) {
        if (pacedDay_ >= options_.days.value_or(kMostDays))
            throw Stuck{"day " + std::to_string(pacedDay_) + "'s " + std::to_string(*options_.missionsPerDay) +
                        " missions are played, and it is the last day it may play"};
        ++pacedDay_;
        session_ = firstSession();
    }
    const std::int64_t length = kDaySeconds / sessions;
    moveClockTo(firstDeviceSecond_ + (pacedDay_ - 1) * kDaySeconds + session_ * length + 3600);
    pacedDay_ = day();
    routes_.boot();
}

}  // namespace autoplay
