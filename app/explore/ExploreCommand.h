#pragma once

#include <ostream>

#include "tools/explore/Explore.h"

namespace app {

// `campaign explore` as the program runs it: the explorer's search and report, with progress
// when the error stream is a terminal.
int runExploreCommand(explore::ExploreOptions options, std::ostream& out, std::ostream& err);

}  // namespace app
