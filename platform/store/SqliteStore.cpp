#include "platform/store/SqliteStore.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>
#include <variant>

#include "platform/store/SqliteProfileInspection.h"
#include "platform/store/SqliteSupport.h"

namespace fs = std::filesystem;

namespace platform {

using namespace sqlite;

namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr std::array<std::string_view, 3> kSideFileSuffixes{"-wal", "-shm", "-journal"};

std::string formatSchema() {
    return std::string("BEGIN IMMEDIATE;") + kProfileTableSql +
           ";PRAGMA application_id = " +
           std::to_string(SqliteStore::kApplicationId) + ";PRAGMA user_version = " +
           std::to_string(SqliteStore::kFormatVersion) + ";COMMIT;";
}

std::string checkFolder(const fs::path& path, SqliteStore::MissingFolder policy) {
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::error_code error;
    const auto status = fs::status(folder, error);
    if (status.type() == fs::file_type::directory) return {};
    if (status.type() != fs::file_type::not_found) {
        return error ? refusal(path, "cannot reach the folder " + quoted(folder) + " (" + error.message() + ")")
                     : refusal(path, quoted(folder) + " is not a folder");
    }
    if (policy == SqliteStore::MissingFolder::Refuse) {
        return refusal(path, "the folder " + quoted(folder) + " does not exist");
    }
    fs::create_directories(folder, error);
    if (error) return refusal(path, "cannot create the folder " + quoted(folder) + " (" + error.message() + ")");
    return {};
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

}  // namespace

SqliteStore::OpenResult SqliteStore::open(const fs::path& path, MissingFolder folder) {
    if (path.empty()) return {nullptr, "cannot open profile \"\": no path given"};
    if (!path.has_filename()) return {nullptr, refusal(path, "the path names a folder, not a file")};

    std::error_code error;
    const auto status = fs::status(path, error);
    bool creating = false;
    bool initialise = false;
    ProfileEntries entries;
    switch (status.type()) {
        case fs::file_type::not_found: {
            if (std::string folderError = checkFolder(path, folder); !folderError.empty()) return {nullptr, folderError};
            creating = true;
            initialise = true;
            break;
        }
        case fs::file_type::directory: return {nullptr, refusal(path, "it is a folder, not a file")};
        case fs::file_type::regular: {
            const auto size = fs::file_size(path, error);
            if (error) return {nullptr, refusal(path, "cannot read the file (" + error.message() + ")")};
            if (size == 0) {
                initialise = true;
                break;
            }
            ProfileFileInspection inspection = inspectProfileFile(path);
            if (auto* refused = std::get_if<RefusedProfileFile>(&inspection)) return {nullptr, refused->error};
            if (std::holds_alternative<EmptyProfileDatabase>(inspection)) {
                initialise = true;
            } else {
                entries = std::get<ProfileEntries>(std::move(inspection));
            }
            break;
        }
        default:
            if (error) return {nullptr, refusal(path, "cannot read the file (" + error.message() + ")")};
            return {nullptr, refusal(path, "it is not a regular file")};
    }

    // access() lets root write anything; a file without a single write bit is read-only all the same.
    constexpr auto kWriteBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (!creating && (access(path.c_str(), W_OK) != 0 || (status.permissions() & kWriteBits) == fs::perms::none))
        return {nullptr, refusal(path, "the file is read-only")};

    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (creating ? SQLITE_OPEN_CREATE : 0);
    int code = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    DbHandle db(raw);
    if (code != SQLITE_OK) {
        const std::string verb = creating ? "cannot create the file (" : "cannot open the file (";
        return {nullptr, refusal(path, verb + (db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(code)) + ")")};
    }
    if (sqlite3_db_readonly(db.get(), "main") == 1) return {nullptr, refusal(path, "the file is read-only")};

    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    if (sqlite3_exec(db.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db.get(), "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return {nullptr, refusal(path, std::string("cannot set up the file (") + sqlite3_errmsg(db.get()) + ")")};
    }
    if (initialise && sqlite3_exec(db.get(), formatSchema().c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::string message = sqlite3_errmsg(db.get());
        if (!sqlite3_get_autocommit(db.get())) sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return {nullptr, refusal(path, "cannot write the new profile (" + message + ")")};
    }

    std::unique_ptr<SqliteStore> store(new SqliteStore(path, db.release(), std::move(entries)));
    Statement upsert = prepare(store->db_, "INSERT OR REPLACE INTO profile_entries (key, kind, value) VALUES (?1, ?2, ?3)", code);
    if (code != SQLITE_OK) return {nullptr, refusal(path, sqlite3_errmsg(store->db_))};
    Statement remove = prepare(store->db_, "DELETE FROM profile_entries WHERE key = ?1", code);
    if (code != SQLITE_OK) return {nullptr, refusal(path, sqlite3_errmsg(store->db_))};
    store->upsert_ = upsert.release();
    store->remove_ = remove.release();
    return {std::move(store), {}};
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

SqliteStore::SqliteStore(fs::path path, sqlite3* db, Map values)
    : path_(std::move(path)), db_(db), values_(std::move(values)) {
    sqlite3_commit_hook(db_, &SqliteStore::countCommit, this);
}

SqliteStore::~SqliteStore() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    sqlite3_commit_hook(db_, nullptr, nullptr);
    sqlite3_close_v2(db_);
}

int SqliteStore::countCommit(void* self) {
    ++static_cast<SqliteStore*>(self)->transactionsCommitted_;
    return 0;
}

std::int32_t SqliteStore::getInt(std::string_view key) const { return values_.getInt(key); }

void SqliteStore::setInt(std::string_view key, std::int32_t value) {
    values_.set(key, StoredValue(value));
    markPending(key, StoredValue(value));
}

std::string SqliteStore::getText(std::string_view key) const { return values_.getText(key); }

void SqliteStore::setText(std::string_view key, std::string_view value) {
    values_.set(key, StoredValue(std::string(value)));
    markPending(key, StoredValue(std::string(value)));
}

bool SqliteStore::hasKey(std::string_view key) const { return values_.has(key); }

void SqliteStore::deleteKey(std::string_view key) {
    values_.erase(key);
    markPending(key, std::nullopt);
}

std::optional<StoredValue> SqliteStore::get(std::string_view key) const { return values_.get(key); }

std::vector<StoredEntry> SqliteStore::entries() const { return values_.entries(); }

void SqliteStore::markPending(std::string_view key, std::optional<StoredValue> value) {
    auto found = pending_.find(key);
    if (found != pending_.end()) {
        found->second = std::move(value);
    } else {
        pending_.emplace(std::string(key), std::move(value));
    }
}

CommitResult SqliteStore::failCommit(std::string_view what) {
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return {false, "cannot save profile " + quoted(path_) + ": " + std::string(what)};
}

CommitResult SqliteStore::commit() {
    if (pending_.empty()) return {};
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return failCommit(sqlite3_errmsg(db_));
    }
    std::size_t written = 0;
    for (const auto& [key, value] : pending_) {
        if (commitFault_ && written >= *commitFault_) return failCommit("simulated disk failure");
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
    if (commitFault_) return failCommit("simulated disk failure");
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return failCommit(sqlite3_errmsg(db_));
    pending_.clear();
    CommitResult done;
    done.written = written;
    return done;
}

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
