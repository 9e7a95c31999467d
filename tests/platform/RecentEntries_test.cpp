/*
 * Pins down a record that drops old entries while places go on counting from the start of the run.
 * Most tests push each entry equal to its own place, so a read at a place shows at once whether
 * dropping has shifted anything. The last test covers the variant that also remembers each
 * distinct value.
 */
#include "platform/RecentEntries.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

using Record = RecentEntries<std::size_t>;

TEST(RecentEntries, KeepsEverythingWhileTheRunIsShort) {
    Record record;
    for (std::size_t i = 0; i < Record::kSearchable; ++i) record.push(i);
    EXPECT_EQ(record.recorded(), Record::kSearchable);
    ASSERT_EQ(record.kept().size(), Record::kSearchable);
    EXPECT_EQ(record.searchFrom(0), 0u);
    for (std::size_t place = 0; place < record.recorded(); ++place) EXPECT_EQ(record.at(place), place);
}

TEST(RecentEntries, HoldsNoMoreThanTwiceWhatASearchSeesHoweverLongTheRun) {
    Record record;
    std::size_t most = 0;
    for (std::size_t i = 0; i < 200'000; ++i) {
        record.push(i);
        // Measured after each push, because the kept size may rise and fall during the run and the
        // end alone would not show the peak.
        most = std::max(most, record.kept().size());
    }
    EXPECT_LT(most, 2 * Record::kSearchable);
    EXPECT_EQ(record.recorded(), 200'000u);
    // Every place a search may look at still holds its own entry.
    const std::size_t from = record.searchFrom(0);
    EXPECT_EQ(from, 200'000u - Record::kSearchable);
    for (std::size_t place = from; place < record.recorded(); ++place) ASSERT_EQ(record.at(place), place);
}

TEST(RecentEntries, ACursorStaysWhereItWasAndOnlyAnOldOneIsBroughtUpToTheWindow) {
    Record record;
    for (std::size_t i = 0; i < 3 * Record::kSearchable; ++i) record.push(i);
    // After three windows of pushes the earliest searchable place is two windows in. A cursor one
    // before it is raised to it, one five past it stays, and one at the end stays, with nothing
    // left to search.
    const std::size_t earliest = record.recorded() - Record::kSearchable;
    struct Case {
        std::size_t cursor, from;
    };
    for (const Case& c : {Case{0, earliest}, Case{earliest - 1, earliest}, Case{earliest, earliest},
                          Case{earliest + 5, earliest + 5}, Case{record.recorded(), record.recorded()}})
        EXPECT_EQ(record.searchFrom(c.cursor), c.from) << "cursor " << c.cursor;
}

TEST(RecentAndDistinct, RemembersEveryDistinctEntryOfTheWholeRun) {
    RecentAndDistinct<std::string> record;
    // Pushed once, ahead of 100,000 others, so that ever has to answer for the very start of the
    // run.
    record.push("first");
    for (int i = 0; i < 100'000; ++i) record.push(i % 2 ? "odd" : "even");
    EXPECT_TRUE(record.ever("first"));
    EXPECT_TRUE(record.ever("odd"));
    EXPECT_FALSE(record.ever("never"));
    EXPECT_LT(record.recent().kept().size(), 2 * RecentEntries<std::string>::kSearchable);
    EXPECT_EQ(record.recent().recorded(), 100'001u);
}

}  // namespace
}  // namespace platform
