#pragma once

// The player profile on disk: one SQLite database file.
//
// Format (version 1):
//   PRAGMA application_id = 0x434D504E ("CMPN"), marks the file as ours.
//   PRAGMA user_version   = the format version, 1.
//   CREATE TABLE profile_entries (
//       key   TEXT PRIMARY KEY NOT NULL,
//       kind  TEXT NOT NULL,  -- 'int' (value is an INTEGER in 32-bit range) or 'text' (value is TEXT)
//       value NOT NULL
//   ) WITHOUT ROWID;
//
// Versioning: a file whose user_version is newer than this program knows is
// refused and left untouched, so an older build never damages a newer
// player's profile. When a version 2 exists, version 1 files are upgraded at
// open, in one transaction.
//
// Opening never writes to a file it refuses, nor beside it: the file is first read without a
// writing connection (not a database / damaged / another program's / newer version), and
// only a usable file is opened for writing; what a refused open made (a new file, the log
// and its index) is removed again.
//
// One process per profile: the process holds an exclusive flock on the file while it has
// it open (SqliteProfileLock.h); another process opening it is refused at once.
//
// Durability: journal_mode WAL with synchronous FULL. WAL keeps every
// committed transaction intact when the process is killed mid-write (only the
// uncommitted frame is lost); FULL syncs the log at every commit, so a power
// loss loses nothing that commit() reported as done. Only frames that wrote
// something commit, so the extra sync costs nothing the player notices.
//
// Every entry is read into memory at open; reads never touch the disk.
// Writes go to memory and to a pending list that commit() writes in one
// transaction. A commit that fails keeps the pending list for the next one.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/KeyValueStore.h"
#include "platform/store/SqliteProfileLock.h"
#include "platform/store/StoredValues.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteStore : public KeyValueStore {
public:
    static constexpr std::int32_t kFormatVersion = 1;
    static constexpr std::int32_t kApplicationId = 0x434D504E;

    enum class MissingFolder {
        Refuse,  // a path the player named: a missing folder is a mistake
        Create,  // the program's own data folder
    };

    // What a refused open leaves for the player to do.
    enum class Refusal {
        Damaged,     // the file is damaged or not a profile: moving it aside and starting anew helps
        LeftAsItIs,  // the file may be fine (in use, read-only, a full disk, a newer version): it stays as it is
        NoFile,      // no file was there to leave (a folder, a device, a folder missing or not writable)
    };

    struct OpenResult {
        std::unique_ptr<SqliteStore> store;  // null on failure
        std::string error;                   // names the path and what is wrong
        Refusal refusal = Refusal::NoFile;   // on failure
    };

    struct MoveAsideResult {
        std::optional<std::filesystem::path> movedTo;  // nothing on failure
        std::string error;
    };

    // Opens the profile at path, or creates it when absent or empty. A file that
    // is not ours, damaged, newer or read-only is refused and not modified.
    static OpenResult open(const std::filesystem::path& path, MissingFolder folder = MissingFolder::Refuse);

    // Renames the file (and its SQLite side files) to "<name>.damaged-N" with the
    // first N that is free. Nothing is deleted or overwritten; a file another process has
    // open stays where it is.
    static MoveAsideResult moveAside(const std::filesystem::path& path);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::int32_t getInt(std::string_view key) const override;
    void setInt(std::string_view key, std::int32_t value) override;
    std::string getText(std::string_view key) const override;
    void setText(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    std::optional<StoredValue> get(std::string_view key) const override;
    std::vector<StoredEntry> entries() const override;
    CommitResult commit() override;

    const std::filesystem::path& path() const { return path_; }
    std::size_t pendingWrites() const { return pending_.size(); }
    // Transactions this connection has committed to the file.
    std::size_t transactionsCommitted() const { return transactionsCommitted_; }

    // Test hook standing in for a failing disk: while set, commit() fails after
    // writing this many pending entries inside its transaction and rolls back.
    void injectCommitFault(std::optional<std::size_t> afterWrites) { commitFault_ = afterWrites; }

private:
    using Map = StoredValues::Map;
    using PendingMap = std::map<std::string, std::optional<StoredValue>, std::less<>>;

    SqliteStore(std::filesystem::path path, sqlite3* db, Map values, sqlite::FileDescriptor lock);
    void markPending(std::string_view key, std::optional<StoredValue> value);
    CommitResult failCommit(std::string_view what);
    static int countCommit(void* self);

    std::filesystem::path path_;
    sqlite::FileDescriptor lock_;  // closed after the connection: closing it drops the lock
    sqlite3* db_;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    StoredValues values_;
    PendingMap pending_;
    std::optional<std::size_t> commitFault_;
    std::size_t transactionsCommitted_ = 0;
};

// $XDG_DATA_HOME/campaign/profile.db, else $HOME/.local/share/campaign/profile.db;
// nothing when neither is set to an absolute path.
std::optional<std::filesystem::path> defaultProfilePath();
std::optional<std::filesystem::path> defaultProfilePath(const char* xdgDataHome, const char* home);

}  // namespace platform
