#include "app/runner/ExpectationChecker.h"

#include "app/commands/CommandTable.h"
#include "app/runner/GameFault.h"

namespace runner {

Check ExpectationChecker::check(const scenario::Expectation& expectation) {
    // Reading a field runs the game's getters; a fault there is the game's, reported as such.
    return guardGame("checking the expectation",
                     [&] { return commands::entryChecking(expectation).check(expectation, session_); });
}

}  // namespace runner
