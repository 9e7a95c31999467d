#pragma once

#include <string>

namespace CLI {
class App;
class Error;
}  // namespace CLI

namespace app {

// Every wrong use of the options said as the program says its other refusals: "campaign: ...",
// then which --help tells more.
std::string failureMessage(const CLI::App* program, const CLI::Error& error);

// A first word that names no sub-command said with the words that do, status 2; 0 when the
// first word is a sub-command, --help or --version. CLI11 would only say that the word was not
// expected; a player who mistyped the command needs to hear which word and what the commands are.
int refuseUnknownCommand(CLI::App& program, int argc, char** argv);

}  // namespace app
