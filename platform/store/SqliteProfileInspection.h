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
};
using ProfileFileInspection = std::variant<ProfileEntries, EmptyProfileDatabase, RefusedProfileFile>;

// Reads an existing, non-empty file without writing anything to it or beside it,
// and says whether it is a profile this program can use, and what it holds.
ProfileFileInspection inspectProfileFile(const std::filesystem::path& path);

}  // namespace platform
