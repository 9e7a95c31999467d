#pragma once

#include "tools/script/Check.h"
#include "tools/script/GameSession.h"
#include "tools/script/Expectation.h"

namespace script {

// Looks at any expectation once. Throws ScenarioError when it names something that does not
// exist; moves the cursors of the searches that hold.
class ExpectationChecker {
public:
    explicit ExpectationChecker(GameSession& session) : session_(session) {}
    Check check(const script::Expectation& expectation);

private:
    GameSession& session_;
};

}  // namespace script
