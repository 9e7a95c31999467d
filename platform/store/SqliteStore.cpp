#include "platform/store/SqliteStore.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <thread>
#include <mutex>
#include <map>
#include <condition_variable>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <variant>

#include "platform/store/SqliteProfileFiles.h"
#include "platform/store/SqliteProfileInspection.h"
#include "platform/store/SqliteProfileLock.h"
#include "platform/store/internal/SqliteStoreTesting.h"
#include "platform/store/internal/SqliteSupport.h"

namespace fs = std::filesystem;

namespace platform {

using namespace sqlite;

namespace {

constexpr int kBusyTimeoutMs = 2000;
// A failed commit's reason when there was no memory for a longer one (it fits in a string's own room).
constexpr const char* kOutOfMemory = "out of memory";
constexpr std::size_t kFinishedRoom = 16;

std::string formatSchema() {
    return std::string("BEGIN IMMEDIATE;") + kProfileTableSql +
           ";PRAGMA application_id = " +
           std::to_string(SqliteStore::kApplicationId) + ";PRAGMA user_version = " +
           std::to_string(SqliteStore::kFormatVersion) + ";COMMIT;";
}

struct Refused {
    std::string error;
    SqliteStore::Refusal refusal = SqliteStore::Refusal::NoFile;
};

fs::path folderOf(const fs::path& file) { return file.parent_path().empty() ? fs::path(".") : file.parent_path(); }

// The program's own folders hold a player's data: only the player may look in them.
std::error_code makeFolders(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return {};
    const fs::path parent = folder.parent_path();
    if (!parent.empty() && parent != folder)
        if (std::error_code failed = makeFolders(parent)) return failed;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {errno, std::generic_category()};
    return {};
}

// The folder of a missing file: there, made (the program's own), or a refusal.
std::optional<Refused> checkFolder(const fs::path& shown, const fs::path& file, SqliteStore::MissingFolder policy) {
    const fs::path folder = folderOf(file);
    std::error_code error;
    const auto status = fs::status(folder, error);
    if (status.type() == fs::file_type::directory) return std::nullopt;
    if (status.type() != fs::file_type::not_found) {
        return error ? Refused{refusal(shown, "cannot reach the folder " + quoted(folder) + " (" + error.message() + ")")}
                     : Refused{refusal(shown, quoted(folder) + " is not a folder")};
    }
    if (policy == SqliteStore::MissingFolder::Refuse)
        return Refused{refusal(shown, "the folder " + quoted(folder) + " does not exist")};
    if (std::error_code failed = makeFolders(folder))
        return Refused{refusal(shown, "cannot create the folder " + quoted(folder) + " (" + failed.message() + ")")};
    return std::nullopt;
}

// A --profile naming a link plays the file it names; SQLite keeps the side files beside that.
fs::path followLinks(fs::path path) {
    constexpr int kMostLinks = 40;  // as the system follows them
    for (int i = 0; i < kMostLinks; ++i) {
        std::error_code error;
        if (fs::symlink_status(path, error).type() != fs::file_type::symlink) return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error) return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

bool folderWritable(const fs::path& folder) { return access(folder.c_str(), W_OK) == 0; }

// SQLite does not always keep the errno of a failed open, so the disk is asked: no block or
// no file left that this process may take.
bool diskFull(const fs::path& folder) {
    struct statvfs disk {};
    if (statvfs(folder.c_str(), &disk) != 0) return false;
    const bool root = geteuid() == 0;
    const auto blocks = root ? disk.f_bfree : disk.f_bavail;
    const auto files = root ? disk.f_ffree : disk.f_favail;
    return blocks == 0 || (disk.f_files > 0 && files == 0);
}

// What an errno of a write beside the file says, for a player.
std::string writeFailure(int error, const fs::path& folder) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return "the disk is full";
        case EACCES:
        case EPERM:
        case EROFS: return "the folder " + quoted(folder) + " cannot be written";
        case EFBIG: return "the file would grow past the size limit for files";
        default: return std::strerror(error);
    }
}

// What a failed SQLite call on the writing connection says: the disk, the folder, another
// program, or the file itself.
Refused connectionFailure(const fs::path& shown, const fs::path& folder, int code, sqlite3* db, bool fileLeft) {
    const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    const int systemError = db ? sqlite3_system_errno(db) : 0;
    const SqliteStore::Refusal left = fileLeft ? SqliteStore::Refusal::LeftAsItIs : SqliteStore::Refusal::NoFile;
    switch (code & 0xff) {
        case SQLITE_FULL: return {refusal(shown, "the disk is full"), left};
        case SQLITE_NOTADB: return {refusal(shown, "not an SQLite database"), SqliteStore::Refusal::Damaged};
        case SQLITE_CORRUPT: return {refusal(shown, "the database is damaged (" + message + ")"), SqliteStore::Refusal::Damaged};
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return {refusal(shown, "another program has it locked (" + message + ")"), left};
        case SQLITE_READONLY:
            if (code == SQLITE_READONLY_DIRECTORY || !folderWritable(folder))
                return {refusal(shown, "the folder " + quoted(folder) + " cannot be written"), left};
            return {refusal(shown, "the file is read-only"), left};
        default:
            if (systemError == ENOSPC || systemError == EDQUOT || systemError == EACCES || systemError == EPERM ||
                systemError == EROFS || systemError == EFBIG)
                return {refusal(shown, writeFailure(systemError, folder)), left};
            if ((code & 0xff) == SQLITE_CANTOPEN && !folderWritable(folder))
                return {refusal(shown, "the folder " + quoted(folder) + " cannot be written"), left};
            if (diskFull(folder)) return {refusal(shown, "the disk is full"), left};
            return {refusal(shown, "cannot open the file for writing (" + message + ")"), left};
    }
}

// What an open that could not have a resource of the machine says.
std::string lackingResource(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error)) return "there is not enough memory to open it";
    return std::string("cannot open it (") + error.what() + ")";
}

