#pragma once

#include "app/common/Command.h"
#include "app/run/RunScenarios.h"

namespace app {

// `campaign run`: scenario files, each in a fresh run of the game.
class RunCommand : public Command {
public:
    CLI::App* addTo(CLI::App& program) override;
    int run() override;

private:
    RunOptions options_;
};

}  // namespace app
