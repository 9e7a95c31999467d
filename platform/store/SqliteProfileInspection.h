#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "platform/KeyValueStore.h"

namespace platform {

using ProfileEntries = std::map<std::string, StoredValue, std::less<>>;
struct EmptyProfileDatabase {};
struct RefusedProfileFile {
    std::string error;
    // Damaged or not a profile; otherwise the file may be fine (a read that failed, a profile
    // of a newer version) and must stay where it is.
    bool damaged = true;
};
using ProfileFileInspection = std::variant<ProfileEntries, EmptyProfileDatabase, RefusedProfileFile>;

// Reads an existing file, with the committed frames of a write-ahead log beside it, without
// writing anything to it or beside it or anywhere else, and says whether it is a profile this
// program can use, and what it holds. An empty file (with nothing committed in a log) is
// an empty database.
ProfileFileInspection inspectProfileFile(const std::filesystem::path& path);
// The same, the messages naming the file as the player named it (a link to it, say).
ProfileFileInspection inspectProfileFile(const std::filesystem::path& path, const std::filesystem::path& named);

}  // namespace platform
