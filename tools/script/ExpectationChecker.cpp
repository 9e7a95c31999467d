#include "tools/script/ExpectationChecker.h"

#include "tools/script/CommandTable.h"
#include "tools/inspect/GameFault.h"

namespace script {

Check ExpectationChecker::check(const script::Expectation& expectation) {
    // Reading a field runs the game's getters; a fault there is the game's, reported as such.
    return inspect::guardGame("checking the expectation",
                     [&] { return script::entryChecking(expectation).check(expectation, session_); });
}

}  // namespace script
