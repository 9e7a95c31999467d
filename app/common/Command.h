#pragma once

namespace CLI {
class App;
}

namespace app {

// One sub-command of the program: its options bound to it on the parser, then its run once they
// are read. A new command is a folder of app/ with one such type, named in main.cpp.
class Command {
public:
    virtual ~Command() = default;
    // Adds the sub-command and its options to the program's parser.
    virtual CLI::App* addTo(CLI::App& program) = 0;
    // Runs with the options as read; the program's exit status.
    virtual int run() = 0;
};

}  // namespace app
