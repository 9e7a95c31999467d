#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/reliability/CommittedStates.h"

namespace killtest {

// What a killed game left on disk, as the store reads it when the game starts again.
struct RecoveredProfile {
    bool fileExists = false;
    std::vector<platform::StoredEntry> entries;
    std::string openError;  // the store refused the file

    static RecoveredProfile read(const std::filesystem::path& path);
};

struct Verdict {
    bool ok = false;
    std::string explanation;        // what is wrong, or which state was found
    std::optional<std::size_t> matched;  // the committed state found on disk
};

// The profile must hold the last state the child reported saved, or the one after it (the
// child may be killed between a save and its report); before any report, a new profile too.
Verdict judge(const std::vector<CommittedState>& states, const std::vector<std::int64_t>& reportedFrames,
              const RecoveredProfile& recovered);

}  // namespace killtest
