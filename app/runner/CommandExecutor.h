#pragma once

#include <ostream>

#include "app/runner/GameSession.h"
#include "app/scenario/Command.h"

namespace runner {

// Carries out one command of the scenario language on a run of the game. Throws
// ExpectationFailure when an expectation does not hold and ScenarioError when the line
// cannot be carried out; `screen`, `profile show` and `help` print to the given stream.
class CommandExecutor {
public:
    CommandExecutor(GameSession& session, std::ostream& out) : session_(session), out_(out) {}

    void execute(const scenario::Command& command);

    // The pieces of `execute`, for the prompt and for tests.
    void start();
    void load(const std::string& scene);
    void wait(double seconds);
    void waitUntil(const scenario::WaitUntil& command);
    void expect(const scenario::Expectation& expectation);

private:
    GameSession& session_;
    std::ostream& out_;
};

}  // namespace runner
