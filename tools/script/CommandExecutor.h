#pragma once

#include <ostream>

#include "tools/script/CommandTable.h"
#include "tools/script/GameSession.h"
#include "tools/script/Command.h"

namespace script {

// Carries out one command of the scenario language on a run of the game, as the command
// table says it runs. Throws ExpectationFailure when an expectation does not hold and
// ScenarioError when the line cannot be carried out; what the inspecting commands print goes
// to the given stream.
class CommandExecutor {
public:
    CommandExecutor(GameSession& session, std::ostream& out) : session_(session), out_(out) {}

    // The prompt's own words act on it; without one they are for a file, which has none.
    void setPrompt(script::PromptControl* prompt) { prompt_ = prompt; }

    void execute(const script::Command& command);

    // The pieces of `execute`, for the prompt and for tests.
    void start();
    void load(const std::string& scene);
    void wait(double seconds);
    void waitUntil(const script::WaitUntil& command);
    void expect(const script::Expectation& expectation);

private:
    GameSession& session_;
    std::ostream& out_;
    script::PromptControl* prompt_ = nullptr;
};

}  // namespace script
