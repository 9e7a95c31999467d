#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/autoplay/AutoplayOptions.h"
#include "tools/autoplay/Progress.h"
#include "tools/autoplay/RunResult.h"
#include "tools/autoplay/Shards.h"
#include "tools/autoplay/Variants.h"

namespace app {

// A run played, or why not, with its recording when one was asked for.
struct Played {
    std::optional<autoplay::RunResult> result;
    std::string error;
    std::string recording;
};

// One run on a profile file of its own in `folder`: a new one, or a copy of --profile; or, for a
// run that only the report's comparison needs and that starts new, on a profile in memory. The
// run's profile files are removed after it, so that disk use stays that of the runs in play.
Played playOne(const autoplay::AutoplayOptions& options, const tuning::Tuning& tuning, std::int32_t index,
               const std::filesystem::path& folder, autoplay::Progress* progress, bool inMemory = false);

// The tasks numbered `taskNumbers` (from 1, of autoplay::tasksOf), each in a process of this
// program at most -j at once, each playing task after task: `arguments` started this program,
// and each child is started with them; the runs come back in their order whatever order they
// end in.
std::vector<Played> playInProcesses(const autoplay::AutoplayOptions& options, const std::vector<std::string>& arguments,
                                    const std::vector<std::size_t>& taskNumbers, const std::filesystem::path& folder,
                                    autoplay::Progress& progress);

// Hidden options that make a child of playInProcesses: --worker-folder DIR, where its runs keep
// their profiles, and the one copy of --profile as --worker-profile FILE.
struct WorkerTask {
    std::optional<std::filesystem::path> folder;
    std::optional<std::filesystem::path> profile;
};
// A child of playInProcesses: plays task after task (their numbers on its standard input) and
// writes each back on its standard output.
int playAsWorker(autoplay::AutoplayOptions options, const std::vector<autoplay::Variant>& variants,
                 const WorkerTask& worker);

}  // namespace app
