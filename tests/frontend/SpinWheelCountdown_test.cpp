/*
 * Checks two static functions of SpinWheelManager with tables, needing no engine or scene: the
 * countdown text for the seconds since the last free spin, and the prize for a wheel code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/SpinWheelManager.h"

namespace {

using frontend::SpinWheelManager;

TEST(SpinWheelCountdown, ShowsTheTimeLeftOfTheTwelveHours) {
    struct Case {
        std::int64_t elapsed;
        std::string shown;
    };
    // The text shows one second less than the time left. For 6:30:15 elapsed, 43200 - 23415 - 1 =
    // 19784 seconds, which is 05:29:44. INT64_MIN must be caught before the subtraction, which
    // would overflow.
    const std::vector<Case> cases{
        {0, "11:59:59"},
        {1, "11:59:58"},
        {59, "11:59:00"},
        {60, "11:58:59"},
        {3599, "11:00:00"},
        {3600, "10:59:59"},
        {3661, "10:58:58"},
        {6 * 3600 + 30 * 60 + 15, "05:29:44"},
        {11 * 3600, "00:59:59"},
        {12 * 3600 - 60, "00:00:59"},
        {12 * 3600 - 1, "00:00:00"},
        // A clock set before the last free spin: as if it had just been taken.
        {-1, "11:59:59"},
        {-86400, "11:59:59"},
        {INT64_MIN, "11:59:59"},
        // Past the wait the spin is back.
        {12 * 3600, "00:00:00"},
        {3 * 86400, "00:00:00"},
        {INT64_MAX, "00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(SpinWheelManager::countdownText(c.elapsed), c.shown) << c.elapsed;
}

TEST(SpinWheelPrizeCodes, EachCodePaysOneOfFourPrizes) {
    using P = SpinWheelManager::Prize;
    // The position in the list is the code, so code 3 pays Cash.
    const std::vector<P> byCode{P::Nothing, P::Energy, P::Gold, P::Cash, P::Gold, P::Grenade,
                                P::Energy,  P::Cash,   P::Grenade, P::Nothing};
    for (int code = 0; code < static_cast<int>(byCode.size()); ++code)
        EXPECT_EQ(SpinWheelManager::prizeOfCode(code), byCode[static_cast<std::size_t>(code)]) << code;
    EXPECT_EQ(SpinWheelManager::prizeOfCode(-1), P::Nothing);
}

}  // namespace
