/*
 * Pins down the text form in which moments are stored: local date and time in whole seconds,
 * followed by the UTC offset. format() and parse() are checked against each other with tables and
 * with sweeps over long ranges, and secondsBetween() is checked on parsed pairs. read() and
 * write() apply the same form to a store key. Text that parse() refuses gives an empty result, and
 * read() passes it on as absent after logging a line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/Timestamp.h"
#include "tests/platform/EngineTestSupport.h"

namespace {

using frontend::Timestamp;
using platform::LocalDateTime;

// The offset is in minutes east of UTC, so 480 is +08:00 and -300 is -05:00.
LocalDateTime at(int y, int mo, int d, int h, int mi, int s, int offsetMinutes) {
    return LocalDateTime{y, mo, d, h, mi, s, offsetMinutes};
}

TEST(Timestamp, WritesLocalTimeWithWholeSecondsAndTheOffset) {
    struct Case {
        LocalDateTime t;
        std::string text;
    };
    // Hours and minutes of a negative offset come from its magnitude: -570 is 9 * 60 + 30 with a
    // minus sign, hence -09:30. Rounding -570 / 60 downwards would give -10 instead.
    const std::vector<Case> cases{
        {at(2026, 6, 1, 10, 0, 0, 480), "2026-06-01T10:00:00+08:00"},
        {at(2026, 6, 1, 10, 0, 0, 0), "2026-06-01T10:00:00+00:00"},
        {at(2026, 12, 31, 23, 59, 59, -300), "2026-12-31T23:59:59-05:00"},
        {at(2026, 1, 2, 3, 4, 5, 330), "2026-01-02T03:04:05+05:30"},
        {at(2026, 1, 2, 3, 4, 5, -570), "2026-01-02T03:04:05-09:30"},
        {at(2026, 7, 1, 0, 0, 0, 765), "2026-07-01T00:00:00+12:45"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Timestamp::format(c.t), c.text);
        // The whole struct is compared, offset included, so parse() must keep the local time as
        // written and not convert it to UTC.
        EXPECT_EQ(Timestamp::parse(c.text), c.t) << c.text;
    }
}

TEST(Timestamp, EveryMomentOfAYearRoundTripsInEveryKindOfOffset) {
    // The step is 12342 + 13 = 12355 seconds, about seven samples a day. Seven steps make 86485
    // seconds, so the samples drift by 85 seconds a day and do not hit the same times again each
    // day. The offsets include half and quarter hours.
    for (int offset : {-720, -570, -60, 0, 60, 345, 480, 840})
        for (std::int64_t unix = 1767225600; unix < 1767225600 + 366LL * 86400; unix += 86400 / 7 + 13) {
            const LocalDateTime t = platform::fromUnixSeconds(unix, offset);
            const auto back = Timestamp::parse(Timestamp::format(t));
            // This has to be an ASSERT, because the lines below dereference the optional.
            ASSERT_TRUE(back) << Timestamp::format(t);
            EXPECT_EQ(*back, t);
            EXPECT_EQ(platform::toUnixSeconds(*back), unix);
        }
}

// A device clock set past 9999 or before 0 must still write moments that read back, or the
// daily reward and the wheel would wait for ever.
TEST(Timestamp, YearsBeyondFourDigitsAreWrittenWithASignAndReadBack) {
    struct Case {
        LocalDateTime t;
        std::string text;
    };
    // Years 0 to 9999 have four digits and no sign. Later years take a plus and as many digits as
    // they need; negative years take a minus and at least four digits, so -1 becomes -0001. Leap
    // years continue below zero, which is why year -4 has a 29 February.
    const std::vector<Case> cases{
        {at(9999, 12, 31, 23, 59, 59, 0), "9999-12-31T23:59:59+00:00"},
        {at(10000, 1, 1, 0, 0, 0, 0), "+10000-01-01T00:00:00+00:00"},
        {at(10000, 2, 29, 12, 0, 0, 480), "+10000-02-29T12:00:00+08:00"},
        {at(33658, 9, 27, 1, 46, 40, -300), "+33658-09-27T01:46:40-05:00"},
        {at(999999999, 12, 31, 23, 59, 59, 0), "+999999999-12-31T23:59:59+00:00"},
        {at(0, 1, 1, 0, 0, 0, 0), "0000-01-01T00:00:00+00:00"},
        {at(-1, 12, 31, 23, 59, 59, 0), "-0001-12-31T23:59:59+00:00"},
        {at(-4, 2, 29, 0, 0, 0, 60), "-0004-02-29T00:00:00+01:00"},
        {at(-29719, 4, 5, 6, 7, 8, 0), "-29719-04-05T06:07:08+00:00"},
        {at(-999999999, 1, 1, 0, 0, 0, 0), "-999999999-01-01T00:00:00+00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Timestamp::format(c.t), c.text);
        EXPECT_EQ(Timestamp::parse(c.text), c.t) << c.text;
    }
    // Each year has one accepted spelling, so a needless plus, padding beyond four digits, a
    // negative zero and an unsigned five-digit year are refused. So are ten-digit years and days
    // that the calendar lacks, such as 29 February of year -1.
    for (const char* other : {"+9999-12-31T23:59:59+00:00", "+010000-01-01T00:00:00+00:00", "-0000-01-01T00:00:00+00:00",
                              "-00001-01-01T00:00:00+00:00", "-001-01-01T00:00:00+00:00", "+1000000000-01-01T00:00:00+00:00",
                              "+10000-02-30T00:00:00+00:00", "-0001-02-29T00:00:00+00:00", "+-10000-01-01T00:00:00+00:00",
                              "+10000", "+", "-", "10000-01-01T00:00:00+00:00"})
        EXPECT_FALSE(Timestamp::parse(other)) << '"' << other << '"';
}

TEST(Timestamp, MomentsAcrossTheClocksWholeRangeRoundTrip) {
    // 1e15 seconds is about 31.7 million years either way, so most samples have signed years of
    // more than four digits. The step is not a whole number of days, which varies the time of day
    // as well.
    for (std::int64_t unix = -1'000'000'000'000'000; unix <= 1'000'000'000'000'000; unix += 7'777'777'777'777)
        for (int offset : {-720, 0, 765}) {
            const LocalDateTime t = platform::fromUnixSeconds(unix, offset);
            const auto back = Timestamp::parse(Timestamp::format(t));
            ASSERT_TRUE(back) << Timestamp::format(t);
            EXPECT_EQ(platform::toUnixSeconds(*back), unix) << Timestamp::format(t);
        }
}

TEST(Timestamp, ZuluStandsForUtc) {
    // Z reads as offset 0, the same value as +00:00, and format() writes the latter. Only the
    // capital letter is accepted.
    EXPECT_EQ(Timestamp::parse("2026-06-01T10:00:00Z"), at(2026, 6, 1, 10, 0, 0, 0));
}

TEST(Timestamp, RefusesEveryOtherText) {
    // The whole text has to match, so a stray space, a fraction or a single-digit month is enough
    // to refuse it. Fields are also checked against the calendar: 2100 divides by 100 but not by
    // 400, so it has no 29 February.
    const std::vector<std::string> garbage{
        "",
        "garbage",
        "2026-06-01T10:00:00",          // no offset: ambiguous
        "2026-06-01 10:00:00+00:00",    // space instead of T
        "06/01/2026 10:00:00",          // a regional layout
        "2026-6-1T10:00:00+00:00",
        "2026-06-01T10:00:00+0000",
        "2026-06-01T10:00:00+00:00 ",
        " 2026-06-01T10:00:00+00:00",
        "2026-06-01T10:00:00.5+00:00",
        "2026-13-01T10:00:00+00:00",
        "2026-00-01T10:00:00+00:00",
        "2026-02-29T10:00:00+00:00",    // not a leap year
        "2100-02-29T10:00:00+00:00",    // nor is 2100
        "2026-04-31T10:00:00+00:00",
        "2026-06-00T10:00:00+00:00",
        "2026-06-01T24:00:00+00:00",
        "2026-06-01T10:60:00+00:00",
        "2026-06-01T10:00:60+00:00",
        "2026-06-01T10:00:00+19:00",
        "2026-06-01T10:00:00+05:60",
        "2026-06-01T10:00:00*05:00",
        "2026-06-01T10:00:00z",
        "-026-06-01T10:00:00+00:00",
        "2026-06-01T1a:00:00+00:00",
        "２０２６-06-01T10:00:00+00:00",
    };
    for (const auto& text : garbage) EXPECT_FALSE(Timestamp::parse(text)) << '"' << text << '"';
    // These sit on the accepted side of the same limits: 2000 divides by 400, and an offset of 18
    // hours passes where 19 is refused.
    EXPECT_TRUE(Timestamp::parse("2024-02-29T10:00:00+00:00"));
    EXPECT_TRUE(Timestamp::parse("2000-02-29T10:00:00+00:00"));
    EXPECT_TRUE(Timestamp::parse("2026-06-01T10:00:00-18:00"));
}

TEST(Timestamp, ElapsedTimeIsTakenBetweenTheInstantsNotTheWallClocks) {
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        std::int64_t seconds;
    };
    // For the flight west, 10:00+08:00 is 02:00 UTC and 06:00+03:00 is 03:00 UTC, so 3600 seconds
    // passed although the local clock went back. An end before its start gives a negative count,
    // not zero.
    const std::vector<Case> cases{
        {"same zone", "2026-06-01T10:00:00+00:00", "2026-06-02T10:00:00+00:00", 86400},
        {"flight east, same instant", "2026-06-01T10:00:00+00:00", "2026-06-01T18:00:00+08:00", 0},
        {"flight west, local clock earlier", "2026-06-01T10:00:00+08:00", "2026-06-01T06:00:00+03:00", 3600},
        {"clocks go forward: 24 local hours are 23 real ones", "2026-03-28T10:00:00+00:00",
         "2026-03-29T10:00:00+01:00", 23 * 3600},
        {"clocks go back: 23 local hours are 24 real ones", "2026-10-24T10:00:00+01:00", "2026-10-25T09:00:00+00:00",
         24 * 3600},
        {"the repeated hour after the clocks go back", "2026-10-25T01:30:00+01:00", "2026-10-25T01:30:00+00:00",
         3600},
        {"backwards", "2026-06-02T10:00:00+00:00", "2026-06-01T10:00:00+00:00", -86400},
        {"over a year end", "2026-12-31T23:59:59+00:00", "2027-01-01T00:00:00+00:00", 1},
    };
    // Both results are dereferenced unchecked, so each row in the table needs text that parse()
    // accepts.
    for (const auto& c : cases)
        EXPECT_EQ(Timestamp::secondsBetween(*Timestamp::parse(c.from), *Timestamp::parse(c.to)), c.seconds) << c.what;
}

TEST(Timestamp, AnUnreadableStoredTextReadsAsAbsentAndIsLogged) {
    auto run = testing_support::freshRun();
    platform::Engine& e = run->engine();

    // A key that was never set is the ordinary first-run case and must not log anything.
    EXPECT_FALSE(Timestamp::read(e, "SPINTIME"));
    EXPECT_TRUE(run->log.lines().empty());

    run->store().setText("SPINTIME", "1.6.2026 10:00");
    EXPECT_FALSE(Timestamp::read(e, "SPINTIME"));
    EXPECT_EQ(run->log.lines(), std::vector<std::string>{"timestamp SPINTIME cannot be read; treated as absent"});

    // A number stored under the key is unreadable too, and adds a second log line.
    run->store().setInt("PLAYDATE", 7);
    EXPECT_FALSE(Timestamp::read(e, "PLAYDATE"));
    EXPECT_EQ(run->log.lines().size(), 2u);

    // Writing replaces the unreadable text, after which the same key reads back normally.
    Timestamp::write(e, "SPINTIME", at(2026, 6, 1, 10, 0, 0, 120));
    EXPECT_EQ(run->store().getText("SPINTIME"), "2026-06-01T10:00:00+02:00");
    EXPECT_EQ(Timestamp::read(e, "SPINTIME"), at(2026, 6, 1, 10, 0, 0, 120));
}

}  // namespace
