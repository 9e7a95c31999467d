#pragma once

#include "app/common/Command.h"
#include "tools/explore/ExploreCommand.h"

namespace app {

// `campaign explore`: its options, then the explorer's search.
class ExploreCommand : public Command {
public:
    CLI::App* addTo(CLI::App& program) override;
    int run() override;

private:
    explore::ExploreOptions options_;
};

}  // namespace app
