/*
 * Words the refusals for wrong command lines, naming the --help that fits.
 */
#include "app/common/Usage.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace app {

std::string failureMessage(const CLI::App* program, const CLI::Error& error) {
    std::string text = "campaign: " + std::string(error.what()) + "\n";
    std::string command = "campaign";
    // Without a filter CLI11 lists only the sub-commands that were parsed, so a wrong option of
    // explore ends in "campaign explore --help".
    for (const CLI::App* sub : program->get_subcommands()) command += " " + sub->get_name();
    return text + "(" + command + " --help tells more)\n";
}

int refuseUnknownCommand(CLI::App& program, int argc, char** argv) {
    std::string names;
    bool known = false;
    // A filter that accepts everything lists all registered sub-commands, parsed or not, so this
    // works before parsing.
    for (const CLI::App* sub : program.get_subcommands([](CLI::App*) { return true; })) {
        names += (names.empty() ? "" : ", ") + sub->get_name();
        known = known || (argc >= 2 && sub->get_name() == argv[1]);
    }
    // With no word at all nothing is refused here and the caller goes on.
    if (argc < 2 || known) return 0;
    const std::string first = argv[1];
    if (!first.starts_with('-')) {
        std::cerr << "campaign: unknown sub-command \"" << first << "\"; the sub-commands are " << names
                  << " (campaign --help tells more)\n";
        return 2;
    }
    if (first != "-h" && first != "--help" && first != "--version") {
        std::cerr << "campaign: unknown option \"" << first << "\"; a sub-command comes first: " << names
                  << " (campaign --help tells more)\n";
        return 2;
    }
    return 0;
}

}  // namespace app
