#pragma once

#include "app/runner/Check.h"
#include "app/runner/GameSession.h"
#include "app/scenario/Expectation.h"

namespace runner {

// Looks at any expectation once. Throws ScenarioError when it names something that does not
// exist; moves the cursors of the searches that hold.
class ExpectationChecker {
public:
    explicit ExpectationChecker(GameSession& session) : session_(session) {}
    Check check(const scenario::Expectation& expectation);

private:
    GameSession& session_;
};

}  // namespace runner
