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
// uncommitted transaction is lost); FULL syncs the log at every commit, so a power
// loss loses nothing that was reported durable. Only frames that wrote something
// commit.
//
// Every entry is read into memory at open; reads never touch the disk.
// Writes go to memory and to the frame's pending list. commitFrame() hands that list to the
// store's writer thread and returns at once; the writer commits each frame's list as one
// transaction, in frame order, and when the disk is slower than the frames it merges the
// frames queued behind a commit into the next transaction (whole frames, never part of one).
// A commit that fails keeps its writes, and the next frame's hand-over retries them together
// with its own. commit() hands over what is left and waits until the writer has done
// everything. The writer starts with the store and is joined by its destructor, after it has
// written everything handed to it (writes never handed over are dropped: part of a frame is
// never written).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/KeyValueStore.h"
#include "platform/store/SqliteProfileLock.h"
#include "platform/store/StoredValues.h"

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
    std::vector<CommitResult> commitFrame(std::int64_t frame) override;

    // Called on the writer thread with the last frame of each commit that wrote, as soon as it
    // is durable, before the frame thread hears of it. Set it before the first write.
    void onDurable(std::function<void(std::int64_t)> listener);

    const std::filesystem::path& path() const;
    // Keys whose last write is not yet durable: this frame's, handed over, or kept after a
    // failure; waits for the commit the writer has in hand (never call it while the writer is held).
    std::size_t pendingWrites() const;
    // Transactions this connection has committed to the file.
    std::size_t transactionsCommitted() const;

    // The store's test hooks (a failing disk, a slow one, no thread to give): a test includes
    // platform/store/internal/SqliteStoreTesting.h.
    struct Testing;

private:
    // The connection, the values and the writer thread with what it shares with the frame
    // thread; kept out of this header so that neither SQLite nor the threads show through it.
    class State;
    explicit SqliteStore(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

// $XDG_DATA_HOME/campaign/profile.db, else $HOME/.local/share/campaign/profile.db;
// nothing when neither is set to an absolute path.
std::optional<std::filesystem::path> defaultProfilePath();
std::optional<std::filesystem::path> defaultProfilePath(const char* xdgDataHome, const char* home);

}  // namespace platform
