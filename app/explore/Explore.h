#pragma once

#include "app/common/Command.h"
#include "tools/explore/Explore.h"

namespace app {

// `campaign explore`: its options, then the explorer's search, its files written through the
// program's replaced files and its progress shown on a terminal.
class ExploreCommand : public Command {
public:
    CLI::App* addTo(CLI::App& program) override;
    int run() override;

private:
    explore::ExploreOptions options_;
};

}  // namespace app
