#include "tools/script/CommandExecutor.h"

#include "tools/script/ExpectationChecker.h"
#include "tools/inspect/ExpectationFailure.h"
#include "tools/inspect/GameFault.h"
#include "tools/inspect/ScenarioError.h"
#include "tools/inspect/ValueText.h"

namespace script {


void CommandExecutor::start() {
    platform::Engine& engine = session_.engine();
    if (engine.sceneNames().empty()) throw inspect::ScenarioError("no scene is registered to start");
    inspect::guardGame("start", [&] { engine.startApp(); });
}

void CommandExecutor::load(const std::string& scene) {
    platform::Engine& engine = session_.engine();
    if (!engine.hasScene(scene)) {
        std::string names;
        for (const std::string& n : engine.sceneNames()) names += (names.empty() ? "" : ", ") + n;
        throw inspect::ScenarioError("no scene named " + inspect::asWord(scene) + " (scenes: " + (names.empty() ? "none" : names) + ")");
    }
    inspect::guardGame("load " + scene, [&] { engine.loadSceneNow(scene); });
}

void CommandExecutor::wait(double seconds) { session_.runFrames(session_.framesFor(seconds)); }

void CommandExecutor::waitUntil(const script::WaitUntil& command) {
    ExpectationChecker checker(session_);
    // Until the time is up, a name that does not resolve yet (a scene still loading) only means
    // "not yet"; at the end the expectation is judged as `expect` would judge it.
    // A tester waiting for a scene means the scene in play: loaded, and its objects started,
    // which happens in the first frame after the load.
    const bool forAScene = std::holds_alternative<script::expect::Scene>(command.condition);
    auto holdsNow = [&] {
        if (forAScene && session_.engine().framesInScene() < 1) return false;
        try {
            return checker.check(command.condition).holds;
        } catch (const inspect::ScenarioError&) {
            return false;
        }
    };
    if (holdsNow()) return;
    const std::int64_t frames = session_.framesFor(command.withinSeconds);
    for (std::int64_t i = 0; i < frames; ++i) {
        session_.runFrame();
        if (holdsNow()) return;
    }
    Check last = checker.check(command.condition);
    if (last.holds) return;
    throw inspect::ExpectationFailure(last.expected, last.got + " (waited " + inspect::number(command.withinSeconds) + " s)");
}

void CommandExecutor::expect(const script::Expectation& expectation) {
    Check c = ExpectationChecker(session_).check(expectation);
    if (!c.holds) throw inspect::ExpectationFailure(c.expected, c.got);
}

void CommandExecutor::execute(const script::Command& command) {
    script::RunContext context{session_, out_, prompt_ ? script::Scope::Prompt : script::Scope::File, prompt_};
    script::entryRunning(command.action).run(command.action, context);
}

}  // namespace script
