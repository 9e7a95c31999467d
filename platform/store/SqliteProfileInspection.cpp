#include "platform/store/SqliteProfileInspection.h"

#include <stdlib.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/store/SqliteStore.h"
#include "platform/store/SqliteSupport.h"

namespace fs = std::filesystem;

namespace platform {

using namespace sqlite;

namespace {

// What a failed SQLite call says about the file.
std::string describeFailure(int code, sqlite3* db) {
    const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    switch (code & 0xff) {
        case SQLITE_NOTADB: return "not an SQLite database";
        case SQLITE_CORRUPT: return "the database is damaged (" + message + ")";
        default: return "cannot read the file (" + message + ")";
    }
}

// "file:" URI of the path with every byte but the unreserved ones escaped, so no
// character of a file name can be read as a URI parameter.
std::string immutableUri(const fs::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : fs::absolute(path).lexically_normal().string()) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xF];
        }
    }
    return uri + "?immutable=1";
}

// The file and its write-ahead log copied into a folder of their own, removed with it.
class PrivateCopy {
public:
    explicit PrivateCopy(const fs::path& original) {
        std::error_code error;
        std::string pattern = (fs::temp_directory_path(error) / "campaign-profile-XXXXXX").string();
        if (error || !mkdtemp(pattern.data())) {
            error_ = error ? error.message() : std::strerror(errno);
            return;
        }
        folder_ = pattern;
        file_ = folder_ / "profile.db";
        if (!fs::copy_file(original, file_, error) ||
            !fs::copy_file(withSuffix(original, "-wal"), withSuffix(file_, "-wal"), error))
            error_ = error.message();
    }
    ~PrivateCopy() {
        std::error_code ignored;
        if (!folder_.empty()) fs::remove_all(folder_, ignored);
    }
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;

    bool made() const { return !folder_.empty() && error_.empty(); }
    const std::string& error() const { return error_; }
    const fs::path& file() const { return file_; }

private:
    fs::path folder_, file_;
    std::string error_;
};

// Reads a one-value query such as a pragma; returns the SQLite result code.
int queryInt(sqlite3* db, const char* sql, std::int64_t& out) {
    int code = SQLITE_OK;
    Statement statement = prepare(db, sql, code);
    if (code != SQLITE_OK) return code;
    code = sqlite3_step(statement.get());
    if (code != SQLITE_ROW) return code == SQLITE_DONE ? SQLITE_CORRUPT : code;
    out = sqlite3_column_int64(statement.get(), 0);
    return SQLITE_OK;
}

// integrity_check's report runs to many lines; its first real finding says enough.
std::string firstFinding(const std::string& report) {
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = report.find('\n', start);
        if (end == std::string::npos) end = report.size();
        const std::string line = report.substr(start, end - start);
        if (!line.empty() && line.rfind("***", 0) != 0) return line;
        start = end + 1;
    }
    return report;
}

bool hasSqliteHeader(const fs::path& path) {
    static constexpr std::string_view kMagic{"SQLite format 3\0", 16};
    std::ifstream file(path, std::ios::binary);
    std::array<char, 16> head{};
    if (!file.read(head.data(), head.size())) return false;
    return std::string_view(head.data(), head.size()) == kMagic;
}

// The header's "file format write version" (byte 18): 1 (rollback journal) or 2 (WAL). SQLite
// reads a file with a higher one but never writes it, so every save would fail.
int formatWriteVersion(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<char, 19> head{};
    if (!file.read(head.data(), head.size())) return 0;
    return static_cast<unsigned char>(head[18]);
}


// The documented columns, as PRAGMA table_xinfo gives them: name, declared type, NOT NULL,
// part of the primary key. The declared type sets SQLite's conversion of a value, so a
// "value INTEGER" column would turn the text "007" into the number 7.
struct ColumnLayout {
    std::string_view name, type;
    int primaryKey;
};
constexpr std::array<ColumnLayout, 3> kColumns{{{"key", "TEXT", 1}, {"kind", "TEXT", 0}, {"value", "", 0}}};

bool hasWord(std::string sql, std::string_view word) {
    for (char& c : sql) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return sql.find(word) != std::string::npos;
}

