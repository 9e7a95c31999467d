/*
 * Takes a profile file away from under an open store, by deleting, moving or replacing it, and
 * checks that commits then fail with the reason while values stay readable in memory. The pattern
 * is to commit once, disturb the path, change a value and commit again. Further tests reopen the
 * path after the store has closed, to see what really reached the disk. The last one covers a file
 * with two hard links, which is refused at opening.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/store/RawSqlite.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// With pages of 4096 bytes this text needs at least five, so stray writes over the file have more
// to damage than a single page.
const std::string kBigText(20000, 'b');

// Another player's profile, with an entry large enough to span pages of its own.
void writeOtherProfile(const fs::path& path) {
    // The store closes when this function returns, so callers rename a finished file. A failed
    // ASSERT leaves this function only; the calling test carries on.
    auto other = SqliteStore::open(path);
    ASSERT_TRUE(other.store) << other.error;
    other.store->setText("BIG", kBigText);
    other.store->setInt("GOLD", 500);
    ASSERT_TRUE(other.store->commit().ok);
}

// One way to lose the file. The reason must match the store's wording exactly, since the test
// builds the whole error message from it.
struct LostFile {
    const char* name;
    std::function<void(const fs::path& profile, const fs::path& folder)> lose;
    const char* reason;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const LostFile& lost, std::ostream* out) { *out << lost.name; }

class SqliteStoreLosingItsFile : public ::testing::TestWithParam<LostFile> {};

// Deleting or replacing a profile under a running game once went unseen: the saves went on
// being reported into a file no name led to, and its log was later laid over the new file.
TEST_P(SqliteStoreLosingItsFile, StopsSavingSaysWhyAndLeavesNoLogOverTheFileAtThePath) {
    TempFolder folder;
    const fs::path path = folder / "profile.db";
    auto opened = SqliteStore::open(path);
    ASSERT_TRUE(opened.store) << opened.error;
    SqliteStore& store = *opened.store;
    store.setInt("GOLD", 1);
    ASSERT_TRUE(store.commit().ok);

    // The store still has the file open here. On POSIX systems an open file outlives its name, so
    // writes alone would not reveal the loss.
    GetParam().lose(path, folder.path());
    store.setInt("GOLD", 2);
    const CommitResult failed = store.commit();

    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.error, "cannot save profile \"" + path.string() + "\": " + GetParam().reason +
                                "; nothing more is saved to it");
    EXPECT_EQ(store.getInt("GOLD"), 2);  // the game plays on from memory
    // A game killed now leaves nothing of its own to be laid over whatever the path leads to.
    const fs::path log = path.string() + "-wal";
    // A missing log and an empty one are equally good: neither holds a frame that could be
    // replayed.
    if (fs::exists(log)) {
        EXPECT_EQ(fs::file_size(log), 0u);
    }
    store.setInt("GOLD", 3);
    EXPECT_FALSE(store.commit().ok) << "a later frame saved after all";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SqliteStoreLosingItsFile,
    ::testing::Values(
        LostFile{"Deleted", [](const fs::path& p, const fs::path&) { fs::remove(p); },
                 "the file was deleted while the game was running"},
        LostFile{"MovedAway", [](const fs::path& p, const fs::path& f) { fs::rename(p, f / "elsewhere.db"); },
                 "the file was moved away while the game was running"},
        LostFile{"ReplacedByRename",
                 [](const fs::path& p, const fs::path& f) {
                     // Built in the same folder, so the rename stays within one file system and
                     // replaces the profile in a single step.
                     writeOtherProfile(f / "other.db");
                     fs::rename(f / "other.db", p);
                 },
                 "another file was put in its place while the game was running"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteStoreLosingItsFile, TheFilePutInItsPlaceKeepsEveryByteOfItsOwn) {
    TempFolder folder;
    const fs::path path = folder / "profile.db";
    writeOtherProfile(folder / "other.db");
    {
        // The inner scope closes the store before the checks, because closing a SQLite database
        // can fold its log into the file. The values differ from the other profile's, so any that
        // leaked would show.
        auto opened = SqliteStore::open(path);
        ASSERT_TRUE(opened.store) << opened.error;
        opened.store->setText("BIG", "mine");
        opened.store->setInt("GOLD", 1);
        ASSERT_TRUE(opened.store->commit().ok);
        fs::rename(folder / "other.db", path);
        opened.store->setInt("GOLD", 2);
        EXPECT_FALSE(opened.store->commit().ok);
    }
    // Finds damaged pages that reading two entries could miss.
    EXPECT_EQ(queryText(path, "PRAGMA integrity_check"), "ok");
    auto reopened = SqliteStore::open(path);
    ASSERT_TRUE(reopened.store) << reopened.error;
    EXPECT_EQ(reopened.store->getText("BIG"), kBigText);
    EXPECT_EQ(reopened.store->getInt("GOLD"), 500);
}

TEST(SqliteStoreLosingItsFile, SavingResumesOnceThePathLeadsToTheFileAgain) {
    TempFolder folder;
    const fs::path path = folder / "profile.db";
    {
        auto opened = SqliteStore::open(path);
        ASSERT_TRUE(opened.store) << opened.error;
        opened.store->setInt("GOLD", 1);
        ASSERT_TRUE(opened.store->commit().ok);
        // Renaming there and back keeps the same underlying file, unlike putting a copy at the
        // path.
        fs::rename(path, folder / "aside.db");
        opened.store->setInt("GOLD", 2);
        EXPECT_FALSE(opened.store->commit().ok);
        fs::rename(folder / "aside.db", path);
        // Nothing is set again before this commit: the 2 from the refused one is still pending and
        // must be saved now.
        const CommitResult resumed = opened.store->commit();
        EXPECT_TRUE(resumed.ok) << resumed.error;
    }
    auto reopened = SqliteStore::open(path);
    ASSERT_TRUE(reopened.store) << reopened.error;
    EXPECT_EQ(reopened.store->getInt("GOLD"), 2);
}

TEST(SqliteStoreOpen, AProfileWithASecondNameIsRefusedUnderEitherName) {
    TempFolder folder;
    const fs::path path = folder / "p2.db";
    writeOtherProfile(path);
    const fs::path link = folder / "h2.db";
    ASSERT_EQ(::link(path.c_str(), link.c_str()), 0);
    const std::string before = readBytes(path);
    for (const fs::path& name : {path, link}) {
        auto opened = SqliteStore::open(name);
        EXPECT_FALSE(opened.store);
        EXPECT_EQ(opened.error, "cannot open profile \"" + name.string() +
                                    "\": it has 2 names (hard links), and a profile is played under one name only: "
                                    "remove the other names");
        EXPECT_EQ(opened.refusal, SqliteStore::Refusal::LeftAsItIs);
    }
    EXPECT_EQ(readBytes(path), before);
    // Just the two names remain, so the refused openings left no log or other file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
    // With one name left the same profile opens, so the refusal was not lasting.
    fs::remove(link);
    EXPECT_TRUE(SqliteStore::open(path).store);
}

}  // namespace
}  // namespace platform
