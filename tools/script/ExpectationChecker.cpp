#include "tools/script/ExpectationChecker.h"

#include "tools/script/CommandTable.h"
#include "tools/inspect/GameFault.h"

namespace runner {

Check ExpectationChecker::check(const scenario::Expectation& expectation) {
    // Reading a field runs the game's getters; a fault there is the game's, reported as such.
    return guardGame("checking the expectation",
                     [&] { return commands::entryChecking(expectation).check(expectation, session_); });
}

}  // namespace runner
