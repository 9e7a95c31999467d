#include "platform/store/SqliteProfileInspection.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/store/SqliteProfileFiles.h"
#include "platform/store/internal/SqliteLogReplay.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/internal/SqliteSupport.h"

namespace fs = std::filesystem;

namespace platform {

using namespace sqlite;

namespace {

// What a failed SQLite call says about the file: a file SQLite cannot make sense of is
// damaged, any other failure (the disk, memory) says nothing about the file.
RefusedProfileFile failure(const fs::path& named, int code, sqlite3* db) {
    const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    switch (code & 0xff) {
        case SQLITE_NOTADB: return {refusal(named, "not an SQLite database")};
        case SQLITE_CORRUPT: return {refusal(named, "the database is damaged (" + message + ")")};
        default: return {refusal(named, "cannot read the file (" + message + ")"), false};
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

// The whole of a file; false with the reason when it cannot be read.
bool readWhole(const fs::path& path, std::string& bytes, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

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

// The first bytes of the file, as many as there are up to `count`.
std::string headOf(const fs::path& path, std::size_t count) {
    std::ifstream file(path, std::ios::binary);
    std::string head(count, '\0');
    file.read(head.data(), static_cast<std::streamsize>(count));
    head.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    return head;
}

bool hasSqliteHeader(std::string_view head) {
    static constexpr std::string_view kMagic{"SQLite format 3\0", 16};
    return head.substr(0, kMagic.size()) == kMagic;
}

// The header's "file format write version" (byte 18): 1 (rollback journal) or 2 (WAL). SQLite
// reads a file with a higher one but never writes it, so every save would fail.
int formatWriteVersion(std::string_view head) {
    return head.size() > 18 ? static_cast<unsigned char>(head[18]) : 0;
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
    if (code != SQLITE_OK) return failure({}, code, db).error;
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
    return code == SQLITE_DONE ? std::string() : failure({}, code, db).error;
}

std::variant<ProfileEntries, RefusedProfileFile> loadEntries(sqlite3* db, const fs::path& named) {
    int code = SQLITE_OK;
    Statement select = prepare(db, "SELECT key, kind, value FROM profile_entries", code);
    if (code != SQLITE_OK) return RefusedProfileFile{refusal(named, "the profile table has an unknown layout")};
    ProfileEntries entries;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT || sqlite3_column_type(row, 1) != SQLITE_TEXT) {
            return RefusedProfileFile{refusal(named, "the database is damaged (an entry without key or kind)")};
        }
        std::string key = columnText(row, 0);
        const std::string kind = columnText(row, 1);
        const int valueType = sqlite3_column_type(row, 2);
        if (kind == kIntKind && valueType == SQLITE_INTEGER) {
            const std::int64_t value = sqlite3_column_int64(row, 2);
            if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
                return RefusedProfileFile{refusal(named, "the database is damaged (entry \"" + key + "\" is out of range)")};
            }
            entries.insert_or_assign(std::move(key), StoredValue(static_cast<std::int32_t>(value)));
        } else if (kind == kTextKind && valueType == SQLITE_TEXT) {
            entries.insert_or_assign(std::move(key), StoredValue(columnText(row, 2)));
        } else {
            return RefusedProfileFile{refusal(named, "the database is damaged (entry \"" + key + "\" has no valid value)")};
        }
    }
    if (code != SQLITE_DONE) return failure(named, code, db);
    return entries;
}

}  // namespace

ProfileFileInspection inspectProfileFile(const fs::path& path) { return inspectProfileFile(path, path); }

ProfileFileInspection inspectProfileFile(const fs::path& path, const fs::path& named) {
    // Without a write-ahead log the file holds everything, and an immutable open reads it
    // without leaving the side files a read-only connection would create. With one, the log's
    // committed frames are laid over the file in memory: reading it through SQLite would need
    // its shared-memory index beside the file, which must not appear beside a refused one, and
    // a copy elsewhere would need room outside the profile's folder.
    std::error_code ignored;
    const fs::path logPath = sideFile(path, kLogSuffix);
    std::string image;
    if (fs::exists(logPath, ignored)) {
        std::string log, file, error;
        if (!readWhole(logPath, log, error))
            return RefusedProfileFile{refusal(named, "cannot read the file (its write-ahead log: " + error + ")"), false};
        if (!readWhole(path, file, error))
            return RefusedProfileFile{refusal(named, "cannot read the file (" + error + ")"), false};
        ReplayedDatabase replayed = replayLog(file, log);
        if (replayed.outcome == ReplayedDatabase::Outcome::Unreadable)
            return RefusedProfileFile{refusal(named, replayed.error)};
        if (replayed.outcome == ReplayedDatabase::Outcome::Replayed) image = std::move(replayed.bytes);
        else if (file.empty()) return EmptyProfileDatabase{};
    }
    const bool replayed = !image.empty();
    const std::string head = replayed ? image.substr(0, 100) : headOf(path, 100);
    if (!replayed && head.empty()) return EmptyProfileDatabase{};
    if (!hasSqliteHeader(head)) return RefusedProfileFile{refusal(named, "not an SQLite database")};

    sqlite3* raw = nullptr;
    int code = SQLITE_OK;
    if (replayed) {
        // SQLite reads an image in memory in rollback mode only; the marks of WAL mode go.
        if (image[18] == 2) image[18] = 1;
        if (image[19] == 2) image[19] = 1;
        code = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
        if (code == SQLITE_OK)
            code = sqlite3_deserialize(raw, "main", reinterpret_cast<unsigned char*>(image.data()),
                                       static_cast<sqlite3_int64>(image.size()), static_cast<sqlite3_int64>(image.size()),
                                       SQLITE_DESERIALIZE_READONLY);
    } else {
        code = sqlite3_open_v2(immutableUri(path).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    DbHandle db(raw);
    if (code != SQLITE_OK) return failure(named, code, db.get());

    {
        Statement check = prepare(db.get(), "PRAGMA integrity_check", code);
        if (code != SQLITE_OK) return failure(named, code, db.get());
        code = sqlite3_step(check.get());
        if (code != SQLITE_ROW) return failure(named, code, db.get());
        const std::string verdict = columnText(check.get(), 0);
        if (verdict != "ok") return RefusedProfileFile{refusal(named, "the database is damaged (" + firstFinding(verdict) + ")")};
    }

    if (const int writeVersion = formatWriteVersion(head); writeVersion > 2) {
        return RefusedProfileFile{refusal(named, "its SQLite header allows reading only (file format write version " +
                                                    std::to_string(writeVersion) + ")")};
    }

    // Texts go in and come back byte for byte only in a UTF-8 file: another encoding converts
    // them, and bytes that are not UTF-8 would come back changed.
    {
        Statement encoding = prepare(db.get(), "PRAGMA encoding", code);
        if (code != SQLITE_OK || sqlite3_step(encoding.get()) != SQLITE_ROW)
            return failure(named, code, db.get());
        const std::string name = columnText(encoding.get(), 0);
        if (name != "UTF-8") return RefusedProfileFile{refusal(named, "it keeps its texts in " + name + ", a profile in UTF-8")};
    }

    std::int64_t applicationId = 0;
    std::int64_t version = 0;
    if ((code = queryInt(db.get(), "PRAGMA application_id", applicationId)) != SQLITE_OK ||
        (code = queryInt(db.get(), "PRAGMA user_version", version)) != SQLITE_OK) {
        return failure(named, code, db.get());
    }

    std::vector<std::string> tables;
    bool hasProfileTable = false;
    {
        Statement list = prepare(db.get(),
                                 "SELECT name FROM sqlite_master WHERE CAST(type AS TEXT) = 'table' "
                                 "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name",
                                 code);
        if (code != SQLITE_OK) return failure(named, code, db.get());
        while ((code = sqlite3_step(list.get())) == SQLITE_ROW) {
            tables.push_back(columnText(list.get(), 0));
            if (tables.back() == kProfileTable) hasProfileTable = true;
        }
        if (code != SQLITE_DONE) return failure(named, code, db.get());
    }

    // SQLite reads a schema whose words are stored as blobs, so only a schema without a single
    // entry, of whatever type, is an empty database that may be set up.
    std::int64_t schemaEntries = 0;
    if ((code = queryInt(db.get(), "SELECT count(*) FROM sqlite_master", schemaEntries)) != SQLITE_OK)
        return failure(named, code, db.get());

    const bool markedOurs = applicationId == SqliteStore::kApplicationId;
    if (applicationId != 0 && !markedOurs) return RefusedProfileFile{refusal(named, "it is another program's database")};
    if (!hasProfileTable && !markedOurs) {
        if (schemaEntries == 0 && version == 0) return EmptyProfileDatabase{};
        std::string names;
        for (const auto& name : tables) names += (names.empty() ? "" : ", ") + name;
        return RefusedProfileFile{refusal(named, names.empty() ? std::string("it is another program's database")
                                                   : "it is another program's database (tables: " + names + ")")};
    }
    if (version > SqliteStore::kFormatVersion) {
        return RefusedProfileFile{refusal(named, "it was written by a newer version of the game (format version " +
                                         std::to_string(version) + ", this program knows up to " +
                                         std::to_string(SqliteStore::kFormatVersion) + ")"), false};
    }
    if (!hasProfileTable || version < 1) {
        return RefusedProfileFile{refusal(named, "the database is damaged (the profile table or its format version is missing)")};
    }

    auto loaded = loadEntries(db.get(), named);
    if (auto* refused = std::get_if<RefusedProfileFile>(&loaded)) return std::move(*refused);
    if (std::string fault = layoutFault(db.get()); !fault.empty()) return RefusedProfileFile{refusal(named, fault)};
    return std::get<ProfileEntries>(std::move(loaded));
}

}  // namespace platform
