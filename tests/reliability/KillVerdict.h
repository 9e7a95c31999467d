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
    std::string explanation;                  // what is wrong, or which state was found
    std::optional<std::size_t> matched;       // the committed state found on disk
    std::optional<std::size_t> lastReported;  // the committed state the last report names
};

// The game reports a commit once it is durable, naming its last frame; frames whose commits
// were merged into a later one are not named, so the reports name a subsequence of the
// committed states. The profile must hold the last state reported saved or a later one (the
// child may be killed between a commit and its report, with more frames merged into it than
// one); before any report, a new profile too. Never a state before the last report, nor one
// that no frame left.
Verdict judge(const std::vector<CommittedState>& states, const std::vector<std::int64_t>& reportedFrames,
              const RecoveredProfile& recovered);

}  // namespace killtest
