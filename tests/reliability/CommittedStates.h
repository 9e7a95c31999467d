#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/KeyValueStore.h"

namespace killtest {

struct CommittedState {
    std::int64_t frame = 0;
    std::vector<platform::StoredEntry> entries;
};

// Every state a script's frames hand to the store, in order, found by playing it at the same
// prompt as `campaign play` does, in this process, on a new profile file at `profile`. A
// commit holds one of them: that of the last frame it merged.
struct CommittedStates {
    std::vector<CommittedState> states;
    int promptStatus = 0;  // the prompt's exit status: 0 when every line was taken
    std::string error;     // the profile could not be opened

    static CommittedStates record(const std::string& script, const std::filesystem::path& profile);
};

bool sameEntries(const std::vector<platform::StoredEntry>& a, const std::vector<platform::StoredEntry>& b);
std::string describeEntries(const std::vector<platform::StoredEntry>& entries);

}  // namespace killtest