// rename(2) replaces an existing target; this never does. Returns 0 or an errno.
int renameWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // The file system cannot rename without replacing: a hard link fails on an existing target.
    if (link(from.c_str(), to.c_str()) != 0) return errno;
    if (unlink(from.c_str()) != 0) return errno;
    return 0;
}

// The file opened and locked for this process, or why not. `created`: this open made it.
struct LockedFile {
    FileDescriptor fd;
    bool created = false;
    std::optional<Refused> refused;
};

// `file` may move on when a link appears at its name meanwhile.
LockedFile openAndLock(const fs::path& shown, fs::path& file, SqliteStore::MissingFolder policy) {
    // A name can change between a look and an open (another process creating, moving or
    // removing it); each such race starts over, and only a few in a row are believable.
    constexpr int kMostAttempts = 20;
    LockedFile locked;
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        std::error_code error;
        const auto status = fs::symlink_status(file, error);
        switch (status.type()) {
            case fs::file_type::not_found: {
                if (auto refused = checkFolder(shown, file, policy)) return {{}, false, refused};
                // O_EXCL makes the creation atomic: of two processes creating a new profile at
                // once, one makes the file, the other finds it there and meets its lock.
                const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
                if (fd < 0) {
                    if (errno == EEXIST) continue;
                    const int failed = errno;
                    if (failed == ENOSPC || failed == EDQUOT || failed == EACCES || failed == EPERM || failed == EROFS)
                        return {{}, false, Refused{refusal(shown, writeFailure(failed, folderOf(file)))}};
                    return {{}, false,
                            Refused{refusal(shown, std::string("cannot create the file (") + std::strerror(failed) + ")")}};
                }
                locked.fd.reset(fd);
                locked.created = true;
                break;
            }
            case fs::file_type::directory: return {{}, false, Refused{refusal(shown, "it is a folder, not a file")}};
            case fs::file_type::regular: {
                const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
                if (fd < 0) {
                    if (errno == ENOENT || errno == ELOOP) continue;
                    return {{}, false,
                            Refused{refusal(shown, std::string("cannot read the file (") + std::strerror(errno) + ")"),
                                    SqliteStore::Refusal::LeftAsItIs}};
                }
                locked.fd.reset(fd);
                locked.created = false;
                break;
            }
            case fs::file_type::symlink:
                file = followLinks(file);
                if (fs::symlink_status(file, error).type() == fs::file_type::symlink)
                    return {{}, false, Refused{refusal(shown, "it is a symbolic link that leads round in a loop")}};
                continue;
            default:
                if (error)
                    return {{}, false, Refused{refusal(shown, "cannot read the file (" + error.message() + ")")}};
                return {{}, false, Refused{refusal(shown, "it is not a regular file")}};
        }

        std::string lockError;
        switch (lockExclusively(locked.fd, lockError)) {
            case LockOutcome::Locked: break;
            case LockOutcome::HeldElsewhere:
                return {{}, false, Refused{refusal(shown, heldBy(locked.fd)), SqliteStore::Refusal::LeftAsItIs}};
            case LockOutcome::Failed:
                return {{}, false,
                        Refused{refusal(shown, "cannot lock the file (" + lockError + ")"), SqliteStore::Refusal::LeftAsItIs}};
        }
        if (namesTheSameFile(locked.fd, file)) {
            // A crashed game's log lies beside the name it played under, and SQLite finds it
            // by name: played through another name the file would miss it, and a later game
            // under the first name would lay that stale log over what was played since.
            if (const unsigned long names = linkCount(locked.fd); names > 1) {
                if (locked.created) fs::remove(file, error);
                return {{}, false,
                        Refused{refusal(shown, "it has " + std::to_string(names) +
                                                   " names (hard links), and a profile is played under one name "
                                                   "only: remove the other names"),
                                SqliteStore::Refusal::LeftAsItIs}};
            }
            return locked;
        }
        locked.fd.reset();
    }
    return {{}, false,
            Refused{refusal(shown, "it kept being replaced while it was opened"), SqliteStore::Refusal::LeftAsItIs}};
}

}  // namespace

