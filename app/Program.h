#pragma once

namespace app {

// The `campaign` program: its sub-commands on the command line, the one asked for run; the exit
// status. main() calls it; a test program calls it too after setting up what it tests.
int runProgram(int argc, char** argv);

}  // namespace app
