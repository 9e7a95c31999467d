#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "app/autoplay/PlayedRuns.h"
#include "app/common/Command.h"
#include "tools/autoplay/AutoplayOptions.h"

namespace app {

// `campaign autoplay`: plays the runs the options ask for, shows their progress, writes the
// report and the recording, and prints a summary. 0 when every run finished what it was asked
// to, 1 when one got stuck (its reason printed), 2 on an error.
int runAutoplay(const autoplay::AutoplayOptions& options, std::ostream& out, std::ostream& err);

// The arguments that start this program on the options' runs: what a process of -j is given.
std::vector<std::string> argumentsOf(const autoplay::AutoplayOptions& options);

class AutoplayCommand : public Command {
public:
    CLI::App* addTo(CLI::App& program) override;
    int run() override;

private:
    autoplay::AutoplayOptions options_;
    std::optional<std::string> missions_, shard_;
    WorkerTask worker_;
};

}  // namespace app
