#include "app/Program.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <string>
#include <vector>

#include "app/Version.h"
#include "app/autoplay/AutoplayCommand.h"
#include "app/common/Usage.h"
#include "app/explore/Explore.h"
#include "app/play/PlayCommand.h"
#include "app/run/RunCommand.h"

namespace app {

int runProgram(int argc, char** argv) {
    // Past a file-size limit a write fails (EFBIG) as on a full disk, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Named here, not after argv[0]: usage lines say "campaign", not the path it was started by.
    CLI::App program{"Frontline Campaign: the game logic of a phone FPS campaign, played and checked from the command line.",
                     "campaign"};
    program.failure_message(app::failureMessage);
    program.require_subcommand(1);
    program.set_version_flag("--version", std::string("campaign ") + campaign::kVersion);
    app::RunCommand run;
    app::PlayCommand play;
    app::AutoplayCommand autoplay;
    app::ExploreCommand explore;
    const std::vector<app::Command*> commands = {&run, &play, &autoplay, &explore};
    std::vector<CLI::App*> parsers;
    for (app::Command* command : commands) parsers.push_back(command->addTo(program));
    if (const int status = app::refuseUnknownCommand(program, argc, argv); status != 0) return status;
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help is a success; any wrong use of the options is exit status 2, as a wrong line is.
        return program.exit(e) == 0 ? 0 : 2;
    }
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (parsers[i]->parsed()) return commands[i]->run();
    return 2;
}

}  // namespace app
