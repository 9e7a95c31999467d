/*
 * Checks the in-memory store through its public calls. Writes change the readable values at once,
 * while a separate committed state moves only when a commit succeeds, and the tests compare the
 * two. Two switches make commits fail and work again, so the failure path needs no real disk. Each
 * test builds its own store, so no state passes between them.
 */
#include "platform/store/MemoryStore.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

std::vector<std::string> keysOf(const std::vector<StoredEntry>& entries) {
    std::vector<std::string> keys;
    for (const auto& entry : entries) keys.push_back(entry.key);
    return keys;
}

TEST(MemoryStore, AbsentKeysAndTheOtherKindReadAsZeroOrEmpty) {
    MemoryStore store;
    store.setInt("CASH", 5);
    store.setText("PLAYDATE", "2024-01-01 10:00:00");
    EXPECT_EQ(store.getInt("GOLD"), 0);
    EXPECT_EQ(store.getText("NAME"), "");
    // The key exists but holds an integer, and a text read doesn't convert it to "5"; the date
    // read as an integer gives 0 in the same way.
    EXPECT_EQ(store.getText("CASH"), "");
    EXPECT_EQ(store.getInt("PLAYDATE"), 0);
    EXPECT_TRUE(store.hasKey("CASH"));
    EXPECT_FALSE(store.hasKey("cash"));
}

TEST(MemoryStore, WriteReplacesTheKindAndDeleteRemovesTheKey) {
    MemoryStore store;
    store.setInt("K", 5);
    store.setText("K", "five");
    EXPECT_EQ(store.get("K"), std::optional<StoredValue>(StoredValue(std::string("five"))));
    store.deleteKey("K");
    store.deleteKey("NEVER");
    EXPECT_FALSE(store.get("K").has_value());
    EXPECT_TRUE(store.entries().empty());
}

TEST(MemoryStore, EntriesAreSortedByKey) {
    MemoryStore store;
    store.setInt("b", 1);
    store.setInt("LEVEL-10", 1);
    store.setInt("LEVEL-2", 1);
    store.setText("a", "x");
    // The order is by character code: '1' comes before '2', so LEVEL-10 precedes LEVEL-2, and
    // capitals come before small letters.
    EXPECT_EQ(keysOf(store.entries()), (std::vector<std::string>{"LEVEL-10", "LEVEL-2", "a", "b"}));
}

TEST(MemoryStore, LogsEveryWriteInOrder) {
    MemoryStore store;
    store.setInt("A", 1);
    store.setText("B", "x");
    store.deleteKey("A");
    const std::vector<StoreWrite> expected{
        {StoreWrite::Kind::SetInt, "A", StoredValue(1)},
        {StoreWrite::Kind::SetText, "B", StoredValue(std::string("x"))},
        {StoreWrite::Kind::Delete, "A", std::nullopt},
    };
    EXPECT_EQ(store.writeLog(), expected);
}

TEST(MemoryStore, AFailingCommitKeepsTheWritesAndTheLastCommittedState) {
    MemoryStore store;
    store.setInt("A", 1);
    ASSERT_TRUE(store.commit().ok);

    store.setInt("A", 2);
    store.failCommits("disk full");
    const CommitResult failed = store.commit();
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.error, "disk full");
    // The failed commit rolls nothing back: reads still give 2, while the committed state keeps
    // the 1 from the first commit.
    EXPECT_EQ(store.getInt("A"), 2);
    ASSERT_EQ(store.committedEntries().size(), 1U);
    EXPECT_EQ(store.committedEntries()[0].value, StoredValue(1));

    store.stopFailingCommits();
    // The value 2 needs no second write, because the failed commit left it pending.
    EXPECT_TRUE(store.commit().ok);
    EXPECT_EQ(store.committedEntries()[0].value, StoredValue(2));
    EXPECT_EQ(store.successfulCommits(), 2U);
    EXPECT_EQ(store.failedCommits(), 1U);
}

// A store without threads is a store all the same: its hand-over commits at once and returns
// that commit, with the frame, or nothing when the frame wrote nothing.
TEST(MemoryStore, AHandOverCommitsAtOnceAndReturnsTheCommitWithItsFrame) {
    MemoryStore store;
    EXPECT_TRUE(store.commitFrame(1).empty());

    store.setInt("GOLD", 5);
    const std::vector<CommitResult> done = store.commitFrame(2);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_TRUE(done[0].ok);
    EXPECT_EQ(done[0].frame, 2);
    EXPECT_EQ(done[0].written, 1u);
    EXPECT_EQ(store.committedEntries().size(), 1u);

    store.failCommits("disk full");
    // The frame needs something to write, since a frame without writes returns an empty list and
    // would report no failure.
    store.setInt("GOLD", 6);
    const std::vector<CommitResult> failed = store.commitFrame(3);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_FALSE(failed[0].ok);
    EXPECT_EQ(failed[0].error, "disk full");
}

}  // namespace
}  // namespace platform
