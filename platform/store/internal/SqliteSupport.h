#pragma once

// Small RAII and reading helpers shared by the SQLite store's files.

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform::sqlite {

inline constexpr const char* kProfileTable = "profile_entries";
// The profile table as the store creates it, as SQLite keeps it in sqlite_master. A file whose
// table differs (other constraints, other columns) could refuse every later write.
inline constexpr const char* kProfileTableSql =
    "CREATE TABLE profile_entries (key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'text')),"
    " value NOT NULL CHECK ((kind = 'int' AND typeof(value) = 'integer') OR"
    " (kind = 'text' AND typeof(value) = 'text'))) WITHOUT ROWID";
inline constexpr std::string_view kIntKind = "int";
inline constexpr std::string_view kTextKind = "text";

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

struct StatementFinaliser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinaliser>;

inline Statement prepare(sqlite3* db, const char* sql, int& code) {
    sqlite3_stmt* raw = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Statement(raw);
}

inline std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int bytes = sqlite3_column_bytes(statement, column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

inline std::string quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

inline std::string refusal(const std::filesystem::path& path, std::string_view what) {
    return "cannot open profile " + quoted(path) + ": " + std::string(what);
}

inline std::filesystem::path withSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += std::string(suffix);
    return result;
}

}  // namespace platform::sqlite
