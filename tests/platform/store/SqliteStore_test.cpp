/*
 * Checks what a SqliteStore keeps across commits, failures and reopening. Values go in through one
 * store, and are then read by a second store after the first is gone, or by a separate look at the
 * file while the first is still open. That separates what is merely pending, which the open
 * store's reads already show, from what a commit has put on disk. Raw SQL and a child process that
 * ends abruptly cover files the store did not write or close itself.
 */
#include "platform/store/SqliteStore.h"
#include "platform/store/internal/SqliteStoreTesting.h"

#include <gtest/gtest.h>

#include <limits>
#include <variant>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/store/RawSqlite.h"
#include "platform/store/SqliteProfileInspection.h"
#include "platform/store/TempFolder.h"

namespace platform {
namespace {

class SqliteStoreTest : public ::testing::Test {
protected:
    // Returns null when the open is refused. It uses EXPECT because ASSERT cannot be used in a
    // function that returns a value, so a caller has to check the pointer itself to stop early.
    std::unique_ptr<SqliteStore> openStore() {
        auto opened = SqliteStore::open(path);
        EXPECT_EQ(opened.error, "");
        return std::move(opened.store);
    }

    TempFolder folder;
    std::filesystem::path path = folder / "profile.db";
};

// Reads the marks from the file and not from the store: a later open relies on version and
// application id to recognise a profile, and SQLite keeps WAL mode in the file.
TEST_F(SqliteStoreTest, ANewFileCarriesTheFormatVersionAndUsesWal) {
    auto store = openStore();
    ASSERT_TRUE(store);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(queryText(path, "PRAGMA user_version"), std::to_string(SqliteStore::kFormatVersion));
    EXPECT_EQ(queryText(path, "PRAGMA application_id"), std::to_string(SqliteStore::kApplicationId));
    EXPECT_EQ(queryText(path, "PRAGMA journal_mode"), "wal");
    EXPECT_TRUE(store->entries().empty());
}

TEST_F(SqliteStoreTest, ReopeningSeesCommittedValuesWithTheirKinds) {
    // Pasted into an SQL statement, this key would close the string and drop the table. It must
    // come back as plain data.
    const std::string awkwardKey = "K'); DROP TABLE profile_entries; --";
    {
        auto store = openStore();
        ASSERT_TRUE(store);
        store->setInt("CASH", 150);
        store->setInt("LOW", std::numeric_limits<std::int32_t>::min());
        store->setInt("HIGH", std::numeric_limits<std::int32_t>::max());
        store->setText("PRIMARYEQUIPPEDWEAPON", "MP5");
        store->setText("EMPTY", "");
        store->setText("CHINESE", "完成时间->2:00");
        store->setText(awkwardKey, "it's \"quoted\"");
        store->setText("NUMBER-AS-TEXT", "42");
        store->setInt("GONE", 1);
        ASSERT_TRUE(store->commit().ok);
        // Deleted after a commit, so a row already on disk has to go, not just a pending write.
        store->deleteKey("GONE");
        ASSERT_TRUE(store->commit().ok);
    }
    auto store = openStore();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("CASH"), 150);
    EXPECT_EQ(store->getInt("LOW"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store->getInt("HIGH"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store->getText("PRIMARYEQUIPPEDWEAPON"), "MP5");
    EXPECT_TRUE(store->hasKey("EMPTY"));
    EXPECT_EQ(store->getText("EMPTY"), "");
    EXPECT_EQ(store->getText("CHINESE"), "完成时间->2:00");
    EXPECT_EQ(store->getText(awkwardKey), "it's \"quoted\"");
    // Compares the stored value with its kind: text that looks like a number must stay text. Asked
    // for as an integer it gives 0, not 42.
    EXPECT_EQ(store->get("NUMBER-AS-TEXT"), std::optional<StoredValue>(StoredValue(std::string("42"))));
    EXPECT_EQ(store->getInt("NUMBER-AS-TEXT"), 0);
    EXPECT_FALSE(store->hasKey("GONE"));
    // Nine keys were written and GONE was deleted, which leaves eight.
    EXPECT_EQ(store->entries().size(), 8U);
}

TEST_F(SqliteStoreTest, WritesWithoutACommitAreLostOnReopen) {
    {
        auto store = openStore();
        store->setInt("CASH", 100);
        ASSERT_TRUE(store->commit().ok);
        store->setInt("CASH", 900);
        store->setInt("GOLD", 5);
        // The pending 900 and the deletion are both dropped with the store, so the reopened file
        // still has the committed 100.
        store->deleteKey("CASH");
        EXPECT_FALSE(store->hasKey("CASH"));
    }
    auto store = openStore();
    EXPECT_EQ(store->getInt("CASH"), 100);
    EXPECT_FALSE(store->hasKey("GOLD"));
}

TEST_F(SqliteStoreTest, ACommitIsOneTransactionAndNothingPendingIsNone) {
    auto store = openStore();
    const std::size_t before = store->transactionsCommitted();
    for (int level = 1; level <= 40; ++level) store->setInt("LEVEL-" + std::to_string(level), 1);
    store->setText("PLAYDATE", "2024-05-01 08:00:00");
    // Deletes a key whose write is still pending. All 42 calls, 40 levels, a date and this
    // deletion, must end up in a single transaction.
    store->deleteKey("LEVEL-40");
    ASSERT_TRUE(store->commit().ok);
    EXPECT_EQ(store->transactionsCommitted(), before + 1);
    EXPECT_EQ(store->pendingWrites(), 0U);

    ASSERT_TRUE(store->commit().ok);
    EXPECT_EQ(store->transactionsCommitted(), before + 1);
}

TEST_F(SqliteStoreTest, ACommitThatFailsHalfwayLeavesNothingOnDisk) {
    auto store = openStore();
    store->setInt("A", 1);
    ASSERT_TRUE(store->commit().ok);

    for (const char* key : {"B", "C", "D", "E"}) store->setInt(key, 2);
    store->setInt("A", 2);
    // Strikes while five writes are pending, four new keys and a change to A. The file must then
    // hold A with its old value 1 and none of the others.
    SqliteStore::Testing::injectCommitFault(*store, 3);
    EXPECT_FALSE(store->commit().ok);

    // What is on disk, read beside the open store as a later open would read it.
    auto onDisk = inspectProfileFile(path);
    ASSERT_TRUE(std::holds_alternative<ProfileEntries>(onDisk));
    const auto& entries = std::get<ProfileEntries>(onDisk);
    EXPECT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries.at("A"), StoredValue(std::int32_t{1}));
}

TEST_F(SqliteStoreTest, AFailedCommitKeepsItsWritesAndTheNextCommitSavesThem) {
    {
        auto store = openStore();
        store->setInt("CASH", 150);
        store->setInt("STALE", 1);
        ASSERT_TRUE(store->commit().ok);

        store->setInt("CASH", 300);
        store->deleteKey("STALE");
        SqliteStore::Testing::injectCommitFault(*store, 0);
        const CommitResult failed = store->commit();
        EXPECT_FALSE(failed.ok);
        EXPECT_NE(failed.error.find(path.string()), std::string::npos) << failed.error;
        EXPECT_EQ(store->getInt("CASH"), 300);
        EXPECT_FALSE(store->hasKey("STALE"));
        // The changed CASH and the deleted STALE: a deletion waits to be retried just as a changed
        // value does.
        EXPECT_EQ(store->pendingWrites(), 2U);

        EXPECT_FALSE(store->commit().ok);  // the disk is still failing

        SqliteStore::Testing::injectCommitFault(*store, std::nullopt);
        store->setInt("GOLD", 5);
        // Saves the two writes that failed twice together with the new GOLD.
        ASSERT_TRUE(store->commit().ok);
        EXPECT_EQ(store->pendingWrites(), 0U);
    }
    auto store = openStore();
    EXPECT_EQ(store->getInt("CASH"), 300);
    EXPECT_EQ(store->getInt("GOLD"), 5);
    EXPECT_FALSE(store->hasKey("STALE"));
}

// Pins the file format from outside: the rows come from plain SQL, so a change to the table, the
// kind names or the two marks that shuts out existing profiles fails here, even if the store can
// still read its own files.
TEST_F(SqliteStoreTest, AFileWrittenInTheDocumentedFormatIsRead) {
    runSql(path,
           "CREATE TABLE profile_entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL) "
           "WITHOUT ROWID;"
           "INSERT INTO profile_entries VALUES ('CASH', 'int', 150), ('PRIMARYEQUIPPEDWEAPON', 'text', 'AK47');"
           "PRAGMA application_id = 1129140302; PRAGMA user_version = 1;");
    auto store = openStore();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("CASH"), 150);
    EXPECT_EQ(store->getText("PRIMARYEQUIPPEDWEAPON"), "AK47");
}

TEST_F(SqliteStoreTest, AKilledProcessKeepsWhatItCommitted) {
    // The parent has no store open at this point. SQLite connections must not be carried across a
    // fork, and neither would a writer thread be.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto opened = SqliteStore::open(path);
        // The child reports through its exit code, 2 for a refused open and 3 for a failed commit,
        // because a failed GoogleTest check in the child would not reach the parent.
        if (!opened.store) _exit(2);
        opened.store->setInt("CASH", 77);
        if (!opened.store->commit().ok) _exit(3);
        opened.store->setInt("GOLD", 9);
        _exit(0);  // no destructor, no checkpoint: the log stays as a kill leaves it
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    // Shows that the child really skipped the orderly close, so the open below has to recover CASH
    // with the log still there.
    ASSERT_TRUE(std::filesystem::exists(path.string() + "-wal"));

    auto store = openStore();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("CASH"), 77);
    EXPECT_FALSE(store->hasKey("GOLD"));
}

}  // namespace
}  // namespace platform
