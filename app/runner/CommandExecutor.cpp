/*
 * Turns a parsed scenario command into calls on the game session. execute picks the branch by the
 * type held in command.action: whole families go to a helper built for that one call, and the rest
 * are handled in place or by the public methods here. Every path works on the same session_, so
 * each command sees the state the earlier ones left. Failures leave as exceptions: ScenarioError
 * for a line that cannot be carried out, ExpectationFailure for a condition that does not hold.
 */
#include "app/runner/CommandExecutor.h"

#include <type_traits>

#include "app/runner/ButtonPresser.h"
#include "app/runner/DeviceSetUp.h"
#include "app/runner/ExpectationChecker.h"
#include "app/runner/ExpectationFailure.h"
#include "app/runner/FpsCommands.h"
#include "app/runner/GameFault.h"
#include "app/runner/HostSetUp.h"
#include "app/runner/OperationCaller.h"
#include "app/runner/ProfilePrinter.h"
#include "app/runner/ScenarioError.h"
#include "app/runner/SceneSetUp.h"
#include "app/runner/ScreenPrinter.h"
#include "app/runner/ValueText.h"
#include "app/scenario/CommandCatalogue.h"

namespace runner {

namespace {

namespace sc = scenario;

// An exact type match against a list, settled at compile time; an empty list gives false. A must
// come without const or reference, which is why execute decays it first.
template <class A, class... Options>
constexpr bool isOneOf = (std::is_same_v<A, Options> || ...);

// Membership here routes a command to DeviceSetUp, so each type listed needs an apply overload
// there. RandomNext is among them because that class also sets up the random source.
template <class A>
constexpr bool isDevice = isOneOf<A, sc::DeviceLanguage, sc::DeviceNetwork, sc::DeviceClockSet, sc::DeviceClockShift, sc::DeviceTimeZone,
                                  sc::DeviceScreen, sc::DeviceVersion, sc::RandomNext>;
template <class A>
constexpr bool isHost = isOneOf<A, sc::HostVideo, sc::HostChannel, sc::HostMissing, sc::HostSend>;
template <class A>
constexpr bool isScene = isOneOf<A, sc::SetField, sc::ShowObject, sc::EnableComponent>;
template <class A>
constexpr bool isFps = isOneOf<A, sc::FpsKill, sc::FpsShoot, sc::FpsHurt, sc::FpsZoom, sc::FpsSelect, sc::FpsAim,
                               sc::FpsFire, sc::FpsGrenade>;

}  // namespace

void CommandExecutor::start() {
    platform::Engine& engine = session_.engine();
    // Tested before guardGame is entered, so a game without scenes is reported as a scenario error
    // and not as a fault inside the game.
    if (engine.sceneNames().empty()) throw ScenarioError("no scene is registered to start");
    guardGame("start", [&] { engine.startApp(); });
}

void CommandExecutor::load(const std::string& scene) {
    platform::Engine& engine = session_.engine();
    if (!engine.hasScene(scene)) {
        // The message lists the scenes that do exist, joined as "A, B", or "none" when nothing is
        // registered.
        std::string names;
        for (const std::string& n : engine.sceneNames()) names += (names.empty() ? "" : ", ") + n;
        throw ScenarioError("no scene named " + asWord(scene) + " (scenes: " + (names.empty() ? "none" : names) + ")");
    }
    guardGame("load " + scene, [&] { engine.loadSceneNow(scene); });
}

void CommandExecutor::wait(double seconds) { session_.runFrames(session_.framesFor(seconds)); }

// Looks once before any frame runs, then once after each frame, and stops at the first look that
// holds. With a limit worth 3 frames that is at most 4 looks, plus the final one that supplies the
// failure text.
void CommandExecutor::waitUntil(const sc::WaitUntil& command) {
    ExpectationChecker checker(session_);
    // Until the time is up, a name that does not resolve yet (a scene still loading) only means
    // "not yet"; at the end the expectation is judged as `expect` would judge it.
    auto holdsNow = [&] {
        try {
            return checker.check(command.condition).holds;
        } catch (const ScenarioError&) {
            // Only ScenarioError counts as "not yet"; an exception of another type ends the wait
            // at once.
            return false;
        }
    };
    // A condition that already holds costs no frame. It must return straight away, because a
    // search that holds has moved its cursor and a second look could miss what the first one
    // found.
    if (holdsNow()) return;
    const std::int64_t frames = session_.framesFor(command.withinSeconds);
    for (std::int64_t i = 0; i < frames; ++i) {
        session_.runFrame();
        if (holdsNow()) return;
    }
    // Asked again without the catch, so a name that still does not resolve leaves as its own
    // ScenarioError instead of a plain failed expectation. No frame runs between this look and the
    // last one in the loop.
    Check last = checker.check(command.condition);
    if (last.holds) return;
    throw ExpectationFailure(last.expected, last.got + " (waited " + number(command.withinSeconds) + " s)");
}

// Judges the state as it stands, without running a frame; waitUntil is the form that gives the
// game time.
void CommandExecutor::expect(const sc::Expectation& expectation) {
    Check c = ExpectationChecker(session_).check(expectation);
    if (!c.holds) throw ExpectationFailure(c.expected, c.got);
}

void CommandExecutor::execute(const sc::Command& command) {
    // The lambda is compiled once for each command type, and if constexpr drops the branches that
    // do not apply. An ordinary if would not compile, since a.key or a.scene exists only in some
    // of the types.
    std::visit(
        [&](const auto& a) {
            using A = std::decay_t<decltype(a)>;
            platform::KeyValueStore& store = session_.platform().store();
            if constexpr (isDevice<A>) {
                DeviceSetUp(session_.platform()).apply(a);
            } else if constexpr (isHost<A>) {
                HostSetUp(session_.platform()).apply(a);
            } else if constexpr (isScene<A>) {
                SceneSetUp(session_.engine()).apply(a);
            } else if constexpr (isFps<A>) {
                FpsCommands(session_).apply(a);
            } else if constexpr (std::is_same_v<A, sc::ProfileSet>) {
                store.setInt(a.key, a.value);
            } else if constexpr (std::is_same_v<A, sc::ProfileSetText>) {
                store.setText(a.key, a.text);
            } else if constexpr (std::is_same_v<A, sc::ProfileDelete>) {
                store.deleteKey(a.key);
            } else if constexpr (std::is_same_v<A, sc::ProfileShow>) {
                printProfile(store, a.keys, out_);
            } else if constexpr (std::is_same_v<A, sc::Start>) {
                start();
            } else if constexpr (std::is_same_v<A, sc::Load>) {
                load(a.scene);
            } else if constexpr (std::is_same_v<A, sc::FrameStep>) {
                session_.engine().setFrameStep(a.seconds);
            } else if constexpr (std::is_same_v<A, sc::Wait>) {
                wait(a.seconds);
            } else if constexpr (std::is_same_v<A, sc::Frames>) {
                session_.runFrames(a.count);
            } else if constexpr (std::is_same_v<A, sc::WaitUntil>) {
                waitUntil(a);
            } else if constexpr (std::is_same_v<A, sc::Expect>) {
                expect(a.expectation);
            } else if constexpr (std::is_same_v<A, sc::Call>) {
                OperationCaller(session_.engine()).call(a);
            } else if constexpr (std::is_same_v<A, sc::Press>) {
                ButtonPresser(session_.engine()).press(a);
            } else if constexpr (std::is_same_v<A, sc::ShowScreen>) {
                ScreenPrinter(session_.engine()).print(out_);
            } else if constexpr (std::is_same_v<A, sc::Help>) {
                out_ << sc::helpText(a.topic);
            } else {
                // The condition depends on A, so it is judged only for a type that reaches this
                // branch: a new command type without a branch above stops the build instead of
                // being ignored at run time.
                static_assert(sizeof(A) == 0, "a command without an executor");
            }
        },
        command.action);
}

}  // namespace runner
