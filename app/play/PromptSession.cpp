/*
 * Carries out scenario commands given one line at a time against a live game session and prints
 * what came of each. Control starts in boot, which starts the session and shows the first screen;
 * run then passes lines to handle until the reader has none left or leaving_ is set. Errors and
 * failed expectations do not end that loop: they set flags that are never cleared here, and
 * exitStatus turns them into the result.
 */
#include "app/play/PromptSession.h"

#include "app/runner/ExpectationFailure.h"
#include "app/runner/ScenarioError.h"
#include "app/runner/ScreenPrinter.h"
#include "app/scenario/ScenarioParser.h"
#include "scenes/Scenes.h"

namespace play {

namespace sc = scenario;

PromptSession::PromptSession(runner::GameSession& session, std::ostream& out, bool interactive)
    : session_(session), out_(out), executor_(session, out), interactive_(interactive) {
    executor_.setPrompt(this);
}

void PromptSession::boot() {
    try {
        executor_.start();
        platform::Engine& engine = session_.engine();
        const std::int64_t most = session_.framesFor(kBootSeconds);
        // Whichever comes first ends the wait: the main menu, or kBootSeconds' worth of frames.
        // Running out of frames is no error; the scene then active is shown.
        for (std::int64_t i = 0; i < most && engine.activeSceneName() != scenes::kMainMenuScene; ++i)
            session_.runFrame();
        session_.runFrames(session_.framesFor(kAfterTouchSeconds));
    } catch (const std::exception& e) {
        report(std::string("error: ") + e.what());
        anyError_ = true;
    }
    showScreen();
}

void PromptSession::run(LineReader& reader) {
    while (std::optional<std::string> line = reader.next())
        if (!handle(*line)) return;
}

bool PromptSession::handle(const std::string& raw) {
    // Counted before parsing, so lines that hold no command still count and a reported number
    // matches the input.
    ++lineNumber_;
    auto parsed = sc::parseLine(raw, lineNumber_, sc::Scope::Prompt);
    if (!parsed) {
        report("error: " + parsed.error().what);
        anyError_ = true;
        return true;
    }
    if (!parsed.value()) return true;
    const sc::Command& command = *parsed.value();
    try {
        executor_.execute(command);
        // Looked up only once execute has returned, so a command that throws prints neither a
        // screen nor "ok".
        switch (commands::entryRunning(command.action).effect) {
            case commands::Effect::Touches:
                session_.runFrames(session_.framesFor(kAfterTouchSeconds));
                showScreen();
                break;
            case commands::Effect::Changes: showScreen(); break;
            case commands::Effect::Checks: out_ << "ok\n"; break;
            case commands::Effect::Looks:
            case commands::Effect::SetsUp:
            case commands::Effect::Prompt: break;
        }
    } catch (const runner::ExpectationFailure& failure) {
        report(failure.message());
        anyFailure_ = true;
    } catch (const runner::ScenarioError& e) {
        report(std::string("error: ") + e.what());
        anyError_ = true;
    } catch (const std::exception& e) {
        // The runner guards game code; this is the last line, so the prompt never dies of a line.
        report(std::string("error: the game failed: ") + e.what());
        anyError_ = true;
    } catch (...) {
        report("error: the game failed with an unknown exception");
        anyError_ = true;
    }
    out_ << std::flush;
    return !leaving_;
}

void PromptSession::report(const std::string& what) {
    // The number is still 0 during boot, so its errors carry no position; a bad third line of
    // piped input gives "stdin:3: error: ...".
    if (interactive_ || lineNumber_ == 0) out_ << what << '\n';
    else out_ << "stdin:" << lineNumber_ << ": " << what << '\n';
}

void PromptSession::showScreen() { runner::ScreenPrinter(session_.engine()).print(out_); }

int PromptSession::exitStatus() const {
    if (interactive_) return 0;
    // Errors outrank failed expectations: a session with one of each returns 2.
    if (anyError_) return 2;
    return anyFailure_ ? 1 : 0;
}

}  // namespace play
