#include "app/play/PromptSession.h"

#include <type_traits>
#include <variant>

#include "app/runner/ExpectationFailure.h"
#include "app/runner/ScenarioError.h"
#include "app/runner/ScreenPrinter.h"
#include "app/scenario/ScenarioParser.h"
#include "scenes/Scenes.h"

namespace play {

namespace sc = scenario;

const char* const kPromptHelp =
    "quit                                        leave the game (also exit, or the end of the input)\n";

namespace {

std::string trimmed(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// After these the screen is shown again, so the player sees what changed.
template <class A>
constexpr bool changesScreen =
    std::is_same_v<A, sc::Start> || std::is_same_v<A, sc::Load> || std::is_same_v<A, sc::Wait> ||
    std::is_same_v<A, sc::Frames> || std::is_same_v<A, sc::WaitUntil> || std::is_same_v<A, sc::SetField> ||
    std::is_same_v<A, sc::ShowObject> || std::is_same_v<A, sc::EnableComponent> ||
    std::is_same_v<A, sc::HostSend> || std::is_same_v<A, sc::FpsKill> || std::is_same_v<A, sc::FpsShoot> ||
    std::is_same_v<A, sc::FpsHurt> || std::is_same_v<A, sc::FpsZoom> || std::is_same_v<A, sc::FpsSelect> ||
    std::is_same_v<A, sc::FpsAim> || std::is_same_v<A, sc::FpsFire> || std::is_same_v<A, sc::FpsGrenade>;

}  // namespace

PromptSession::PromptSession(runner::GameSession& session, std::ostream& out, bool interactive)
    : session_(session), out_(out), executor_(session, out), interactive_(interactive) {}

void PromptSession::boot() {
    try {
        executor_.start();
        platform::Engine& engine = session_.engine();
        const std::int64_t most = session_.framesFor(kBootSeconds);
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
    ++lineNumber_;
    const std::string line = trimmed(raw);
    if (line == "quit" || line == "exit") return false;
    auto parsed = sc::parseLine(line, lineNumber_);
    if (!parsed) {
        report("error: " + parsed.error().what);
        anyError_ = true;
        return true;
    }
    if (!parsed.value()) return true;
    const sc::Command& command = *parsed.value();
    try {
        executor_.execute(command);
        std::visit(
            [&](const auto& a) {
                using A = std::decay_t<decltype(a)>;
                if constexpr (std::is_same_v<A, sc::Press> || std::is_same_v<A, sc::Call>) {
                    session_.runFrames(session_.framesFor(kAfterTouchSeconds));
                    showScreen();
                } else if constexpr (changesScreen<A>) {
                    showScreen();
                } else if constexpr (std::is_same_v<A, sc::Expect>) {
                    out_ << "ok\n";
                } else if constexpr (std::is_same_v<A, sc::Help>) {
                    if (!a.topic) out_ << kPromptHelp;
                }
            },
            command.action);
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
    return true;
}

void PromptSession::report(const std::string& what) {
    if (interactive_ || lineNumber_ == 0) out_ << what << '\n';
    else out_ << "stdin:" << lineNumber_ << ": " << what << '\n';
}

void PromptSession::showScreen() { runner::ScreenPrinter(session_.engine()).print(out_); }

int PromptSession::exitStatus() const {
    if (interactive_) return 0;
    if (anyError_) return 2;
    return anyFailure_ ? 1 : 0;
}

}  // namespace play
