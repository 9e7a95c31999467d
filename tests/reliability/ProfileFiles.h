#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/platform/store/RawSqlite.h"

namespace reliability {

// A real profile made by the store, with `entries` text entries beside a few numbers, closed
// so that the whole of it is in the one file.
void writeProfile(const std::filesystem::path& path, int entries);
// A profile as a killed game leaves it: its last commits still in the write-ahead log beside
// it (no shared-memory file), with `sql` run as the last of them.
void writeProfileWithLog(const std::filesystem::path& path, const std::string& sql);
// runSql (tests/platform/store/RawSqlite.h) runs SQL on a file through SQLite itself.
using ::runSql;
// Bytes from a seeded generator, the same every run.
std::string seededBytes(std::size_t size, std::uint32_t seed);

}  // namespace reliability