bool columnsAsDocumented(sqlite3* db) {
    int code = SQLITE_OK;
    Statement columns = prepare(db, "PRAGMA table_xinfo(profile_entries)", code);
    if (code != SQLITE_OK) return false;
    std::size_t count = 0;
    while (sqlite3_step(columns.get()) == SQLITE_ROW) {
        sqlite3_stmt* row = columns.get();
        if (count >= kColumns.size()) return false;
        const ColumnLayout& expected = kColumns[count++];
        if (columnText(row, 1) != expected.name || columnText(row, 2) != expected.type ||
            sqlite3_column_int(row, 3) != 1 || sqlite3_column_int(row, 5) != expected.primaryKey ||
            sqlite3_column_int(row, 6) != 0)
            return false;
    }
    return count == kColumns.size();
}

// Only the profile table may be there, as the store makes it or as documented without the
// store's checks: another constraint would fail every save, another collation would merge
// keys, and a trigger or index would run on each save.
std::string layoutFault(sqlite3* db) {
    int code = SQLITE_OK;
    Statement objects = prepare(db,
                                "SELECT type, name, sql FROM sqlite_master "
                                "WHERE NOT (type = 'table' AND name LIKE 'sqlite\\_%' ESCAPE '\\') ORDER BY type, name",
                                code);
    if (code != SQLITE_OK) return describeFailure(code, db);
    while ((code = sqlite3_step(objects.get())) == SQLITE_ROW) {
        const std::string type = columnText(objects.get(), 0), name = columnText(objects.get(), 1);
        if (type == "table" && name == kProfileTable) {
            const std::string sql = columnText(objects.get(), 2);
            if (sql == kProfileTableSql) continue;
            const bool plain = !hasWord(sql, "CHECK") && !hasWord(sql, "COLLATE") && !hasWord(sql, "UNIQUE") &&
                               !hasWord(sql, "REFERENCES") && hasWord(sql, "WITHOUT ROWID");
            if (plain && columnsAsDocumented(db)) continue;
            return "the profile table has an unknown layout";
        }
        return "it holds a " + type + " \"" + name + "\" that no profile has";
    }
    return code == SQLITE_DONE ? std::string() : describeFailure(code, db);
}

std::variant<ProfileEntries, RefusedProfileFile> loadEntries(sqlite3* db, const fs::path& path) {
    int code = SQLITE_OK;
    Statement select = prepare(db, "SELECT key, kind, value FROM profile_entries", code);
    if (code != SQLITE_OK) return RefusedProfileFile{refusal(path, "the profile table has an unknown layout")};
    ProfileEntries entries;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT || sqlite3_column_type(row, 1) != SQLITE_TEXT) {
            return RefusedProfileFile{refusal(path, "the database is damaged (an entry without key or kind)")};
        }
        std::string key = columnText(row, 0);
        const std::string kind = columnText(row, 1);
        const int valueType = sqlite3_column_type(row, 2);
        if (kind == kIntKind && valueType == SQLITE_INTEGER) {
            const std::int64_t value = sqlite3_column_int64(row, 2);
            if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
                return RefusedProfileFile{refusal(path, "the database is damaged (entry \"" + key + "\" is out of range)")};
            }
            entries.insert_or_assign(std::move(key), StoredValue(static_cast<std::int32_t>(value)));
        } else if (kind == kTextKind && valueType == SQLITE_TEXT) {
            entries.insert_or_assign(std::move(key), StoredValue(columnText(row, 2)));
        } else {
            return RefusedProfileFile{refusal(path, "the database is damaged (entry \"" + key + "\" has no valid value)")};
        }
    }
    if (code != SQLITE_DONE) return RefusedProfileFile{refusal(path, describeFailure(code, db))};
    return entries;
}

// Looks at an existing, non-empty file through a read-only connection, so that
// nothing is written to a file that turns out not to be a profile we can use.
}  // namespace

