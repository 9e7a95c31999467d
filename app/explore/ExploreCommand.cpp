/*
 * Sets progress from the process's own standard error, whatever stream err is, then runs the
 * explorer.
 */
#include "app/explore/ExploreCommand.h"

#include <unistd.h>

namespace app {

int runExploreCommand(explore::ExploreOptions options, std::ostream& out, std::ostream& err) {
    options.progress = ::isatty(STDERR_FILENO) == 1;
    return explore::runExplore(options, out, err);
}

}  // namespace app