// The store's working parts. The frame thread owns values_, pending_ and lastFrame_; the writer
// owns the connection once it runs; what they share is under mutex_.
class SqliteStore::State {
public:
    using Map = StoredValues::Map;
    using PendingMap = std::map<std::string, std::optional<StoredValue>, std::less<>>;
    struct FrameWrites {
        std::int64_t frame = 0;
        PendingMap writes;  // empty: a retry of the writes a failed commit kept
    };

    State(fs::path path, sqlite3* db, Map values, FileDescriptor lock);
    ~State();

    // Starts the writer thread; the reason when the system would not give one.
    std::optional<std::string> startWriter();
    void markPending(std::string_view key, std::optional<StoredValue> value);
    bool handOver(std::int64_t frame);  // under mutex_; whether the writer has something new
    std::vector<CommitResult> commitFrame(std::int64_t frame);
    CommitResult commit();
    std::size_t pendingWrites() const;
    void writerLoop();
    CommitResult writeBatch(const PendingMap& batch, std::optional<std::size_t> fault);
    CommitResult failCommit(std::string_view what);
    void recordFinished(CommitResult done);
    bool stillAtPath();
    static int countCommit(void* self);

    fs::path path_;
    FileDescriptor lock_;  // closed after the connection: closing it drops the lock
    sqlite3* db_;          // the writer's alone once it runs
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    std::atomic<std::size_t> transactionsCommitted_ = 0;
    std::function<void(std::int64_t)> durable_;
    std::string lostReason_;  // the writer's: why the path no longer leads to the file

    // The frame thread's.
    StoredValues values_;
    PendingMap pending_;
    std::int64_t lastFrame_ = 0;

    // Shared with the writer, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable wake_;             // the writer: frames queued, a release, or the end
    mutable std::condition_variable settled_;  // a commit finished, or the writer stopped at a hold
    std::vector<FrameWrites> queue_;
    PendingMap kept_;  // a failed commit's writes, retried under anything queued after them
    std::vector<CommitResult> finished_;
    std::string lastError_;
    std::optional<std::size_t> commitFault_;
    bool writing_ = false;
    bool held_ = false;
    bool stoppedAtHold_ = false;
    std::size_t releases_ = 0;
    bool stopping_ = false;
    // Set under mutex_, read without it: a frame with nothing to hand over or to hear takes no lock.
    std::atomic<bool> somethingToHear_ = false;
    std::atomic<bool> writesKept_ = false;

    std::thread writer_;  // started by open() once everything above is made
};

namespace {
// Set by a test standing in for a system with no thread to give.
std::atomic<bool> writerStartFails = false;
}  // namespace

