#include "platform/store/internal/SqliteLogReplay.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/store/SqliteProfileInspection.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPageSize = 4096;
constexpr std::size_t kFrameSize = 24 + kPageSize;

// A profile as a killed game leaves it: the file and a log of many commits beside it, some
// of which grow the file by pages. Halfway a checkpoint folds the log into the file, so the
// log starts again over frames of the earlier round, which carry the old salts.
struct KilledProfile {
    std::string file, log;
};

void checkpoint(const fs::path& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

KilledProfile killedProfile(const TempFolder& folder) {
    const fs::path path = folder / "live.db";
    auto opened = SqliteStore::open(path);
    EXPECT_TRUE(opened.store) << opened.error;
    for (int commit = 0; commit < 24; ++commit) {
        if (commit == 18) checkpoint(path);
        opened.store->setInt("GOLD", commit * 10);
        opened.store->setText("NOTE" + std::to_string(commit), std::string(static_cast<std::size_t>(300 * commit), 'n'));
        if (commit % 5 == 4) opened.store->deleteKey("NOTE" + std::to_string(commit - 2));
        EXPECT_TRUE(opened.store->commit().ok);
    }
    // Read while the store is open, before a close folds the log into the file.
    return {readBytes(path), readBytes(path.string() + "-wal")};
}

// What a database holds, as text: its entries, or "empty" without the profile table.
std::string entriesAsText(const ProfileEntries& entries) {
    std::string text;
    for (const auto& [key, value] : entries) {
        text += key + "=";
        if (const auto* number = std::get_if<std::int32_t>(&value)) text += "int " + std::to_string(*number);
        else text += "text " + std::to_string(std::get<std::string>(value).size()) + " bytes";
        text += ";";
    }
    return text.empty() ? "empty" : text;
}

// SQLite's own recovery of the pair, on a copy it may write to.
std::string recoveredBySqlite(const fs::path& folder, const KilledProfile& pair) {
    const fs::path path = folder / "sqlite.db";
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path.string() + suffix, ignored);
    writeBytes(path, pair.file);
    writeBytes(path.string() + "-wal", pair.log);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* select = nullptr;
    ProfileEntries entries;
    std::string result;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM profile_entries", -1, &select, nullptr) == SQLITE_OK) {
        while (sqlite3_step(select) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            const std::string kind = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            if (kind == "int") entries[key] = StoredValue(sqlite3_column_int(select, 2));
            else entries[key] = StoredValue(std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 2)),
                                                        static_cast<std::size_t>(sqlite3_column_bytes(select, 2))));
        }
        result = entriesAsText(entries);
    } else {
        result = pair.file.empty() && std::string(sqlite3_errmsg(db)).find("no such table") != std::string::npos
                     ? "empty"
                     : std::string("error: ") + sqlite3_errmsg(db);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return result;
}

// The same pair read by the store's inspection, which replays the log in memory.
std::string readInMemory(const fs::path& folder, const KilledProfile& pair) {
    const fs::path path = folder / "profile.db";
    writeBytes(path, pair.file);
    writeBytes(path.string() + "-wal", pair.log);
    auto inspected = inspectProfileFile(path);
    if (const auto* refused = std::get_if<RefusedProfileFile>(&inspected)) return "refused: " + refused->error;
    if (std::holds_alternative<EmptyProfileDatabase>(inspected)) return "empty";
    return entriesAsText(std::get<ProfileEntries>(inspected));
}

TEST(SqliteLogReplay, ReadsEveryCutOfAKilledGamesLogAsSqlitesRecoveryDoes) {
    TempFolder folder;
    const KilledProfile killed = killedProfile(folder);
    ASSERT_GT(killed.log.size(), 20 * kFrameSize) << "the log holds the commits";
    ASSERT_GT(killed.file.size(), 0u) << "the checkpoint wrote the first commits into the file";

    std::size_t cuts = 0;
    for (std::size_t frameEnd = 32; frameEnd <= killed.log.size(); frameEnd += kFrameSize) {
        // A kill lands at a frame's end, inside its header or inside its page.
        for (std::size_t back : {std::size_t{0}, std::size_t{1}, kFrameSize - 12, kFrameSize - 100}) {
            if (back > frameEnd) continue;
            const KilledProfile cut{killed.file, killed.log.substr(0, frameEnd - back)};
            ASSERT_EQ(readInMemory(folder.path(), cut), recoveredBySqlite(folder.path(), cut))
                << "the log cut at byte " << cut.log.size() << " of " << killed.log.size();
            ++cuts;
        }
    }
    EXPECT_GT(cuts, 80u);
}

TEST(SqliteLogReplay, StopsWhereAFrameWasTornOrOverwrittenAsSqliteDoes) {
    TempFolder folder;
    const KilledProfile killed = killedProfile(folder);
    const std::size_t frames = (killed.log.size() - 32) / kFrameSize;
    for (std::size_t frame = 0; frame < frames; frame += 3) {
        // A byte of the page, of the frame's salt, of its page number.
        for (std::size_t within : {std::size_t{24 + 700}, std::size_t{9}, std::size_t{3}}) {
            KilledProfile broken = killed;
            broken.log[32 + frame * kFrameSize + within] ^= 0x5A;
            ASSERT_EQ(readInMemory(folder.path(), broken), recoveredBySqlite(folder.path(), broken))
                << "frame " << frame + 1 << ", byte " << within;
        }
    }
}

TEST(SqliteLogReplay, IgnoresALogWhoseHeaderDoesNotHold) {
    TempFolder folder;
    const KilledProfile killed = killedProfile(folder);
    for (std::size_t at : {std::size_t{0}, std::size_t{8}, std::size_t{17}, std::size_t{27}}) {
        KilledProfile broken = killed;
        broken.log[at] ^= 0x01;
        EXPECT_EQ(sqlite::replayLog(broken.file, broken.log).outcome, sqlite::ReplayedDatabase::Outcome::NothingCommitted)
            << "byte " << at;
        EXPECT_EQ(readInMemory(folder.path(), broken), recoveredBySqlite(folder.path(), broken)) << "byte " << at;
    }
    EXPECT_EQ(sqlite::replayLog(killed.file, killed.log.substr(0, 32)).outcome,
              sqlite::ReplayedDatabase::Outcome::NothingCommitted);
}

TEST(SqliteLogReplay, ReadingAKilledGamesProfileNeedsNoTemporaryFolder) {
    TempFolder folder;
    const KilledProfile killed = killedProfile(folder);
    const std::string expected = recoveredBySqlite(folder.path(), killed);
    const char* before = std::getenv("TMPDIR");
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;

    for (const fs::path& tmp : {folder / "missing", folder / "live.db"}) {
        setenv("TMPDIR", tmp.c_str(), 1);
        EXPECT_EQ(readInMemory(folder.path(), killed), expected) << "TMPDIR=" << tmp;
    }
    if (saved) setenv("TMPDIR", saved->c_str(), 1);
    else unsetenv("TMPDIR");
}

}  // namespace
}  // namespace platform