ProfileFileInspection inspectProfileFile(const fs::path& path) {
    if (!hasSqliteHeader(path)) return RefusedProfileFile{refusal(path, "not an SQLite database")};

    // Without a write-ahead log the file holds everything, and an immutable open
    // reads it without leaving the side files a read-only connection would create.
    // With one, reading it needs a shared-memory file beside it, so a copy is read instead.
    std::error_code ignored;
    const bool hasLog = fs::exists(withSuffix(path, "-wal"), ignored);
    std::optional<PrivateCopy> copy;
    if (hasLog) {
        copy.emplace(path);
        if (!copy->made()) return RefusedProfileFile{refusal(path, "cannot read the file (" + copy->error() + ")")};
    }
    sqlite3* raw = nullptr;
    int code = hasLog ? sqlite3_open_v2(copy->file().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr)
                      : sqlite3_open_v2(immutableUri(path).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    DbHandle db(raw);
    if (code != SQLITE_OK) return RefusedProfileFile{refusal(path, describeFailure(code, db.get()))};

    {
        Statement check = prepare(db.get(), "PRAGMA integrity_check", code);
        if (code != SQLITE_OK) return RefusedProfileFile{refusal(path, describeFailure(code, db.get()))};
        code = sqlite3_step(check.get());
        if (code != SQLITE_ROW) return RefusedProfileFile{refusal(path, describeFailure(code, db.get()))};
        const std::string verdict = columnText(check.get(), 0);
        if (verdict != "ok") return RefusedProfileFile{refusal(path, "the database is damaged (" + firstFinding(verdict) + ")")};
    }

    if (const int writeVersion = formatWriteVersion(path); writeVersion > 2) {
        return RefusedProfileFile{refusal(path, "its SQLite header allows reading only (file format write version " +
                                                    std::to_string(writeVersion) + ")")};
    }

    // Texts go in and come back byte for byte only in a UTF-8 file: another encoding converts
    // them, and bytes that are not UTF-8 would come back changed.
    {
        Statement encoding = prepare(db.get(), "PRAGMA encoding", code);
        if (code != SQLITE_OK || sqlite3_step(encoding.get()) != SQLITE_ROW)
            return RefusedProfileFile{refusal(path, describeFailure(code, db.get()))};
        const std::string name = columnText(encoding.get(), 0);
        if (name != "UTF-8") return RefusedProfileFile{refusal(path, "it keeps its texts in " + name + ", a profile in UTF-8")};
    }

    std::int64_t applicationId = 0;
    std::int64_t version = 0;
    if ((code = queryInt(db.get(), "PRAGMA application_id", applicationId)) != SQLITE_OK ||
        (code = queryInt(db.get(), "PRAGMA user_version", version)) != SQLITE_OK) {
        return RefusedProfileFile{refusal(path, describeFailure(code, db.get()))};
    }

    std::vector<std::string> tables;
    bool hasProfileTable = false;
    {
        Statement list = prepare(db.get(),
                                 "SELECT name FROM sqlite_master WHERE CAST(type AS TEXT) = 'table' "
                                 "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name",
                                 code);
        if (code != SQLITE_OK) return RefusedProfileFile{refusal(path, describeFailure(code, db.get()))};
        while ((code = sqlite3_step(list.get())) == SQLITE_ROW) {
            tables.push_back(columnText(list.get(), 0));
            if (tables.back() == kProfileTable) hasProfileTable = true;
        }
        if (code != SQLITE_DONE) return RefusedProfileFile{refusal(path, describeFailure(code, db.get()))};
    }

    // SQLite reads a schema whose words are stored as blobs, so only a schema without a single
    // entry, of whatever type, is an empty database that may be set up.
    std::int64_t schemaEntries = 0;
    if ((code = queryInt(db.get(), "SELECT count(*) FROM sqlite_master", schemaEntries)) != SQLITE_OK)
        return RefusedProfileFile{refusal(path, describeFailure(code, db.get()))};

    const bool markedOurs = applicationId == SqliteStore::kApplicationId;
    if (applicationId != 0 && !markedOurs) return RefusedProfileFile{refusal(path, "it is another program's database")};
    if (!hasProfileTable && !markedOurs) {
        if (schemaEntries == 0 && version == 0) return EmptyProfileDatabase{};
        std::string names;
        for (const auto& name : tables) names += (names.empty() ? "" : ", ") + name;
        return RefusedProfileFile{refusal(path, names.empty() ? std::string("it is another program's database")
                                                   : "it is another program's database (tables: " + names + ")")};
    }
    if (version > SqliteStore::kFormatVersion) {
        return RefusedProfileFile{refusal(path, "it was written by a newer version of the game (format version " +
                                         std::to_string(version) + ", this program knows up to " +
                                         std::to_string(SqliteStore::kFormatVersion) + ")")};
    }
    if (!hasProfileTable || version < 1) {
        return RefusedProfileFile{refusal(path, "the database is damaged (the profile table or its format version is missing)")};
    }

    auto loaded = loadEntries(db.get(), path);
    if (auto* refused = std::get_if<RefusedProfileFile>(&loaded)) return std::move(*refused);
    if (std::string fault = layoutFault(db.get()); !fault.empty()) return RefusedProfileFile{refusal(path, fault)};
    return std::get<ProfileEntries>(std::move(loaded));
}

}  // namespace platform
