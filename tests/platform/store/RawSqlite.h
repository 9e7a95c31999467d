/*
 * Runs SQL on a database file through plain SQLite calls, with a connection opened and closed per
 * call. One function changes a file and throws when something fails; the other reads a single
 * value and reports failure in the returned text.
 */
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

// Direct access to a database file, to build or look at files the way another program would.
inline void runSql(const std::filesystem::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + path.string());
    }
    char* message = nullptr;
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // The message is null when the SQL succeeded, and it must be copied before sqlite3_free
    // releases it.
    const std::string error = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    if (code != SQLITE_OK) throw std::runtime_error(error);
}

// Gives the first column of the first row as text, with separate marker strings for no row, an SQL
// NULL and a failed prepare or step.
inline std::string queryText(const std::filesystem::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::string result = "<error>";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        const int code = sqlite3_step(statement);
        if (code == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, 0);
            result = text ? reinterpret_cast<const char*>(text) : "<null>";
        } else if (code == SQLITE_DONE) {
            result = "<none>";
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}