SqliteStore::OpenResult SqliteStore::open(const fs::path& path, MissingFolder folder) {
    if (path.empty()) return {nullptr, "cannot open profile \"\": no path given", Refusal::NoFile};
    if (!path.has_filename()) return {nullptr, refusal(path, "the path names a folder, not a file"), Refusal::NoFile};

    // Any resource the open cannot have (memory, a thread) is a refusal like the others, with
    // what this open made removed again: an exception never leaves the open.
    fs::path file;
    LockedFile locked;
    try {
        file = followLinks(path);
        locked = openAndLock(path, file, folder);
    } catch (const std::exception& error) {
        return {nullptr, refusal(path, lackingResource(error)), Refusal::LeftAsItIs};
    }
    if (locked.refused) return {nullptr, locked.refused->error, locked.refused->refusal};

    // From here on the file is ours alone. A refusal removes what this open made, the file
    // (when it made it) and the side files SQLite made, so nothing is left beside the file.
    std::array<bool, 3> sideFileWasThere{};
    DbHandle db;
    auto refuse = [&](Refused refused) -> OpenResult {
        // Closing would lay a crashed game's log into the file and remove it: it stays as it was.
        if (db) sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        db.reset();
        std::error_code ignored;
        for (std::size_t i = 0; i < kSideFileSuffixes.size(); ++i)
            if (!sideFileWasThere[i]) fs::remove(withSuffix(file, kSideFileSuffixes[i]), ignored);
        if (locked.created) fs::remove(file, ignored);
        return {nullptr, std::move(refused.error), refused.refusal};
    };
    // Until a side file has been looked for, it counts as there: a failed look removes nothing.
    sideFileWasThere.fill(true);
    try {
        for (std::size_t i = 0; i < kSideFileSuffixes.size(); ++i) {
            std::error_code ignored;
            sideFileWasThere[i] = fs::exists(fs::symlink_status(withSuffix(file, kSideFileSuffixes[i]), ignored));
        }
        bool initialise = locked.created;
        ProfileEntries entries;
        if (!locked.created) {
            ProfileFileInspection inspection = inspectProfileFile(file, path);
            if (auto* refused = std::get_if<RefusedProfileFile>(&inspection))
                return {nullptr, refused->error, refused->damaged ? Refusal::Damaged : Refusal::LeftAsItIs};
            if (std::holds_alternative<EmptyProfileDatabase>(inspection)) {
                initialise = true;
            } else {
                entries = std::get<ProfileEntries>(std::move(inspection));
            }
            // SQLite writes its log beside the file: without it the file cannot be opened for writing.
            if (!sideFileWasThere[0] && !folderWritable(folderOf(file)))
                return {nullptr, refusal(path, "the folder " + quoted(folderOf(file)) + " cannot be written"),
                        Refusal::LeftAsItIs};
            // access() lets root write anything; a file without a single write bit is read-only all the same.
            struct stat held {};
            constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
            if (access(file.c_str(), W_OK) != 0 || fstat(locked.fd.get(), &held) != 0 || (held.st_mode & kWriteBits) == 0)
                return {nullptr, refusal(path, "the file is read-only"), Refusal::LeftAsItIs};
        }

        sqlite3* raw = nullptr;
        int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        db.reset(raw);
        const fs::path dir = folderOf(file);
        if (code != SQLITE_OK) return refuse(connectionFailure(path, dir, code, db.get(), !locked.created));
        if (sqlite3_db_readonly(db.get(), "main") == 1) return refuse({refusal(path, "the file is read-only"), Refusal::LeftAsItIs});

        sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
        // journal_mode reads the file, which opens (or makes) the log and its index beside it: a
        // full disk or a folder that cannot be written shows here, before anything is written.
        if ((code = sqlite3_exec(db.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr)) != SQLITE_OK ||
            (code = sqlite3_exec(db.get(), "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr)) != SQLITE_OK ||
            (code = sqlite3_exec(db.get(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr)) != SQLITE_OK)
            return refuse(connectionFailure(path, dir, code, db.get(), !locked.created));
        if (initialise && (code = sqlite3_exec(db.get(), formatSchema().c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) {
            Refused refused = connectionFailure(path, dir, code, db.get(), !locked.created);
            if (!sqlite3_get_autocommit(db.get())) sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            return refuse(std::move(refused));
        }

        Statement upsert = prepare(db.get(), "INSERT OR REPLACE INTO profile_entries (key, kind, value) VALUES (?1, ?2, ?3)", code);
        if (code != SQLITE_OK) return refuse(connectionFailure(path, dir, code, db.get(), !locked.created));
        Statement remove = prepare(db.get(), "DELETE FROM profile_entries WHERE key = ?1", code);
        if (code != SQLITE_OK) return refuse(connectionFailure(path, dir, code, db.get(), !locked.created));
        auto state = std::make_unique<State>(path, db.get(), std::move(entries), std::move(locked.fd));
        db.release();
        state->upsert_ = upsert.release();
        state->remove_ = remove.release();
        std::unique_ptr<SqliteStore> store(new SqliteStore(std::move(state)));
        if (std::optional<std::string> failed = store->state_->startWriter()) {
            // The lock stays held until what this open made is gone again.
            locked.fd = std::move(store->state_->lock_);
            db.reset(std::exchange(store->state_->db_, nullptr));
            sqlite3_commit_hook(db.get(), nullptr, nullptr);
            store.reset();
            return refuse({refusal(path, "cannot start the thread that saves it (" + *failed + ")"),
                           locked.created ? Refusal::NoFile : Refusal::LeftAsItIs});
        }
        return {std::move(store), {}, Refusal::NoFile};
    } catch (const std::exception& error) {
        return refuse({refusal(path, lackingResource(error)),
                       locked.created ? Refusal::NoFile : Refusal::LeftAsItIs});
    }
}

SqliteStore::MoveAsideResult SqliteStore::moveAside(const fs::path& path) {
    std::error_code error;
    const auto kind = fs::symlink_status(path, error).type();
    if (kind == fs::file_type::not_found || kind == fs::file_type::none) {
        return {std::nullopt, "cannot move " + quoted(path) + " aside: it does not exist"};
    }
    // Only a profile file moves: a folder given by mistake keeps its name and everything in it.
    if (kind != fs::file_type::regular && kind != fs::file_type::symlink) {
        return {std::nullopt, "cannot move " + quoted(path) + " aside: it is not a file"};
    }
    // A profile in play stays where it is: the lock is held while it moves, so no other process
    // opens it halfway. A link that leads nowhere has nothing to lock and moves as it is.
    FileDescriptor held(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (held) {
        std::string lockError;
        switch (lockExclusively(held, lockError)) {
            case LockOutcome::Locked: break;
            case LockOutcome::HeldElsewhere:
                return {std::nullopt, "cannot move " + quoted(path) + " aside: " + heldBy(held)};
            case LockOutcome::Failed:
                return {std::nullopt, "cannot move " + quoted(path) + " aside: cannot lock it (" + lockError + ")"};
        }
    }
    constexpr int kMostAttempts = 1000;
    for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
        const fs::path target = withSuffix(path, ".damaged-" + std::to_string(attempt));
        bool taken = fs::exists(fs::symlink_status(target, error));
        for (auto suffix : kSideFileSuffixes) taken = taken || fs::exists(fs::symlink_status(withSuffix(target, suffix), error));
        if (taken) continue;

        const int failure = renameWithoutReplacing(path, target);
        if (failure == EEXIST) continue;
        if (failure != 0) {
            return {std::nullopt, "cannot move " + quoted(path) + " aside: " + std::strerror(failure)};
        }
        // A stale write-ahead log left beside a new file would be replayed into it, so it moves too.
        std::string sideError;
        for (auto suffix : kSideFileSuffixes) {
            const fs::path side = withSuffix(path, suffix);
            if (!fs::exists(fs::symlink_status(side, error))) continue;
            if (const int sideFailure = renameWithoutReplacing(side, withSuffix(target, suffix)); sideFailure != 0) {
                sideError = "moved " + quoted(path) + " to " + quoted(target) + " but not " + quoted(side) + ": " +
                            std::strerror(sideFailure);
            }
        }
        return {target, sideError};
    }
    return {std::nullopt, "cannot move " + quoted(path) + " aside: every name up to .damaged-" +
                              std::to_string(kMostAttempts) + " is taken"};
}

SqliteStore::State::State(fs::path path, sqlite3* db, Map values, FileDescriptor lock)
    : path_(std::move(path)), lock_(std::move(lock)), db_(db), values_(std::move(values)) {
    finished_.reserve(kFinishedRoom);
    sqlite3_commit_hook(db_, &State::countCommit, this);
}

SqliteStore::SqliteStore(std::unique_ptr<State> state) : state_(std::move(state)) {}

SqliteStore::~SqliteStore() = default;

std::optional<std::string> SqliteStore::State::startWriter() {
    try {
        if (writerStartFails) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        writer_ = std::thread([this] { writerLoop(); });
    } catch (const std::system_error& error) {
        return error.code().message();
    } catch (const std::exception& error) {
        return lackingResource(error);
    }
    return std::nullopt;
}

SqliteStore::State::~State() {
    if (writer_.joinable()) {
        {
            // Everything handed over is written, a failed commit's writes tried once more; writes
            // never handed over belong to a frame that did not end, and part of a frame is never written.
            std::lock_guard lock(mutex_);
            if (!kept_.empty() && queue_.empty() && !writing_) queue_.push_back({lastFrame_, {}});
            stopping_ = true;
            held_ = false;
            stoppedAtHold_ = false;
            ++releases_;
        }
        wake_.notify_all();
        writer_.join();
    }
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    if (db_) {
        sqlite3_commit_hook(db_, nullptr, nullptr);
        sqlite3_close_v2(db_);
    }
}

int SqliteStore::State::countCommit(void* self) {
    ++static_cast<State*>(self)->transactionsCommitted_;
    return 0;
}

std::int32_t SqliteStore::getInt(std::string_view key) const { return state_->values_.getInt(key); }

void SqliteStore::setInt(std::string_view key, std::int32_t value) {
    state_->values_.set(key, StoredValue(value));
    state_->markPending(key, StoredValue(value));
}

std::string SqliteStore::getText(std::string_view key) const { return state_->values_.getText(key); }

void SqliteStore::setText(std::string_view key, std::string_view value) {
    state_->values_.set(key, StoredValue(std::string(value)));
    state_->markPending(key, StoredValue(std::string(value)));
}

bool SqliteStore::hasKey(std::string_view key) const { return state_->values_.has(key); }

void SqliteStore::deleteKey(std::string_view key) {
    state_->values_.erase(key);
    state_->markPending(key, std::nullopt);
}

std::optional<StoredValue> SqliteStore::get(std::string_view key) const { return state_->values_.get(key); }

std::vector<StoredEntry> SqliteStore::entries() const { return state_->values_.entries(); }

std::vector<CommitResult> SqliteStore::commitFrame(std::int64_t frame) { return state_->commitFrame(frame); }

CommitResult SqliteStore::commit() { return state_->commit(); }

void SqliteStore::onDurable(std::function<void(std::int64_t)> listener) { state_->durable_ = std::move(listener); }

const fs::path& SqliteStore::path() const { return state_->path_; }

std::size_t SqliteStore::pendingWrites() const { return state_->pendingWrites(); }

std::size_t SqliteStore::transactionsCommitted() const { return state_->transactionsCommitted_.load(); }

void SqliteStore::State::markPending(std::string_view key, std::optional<StoredValue> value) {
    auto found = pending_.find(key);
    if (found != pending_.end()) {
        found->second = std::move(value);
    } else {
        pending_.emplace(std::string(key), std::move(value));
    }
}

bool SqliteStore::State::handOver(std::int64_t frame) {
    if (!pending_.empty()) {
        queue_.push_back({frame, std::move(pending_)});
        pending_.clear();
        return true;
    }
    // A failed commit's writes wait for the next frame, as they did when commits ran in the
    // frame: a failing disk is tried once a frame, not as fast as it fails.
    if (!kept_.empty() && queue_.empty() && !writing_) {
        queue_.push_back({frame, {}});
        return true;
    }
    return false;
}

std::vector<CommitResult> SqliteStore::State::commitFrame(std::int64_t frame) {
    lastFrame_ = frame;
    if (pending_.empty() && !writesKept_.load(std::memory_order_acquire) &&
        !somethingToHear_.load(std::memory_order_acquire))
        return {};
    std::vector<CommitResult> heard;
    bool handed = false;
    {
        std::lock_guard lock(mutex_);
        handed = handOver(frame);
        heard.assign(std::make_move_iterator(finished_.begin()), std::make_move_iterator(finished_.end()));
        finished_.clear();  // keeps its room for the writer
        somethingToHear_.store(false, std::memory_order_release);
    }
    if (handed) wake_.notify_one();
    return heard;
}

CommitResult SqliteStore::State::commit() {
    std::unique_lock lock(mutex_);
    if (handOver(lastFrame_)) wake_.notify_one();
    settled_.wait(lock, [&] { return queue_.empty() && !writing_; });
    CommitResult all;
    all.frame = lastFrame_;
    for (CommitResult& done : finished_) {
        if (!done.ok) continue;
        all.written += done.written;
        all.frame = done.frame;
    }
    if (!kept_.empty()) {
        all.ok = false;
        all.error = lastError_;
    }
    finished_.clear();
    somethingToHear_.store(false, std::memory_order_release);
    return all;
}

void SqliteStore::State::writerLoop() {
    std::vector<FrameWrites> taken;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and everything handed over is written
        // Only swaps under the lock: the frame thread never waits for more than that.
        taken.swap(queue_);
        PendingMap batch = std::move(kept_);
        kept_.clear();
        writing_ = true;
        if (held_ && !stopping_) {
            stoppedAtHold_ = true;
            settled_.notify_all();
            // A release lets this stop go even when the writer is held again at once.
            const std::size_t releases = releases_;
            wake_.wait(lock, [&] { return releases_ != releases; });  // the destructor releases it too
        }
        const std::optional<std::size_t> fault = commitFault_;
        lock.unlock();

        // Whole frames, in their order, over what a failed commit kept: a later write of a key
        // replaces an earlier one. Nodes move from map to map, so merging needs no memory: the
        // writer never meets an allocation it cannot survive outside the commit itself.
        for (FrameWrites& frame : taken)
            for (auto next = frame.writes.begin(); next != frame.writes.end();) {
                auto write = next++;
                if (auto found = batch.find(write->first); found != batch.end()) {
                    found->second = std::move(write->second);
                } else {
                    batch.insert(frame.writes.extract(write));
                }
            }
        const std::int64_t lastFrame = taken.back().frame;
        taken.clear();
        CommitResult done;
        try {
            done = stillAtPath() ? writeBatch(batch, fault) : failCommit(lostReason_ + "; nothing more is saved to it");
        } catch (const std::exception&) {
            if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            done = CommitResult{};
            done.ok = false;
            done.error = kOutOfMemory;  // short enough to need no memory of its own
        }
        done.frame = lastFrame;
        if (done.ok && done.written > 0 && durable_) {
            try {
                durable_(lastFrame);
            } catch (const std::exception&) {
                // A report that could not be made is only a report lost; the commit stands.
            }
        }

        lock.lock();
        if (!done.ok) {
            // Frames queued meanwhile are newer: they go on top of these at the next try.
            kept_ = std::move(batch);
            try {
                lastError_ = done.error;
            } catch (const std::exception&) {
                lastError_ = kOutOfMemory;
            }
        }
        writesKept_.store(!kept_.empty(), std::memory_order_release);
        if (!done.ok || done.written > 0) {
            recordFinished(std::move(done));
            somethingToHear_.store(true, std::memory_order_release);
        }
        writing_ = false;
        settled_.notify_all();
        lock.unlock();
        batch.clear();
        lock.lock();
    }
}

// The writer's. A profile deleted, moved away or replaced under the game would take every later
// save with it unseen, and its log, found by name, would be laid over the file now at the path:
// saving stops, and the log is emptied into the file it belongs to. Saving resumes if the
// path leads to the file again.
bool SqliteStore::State::stillAtPath() {
    std::string why = whyNoLongerAtPath(lock_, path_);
    if (why.empty()) {
        lostReason_.clear();
        return true;
    }
    if (lostReason_.empty()) sqlite3_exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    lostReason_ = std::move(why);
    return false;
}

// Under mutex_. The frame thread takes the results every frame, so a few fit in the room made
// at the start; past it, a result is folded into the last one instead of needing memory.
void SqliteStore::State::recordFinished(CommitResult done) {
    if (finished_.size() < finished_.capacity() || finished_.empty()) {
        try {
            finished_.push_back(std::move(done));
            return;
        } catch (const std::exception&) {
            if (finished_.empty()) return;  // nothing to fold into: the next commit tells
        }
    }
    CommitResult& last = finished_.back();
    if (done.ok && last.ok) {
        last.written += done.written;
        last.frame = done.frame;
    } else if (!done.ok) {
        last = std::move(done);
    }
}

CommitResult SqliteStore::State::failCommit(std::string_view what) {
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return {false, "cannot save profile " + quoted(path_) + ": " + std::string(what)};
}

CommitResult SqliteStore::State::writeBatch(const PendingMap& batch, std::optional<std::size_t> fault) {
    if (batch.empty()) return {};
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return failCommit(sqlite3_errmsg(db_));
    }
    std::size_t written = 0;
    for (const auto& [key, value] : batch) {
        if (fault && written >= *fault) return failCommit("simulated disk failure");
        sqlite3_stmt* statement = value ? upsert_ : remove_;
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (value) {
            if (const auto* number = std::get_if<std::int32_t>(&*value)) {
                sqlite3_bind_text(statement, 2, kIntKind.data(), static_cast<int>(kIntKind.size()), SQLITE_STATIC);
                sqlite3_bind_int(statement, 3, *number);
            } else {
                const auto& text = std::get<std::string>(*value);
                sqlite3_bind_text(statement, 2, kTextKind.data(), static_cast<int>(kTextKind.size()), SQLITE_STATIC);
                sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            }
        }
        const int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        if (code != SQLITE_DONE) return failCommit(sqlite3_errmsg(db_));
        ++written;
    }
    if (fault) return failCommit("simulated disk failure");
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return failCommit(sqlite3_errmsg(db_));
    CommitResult done;
    done.written = written;
    return done;
}

std::size_t SqliteStore::State::pendingWrites() const {
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [&] { return !writing_; });
    std::set<std::string_view> keys;
    for (const auto& [key, value] : pending_) keys.insert(key);
    for (const FrameWrites& frame : queue_)
        for (const auto& [key, value] : frame.writes) keys.insert(key);
    for (const auto& [key, value] : kept_) keys.insert(key);
    return keys.size();
}

void SqliteStore::Testing::injectCommitFault(SqliteStore& store, std::optional<std::size_t> afterWrites) {
    State& state = *store.state_;
    std::lock_guard lock(state.mutex_);
    state.commitFault_ = afterWrites;
}

void SqliteStore::Testing::holdWriter(SqliteStore& store) {
    State& state = *store.state_;
    std::lock_guard lock(state.mutex_);
    state.held_ = true;
}

void SqliteStore::Testing::releaseWriter(SqliteStore& store) {
    State& state = *store.state_;
    {
        std::lock_guard lock(state.mutex_);
        state.held_ = false;
        state.stoppedAtHold_ = false;
        ++state.releases_;
    }
    state.wake_.notify_all();
}

void SqliteStore::Testing::waitUntilWriterStopped(SqliteStore& store) {
    State& state = *store.state_;
    std::unique_lock lock(state.mutex_);
    state.settled_.wait(lock, [&] { return state.stoppedAtHold_; });
}

std::size_t SqliteStore::Testing::queuedFrames(const SqliteStore& store) {
    const State& state = *store.state_;
    std::lock_guard lock(state.mutex_);
    return state.queue_.size();
}

void SqliteStore::Testing::failWriterStart(bool fail) { writerStartFails = fail; }

std::optional<fs::path> defaultProfilePath(const char* xdgDataHome, const char* home) {
    // Relative values are invalid for these variables and are ignored, as the XDG rules ask.
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute()) {
        return fs::path(xdgDataHome) / "campaign" / "profile.db";
    }
    if (home && *home && fs::path(home).is_absolute()) return fs::path(home) / ".local/share/campaign/profile.db";
    return std::nullopt;
}

std::optional<fs::path> defaultProfilePath() {
    return defaultProfilePath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace platform
