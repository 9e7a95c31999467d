#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::sqlite {

// What SQLite keeps beside a profile file, named by the suffix on its name: the write-ahead log
// (which holds what was committed last), the log's shared-memory index and a rollback journal.
inline constexpr std::string_view kLogSuffix = "-wal";
inline constexpr std::string_view kLogIndexSuffix = "-shm";
inline constexpr std::array<std::string_view, 3> kSideFileSuffixes{kLogSuffix, kLogIndexSuffix, "-journal"};
// The path of a side file, the profile's path with the suffix.
std::filesystem::path sideFile(const std::filesystem::path& profile, std::string_view suffix);

// The profile at `from` as it stands into `to`: the file with its write-ahead log and journal
// (the index is rebuilt from the log). With `lock` the file is locked meanwhile, as a game locks
// it, so that a campaign playing it cannot be caught half-way through a save. False and why, in
// `error`, when it could not be copied (or is open in another campaign).
bool copyProfile(const std::filesystem::path& from, const std::filesystem::path& to, bool lock, std::string& error);

// The profile file and every side file SQLite kept beside it; what is not there is no error.
void removeProfile(const std::filesystem::path& profile);

}  // namespace platform::sqlite
