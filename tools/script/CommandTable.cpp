/*
 * Ties the words of a command to the functions that read, run and check it, in one table built at
 * compile time. On the way in, readAction lets takeEntry match the longest run of command words,
 * then gives the remaining arguments to that entry's reader, which returns a variant. On the way
 * out, entryRunning and entryChecking go from the variant's index back to an entry, without
 * looking at the words again. Several entries may share a path or a variant type, and then the
 * first one in the table answers, so the order of entries matters. Static assertions keep the
 * table complete and its prompt entries last.
 */
#include "tools/script/CommandTable.h"

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "tools/script/CommandExecutor.h"
#include "tools/script/DeviceCommands.h"
#include "tools/script/FieldExpectation.h"
#include "tools/script/FpsCommands.h"
#include "tools/script/GameSession.h"
#include "tools/inspect/HierarchyPrinter.h"
#include "tools/script/HostCommands.h"
#include "tools/script/ObjectExpectations.h"
#include "tools/script/RunningCommands.h"
#include "tools/script/InspectingCommands.h"
#include "tools/inspect/ProfilePrinter.h"
#include "tools/script/RecordExpectations.h"
#include "tools/inspect/ScenarioError.h"
#include "tools/script/SceneCommands.h"
#include "tools/inspect/ValueReader.h"
#include "tools/inspect/ScreenPrinter.h"
#include "tools/script/CommandCatalogue.h"
#include "tools/inspect/MessageText.h"
#include "tools/script/Readers.h"
#include "tools/inspect/SyntaxError.h"

namespace script {

namespace {

namespace ex = script::expect;
using script::ArgumentReader;
using script::Action;
using script::Expectation;
using inspect::RefShape;
using script::Scope;
using script::Sign;

// A frame longer than the engine allows would run without bound; the error names the range.
static_assert(platform::Engine::kMaxFrameStep == 1.0, "the message below names the longest frame step");
// Reads the argument of `frame-step`. The sign check of takeNumber covers the lower end and the
// comparison here the upper one: 1 is accepted, 1.5 is refused.
script::FrameStep takeFrameStep(ArgumentReader& r) {
    // Copied before takeNumber consumes the token, so that the message can quote the number as it
    // was typed. At the end of the line there is no token to peek at.
    const std::string word = r.atEnd() ? std::string() : r.peek().text;
    const double seconds = r.takeNumber("SECONDS", Sign::Positive);
    if (seconds > platform::Engine::kMaxFrameStep)
        r.fail("SECONDS must be more than 0 and at most 1, got " +
               inspect::quoteForMessage(word));
    return script::FrameStep{seconds};
}

// Position of T among the alternatives of a variant, as a compile-time constant equal to what
// index() returns at run time. The general template has no body, so using it with something other
// than a std::variant does not compile.
template <class T, class Variant>
struct AlternativeOf;
template <class T, class... Ts>
struct AlternativeOf<T, std::variant<Ts...>> {
    // The fold over && stops at the first match, having raised i once for each type before it. For
    // T = C in variant<A, B, C>, A makes i 1, B makes it 2, and C yields false and ends the fold,
    // so the value is 2.
    static constexpr std::size_t value = [] {
        std::size_t i = 0;
        (void)((std::is_same_v<T, Ts> ? false : (++i, true)) && ...);
        return i;
    }();
    // A T that is not in the list lets the fold run to its end, which leaves i equal to the number
    // of types, one past the last valid index.
    static_assert(value < sizeof...(Ts), "not an alternative of the variant");
};

// Adapts a function for one action type to the single signature that the table can store. Run is a
// template argument, so each use becomes a plain function with no captured state, and a lambda
// without captures can stand there too.
template <class A, void (*Run)(const A&, RunContext&)>
void runAs(const Action& action, RunContext& context) {
    // std::get throws std::bad_variant_access when the action holds another type. entryRunning
    // avoids that by choosing the entry by the variant's index.
    Run(std::get<A>(action), context);
}

// The counterpart of runAs for expectations. Checks is a type with a static check function rather
// than a function pointer, so one struct can serve many expectation types through a template
// member.
template <class E, class Checks>
script::Check checkAs(const Expectation& expectation, script::GameSession& session) {
    return Checks::check(std::get<E>(expectation), session);
}

// An action: its words, how it is written, what it does, how its arguments are read (null for a
// second form of the same words) and how it runs.
template <class A, void (*Run)(const A&, RunContext&)>
constexpr CommandEntry action(std::string_view path, std::string_view usage, std::string_view meaning, Effect effect,
                              ReadAction read, Scope scope = Scope::File, bool listed = true) {
    // The variant index is derived from A, so an entry cannot name one type and run another. When
    // `read` is null, an entry with the same path and a reader must stand earlier in the table,
    // because lookup by path returns the first match. That earlier reader then has to handle both
    // forms, as for `device clock` and `tree`.
    return CommandEntry{path,  usage,  meaning, effect,  scope,        listed, AlternativeOf<A, Action>::value,
                        kNoAlternative, read, nullptr, &runAs<A, Run>, nullptr};
}

// Shared by the entries made by expectation(), which all carry the index of script::Expect as
// their action. entryRunning therefore returns the first expectation entry whatever is being
// expected, and that is harmless because this function is the same in each of them. The
// expectation inside the action decides what is checked.
void runExpect(const Action& action, RunContext& context) {
    script::CommandExecutor(context.session, context.out).expect(std::get<script::Expect>(action).expectation);
}

// An expectation: `expect` and `wait until` take it; Checks looks at it in the running game.
template <class E, class Checks>
constexpr CommandEntry expectation(std::string_view path, std::string_view usage, std::string_view meaning,
                                   ReadExpectation read) {
    // Fills both index columns: the action is script::Expect, and the expectation column tells the
    // kinds apart. `read` stays null because these entries are read through readExpectation. File
    // scope makes them available in a file and, since the prompt sees the whole table, at the
    // prompt.
    return CommandEntry{path,
                        usage,
                        meaning,
                        Effect::Checks,
                        Scope::File,
                        true,
                        AlternativeOf<script::Expect, Action>::value,
                        AlternativeOf<E, Expectation>::value,
                        nullptr,
                        read,
                        &runExpect,
                        &checkAs<E, Checks>};
}

// --- how the groups of commands run -------------------------------------------------------

template <class A>
void applyDevice(const A& a, RunContext& c) {
    // The helper lives only for this call, so a setting that is to last has to be kept by the
    // platform it is given. A is deduced when the table names applyDevice without arguments,
    // because action<> expects a function taking that action type.
    script::DeviceSetUp(c.session.platform()).apply(a);
}
template <class A>
void applyHost(const A& a, RunContext& c) {
    // Works like applyDevice, with the host's helper on the same platform object.
    script::HostSetUp(c.session.platform()).apply(a);
}
template <class A>
void applyScene(const A& a, RunContext& c) {
    // Scene commands act on the engine rather than on the platform, and the overload of apply
    // follows from the action's type.
    script::SceneSetUp(c.session.engine()).apply(a);
}
template <class A>
void applyFps(const A& a, RunContext& c) {
    // Whatever apply returns is dropped here. `fps fire` has its own lambda in the table because
    // it may print the outcome.
    script::FpsCommands(c.session).apply(a);
}
// A short-lived executor for the commands whose work is written in CommandExecutor. It has no
// prompt set, which start, load, wait and waitUntil do not need: they use the session alone.
script::CommandExecutor executor(RunContext& c) { return script::CommandExecutor(c.session, c.out); }

// Chooses the ObjectExpectations overload by the expectation's type. A new expectation about scene
// objects needs an overload there and a table entry here, but no change to this struct.
struct ObjectChecks {
    template <class E>
    static script::Check check(const E& e, script::GameSession& s) {
        return script::ObjectExpectations(s.engine()).check(e);
    }
};
// Passes the session's cursors along with the platform, since several of these expectations look
// only at what was recorded after a cursor, such as `expect sent` and `expect sound`.
struct RecordChecks {
    template <class E>
    static script::Check check(const E& e, script::GameSession& s) {
        return script::RecordExpectations(s.platform(), s.cursors()).check(e);
    }
};
// Checks the whole profile store against the rules that the session carries. The expectation has
// no arguments, so its parameter is unnamed.
struct RulesChecks {
    static script::Check check(const ex::ProfileKeepsRules&, script::GameSession& s) {
        script::ProfileRules* rules = s.profileRules();
        // A run without rules makes the expectation fail with this explanation. Passing instead
        // would report a profile as correct that nothing had looked at.
        if (!rules) return {false, "the profile's rules", "no rules of the profile given to this run"};
        std::string broken;
        // Joins the broken rules with "; " and no leading separator: two rules a and b give "a;
        // b". An empty result is what the next line takes as success.
        for (const std::string& rule : rules->broken(s.platform().store().entries())) broken += (broken.empty() ? "" : "; ") + rule;
        return {broken.empty(), "the profile's rules kept", broken.empty() ? "all kept" : broken};
    }
};
// Needs no template, because `expect value` is the one expectation checked through a free
// function.
struct FieldChecks {
    static script::Check check(const ex::FieldValue& e, script::GameSession& s) {
        return script::checkFieldValue(s.engine(), e);
    }
};
// The class that carries out the shooter commands also answers the expectations about them, here
// built for one check on the session.
struct FpsChecks {
    template <class E>
    static script::Check check(const E& e, script::GameSession& s) {
        return script::FpsCommands(s).check(e);
    }
};

// --- the table ----------------------------------------------------------------------------

constexpr std::array kTable = {
    // set-up: the profile
    action<script::ProfileSet, [](const script::ProfileSet& a, RunContext& c) { c.session.platform().store().setInt(a.key, a.value); }>(
        "profile set", "profile set KEY INT", "write an integer to the profile store", Effect::SetsUp,
        [](ArgumentReader& r) -> Action { return script::ProfileSet{r.takeText("KEY"), r.takeInt32("INT")}; }),
    action<script::ProfileSetText,
           [](const script::ProfileSetText& a, RunContext& c) { c.session.platform().store().setText(a.key, a.text); }>(
        "profile set-text", "profile set-text KEY \"TEXT\"", "write a text to the profile store", Effect::SetsUp,
        [](ArgumentReader& r) -> Action { return script::ProfileSetText{r.takeText("KEY"), r.takeText("TEXT")}; }),
    action<script::ProfileDelete, [](const script::ProfileDelete& a, RunContext& c) { c.session.platform().store().deleteKey(a.key); }>(
        "profile delete", "profile delete KEY", "delete a key from the profile store", Effect::SetsUp,
        [](ArgumentReader& r) -> Action { return script::ProfileDelete{r.takeText("KEY")}; }),
    action<script::ProfileShow,
           [](const script::ProfileShow& a, RunContext& c) { inspect::printProfile(c.session.platform().store(), a.keys, c.out); }>(
        "profile show", "profile show [KEY...]", "print the stored keys (all, or those named)", Effect::Looks,
        [](ArgumentReader& r) -> Action {
            // The loop may run zero times: a bare `profile show` leaves keys empty, which stands
            // for the whole store.
            script::ProfileShow command;
            while (!r.atEnd()) command.keys.push_back(r.takeText("KEY"));
            return command;
        }),
    // set-up: the device and the random source
    action<script::DeviceLanguage, applyDevice>(
        "device language", "device language NAME", "the device's system language (English, Chinese, ...)", Effect::SetsUp,
        [](ArgumentReader& r) -> Action { return script::DeviceLanguage{r.takeText("NAME")}; }),
    action<script::DeviceNetwork, applyDevice>(
        "device network", "device network none|wifi|mobile", "network reachability", Effect::SetsUp,
        [](ArgumentReader& r) -> Action {
            return script::DeviceNetwork{r.takeChoice<script::Network>(
                "network", {{"none", script::Network::None}, {"wifi", script::Network::Wifi}, {"mobile", script::Network::Mobile}})};
        }),
    action<script::DeviceClockSet, applyDevice>("device clock", "device clock YYYY-MM-DD HH:MM:SS",
                                            "set the device's local date and time", Effect::SetsUp, script::readDeviceClock),
    action<script::DeviceClockShift, applyDevice>("device clock", "device clock +SECONDS|-SECONDS", "move the device clock",
                                              Effect::SetsUp, nullptr),
    action<script::DeviceTimeZone, applyDevice>(
        "device timezone", "device timezone +HH:MM|-HH:MM",
        "change the local time's offset from UTC without moving the instant (a trip or a daylight-saving change)",
        Effect::SetsUp, script::readDeviceTimeZone),
    action<script::DeviceScreen, applyDevice>("device screen", "device screen W H", "screen size in pixels", Effect::SetsUp,
                                          [](ArgumentReader& r) -> Action {
                                              // The two calls sit in braces, which C++ evaluates
                                              // from left to right, so W is taken before H. As
                                              // arguments in parentheses their order would be
                                              // unspecified, and width and height could change
                                              // places. Other readers in this table rely on the
                                              // same rule, for instance `profile set` with KEY and
                                              // INT.
                                              return script::DeviceScreen{r.takeInt32("W", 1), r.takeInt32("H", 1)};
                                          }),
    action<script::DeviceVersion, applyDevice>(
        "device version", "device version TEXT", "the app version the platform reports", Effect::SetsUp,
        [](ArgumentReader& r) -> Action { return script::DeviceVersion{r.takeText("TEXT")}; }),
    action<script::RandomNext, applyDevice>("random next", "random next INT...", "the next integer draws of the random source",
                                        Effect::SetsUp, [](ArgumentReader& r) -> Action {
                                            script::RandomNext command;
                                            // The first number is taken before the loop, so a line
                                            // with no INT still reaches takeInt32 and cannot yield
                                            // an empty list. `random next 3 5` gives the values 3
                                            // and 5.
                                            command.values.push_back(r.takeInt32("INT"));
                                            while (!r.atEnd()) command.values.push_back(r.takeInt32("INT"));
                                            return command;
                                        }),
    action<script::RandomSeed, applyDevice>("random seed", "random seed N", "start the random source's draws from seed N",
                                        Effect::SetsUp, [](ArgumentReader& r) -> Action {
                                            return script::RandomSeed{r.takeInt32("N", 0)};
                                        }),
    // set-up: the host
    action<script::HostVideo, applyHost>(
        "host video", "host video watched|failed|silent", "how the host answers later video commands", Effect::SetsUp,
        [](ArgumentReader& r) -> Action {
            return script::HostVideo{r.takeChoice<script::VideoAnswer>("video answer", {{"watched", script::VideoAnswer::Watched},
                                                                                 {"failed", script::VideoAnswer::Failed},
                                                                                 {"silent", script::VideoAnswer::Silent}})};
        }),
    action<script::HostChannel, applyHost>("host channel", "host channel \"JSON\"|empty|silent",
                                       "how the host answers \"onChannelInfo\"", Effect::SetsUp, script::readHostChannel),
    action<script::HostMissing, applyHost>("host missing", "host missing METHOD", "the host activity has no such method",
                                       Effect::SetsUp,
                                       [](ArgumentReader& r) -> Action { return script::HostMissing{r.takeText("METHOD")}; }),
    action<script::HostSend, applyHost>(
        "host send", "host send callMsg|callFail|callChannel \"TEXT\"", "the host calls the receiver now", Effect::Changes,
        [](ArgumentReader& r) -> Action {
            // Taken into a variable first, because the callback's name stands before the text on
            // the line.
            const script::HostCallback callback = r.takeChoice<script::HostCallback>(
                "host callback", {{"callMsg", script::HostCallback::CallMsg},
                                  {"callFail", script::HostCallback::CallFail},
                                  {"callChannel", script::HostCallback::CallChannel}});
            return script::HostSend{callback, r.takeText("TEXT")};
        }),
    // set-up: the scene
    action<script::SetField, applyScene>("set", "set REF VALUE", "set a field, or show a value in an object", Effect::Changes,
                                     [](ArgumentReader& r) -> Action {
                                         // REF comes before VALUE on the line, and taking a token
                                         // moves the reader on, so the target has to be read
                                         // before the value.
                                         inspect::Ref target = r.takeRef("REF", RefShape::Object);
                                         return script::SetField{std::move(target), r.takeValue("VALUE")};
                                     }),
    action<script::ShowObject, applyScene>("show", "show REF", "show a scene object", Effect::Changes,
                                       [](ArgumentReader& r) -> Action {
                                           // `show` and `hide` produce the same action type and
                                           // differ in this flag. entryRunning finds the `show`
                                           // entry for both, which works because both entries name
                                           // the same runner. Entries that share an action type
                                           // must keep their runners alike, or the later one would
                                           // not run.
                                           return script::ShowObject{r.takeRef("REF", RefShape::Object), true};
                                       }),
    action<script::ShowObject, applyScene>("hide", "hide REF", "hide a scene object", Effect::Changes,
                                       [](ArgumentReader& r) -> Action {
                                           return script::ShowObject{r.takeRef("REF", RefShape::Object), false};
                                       }),
    action<script::EnableComponent, applyScene>("enable", "enable Type", "enable a component", Effect::Changes,
                                            [](ArgumentReader& r) -> Action {
                                                // The flag separates `enable` from `disable` in the
                                                // same way as for `show` and `hide`.
                                                return script::EnableComponent{r.takeRef("Type", RefShape::Component), true};
                                            }),
    action<script::EnableComponent, applyScene>("disable", "disable Type", "disable a component", Effect::Changes,
                                            [](ArgumentReader& r) -> Action {
                                                return script::EnableComponent{r.takeRef("Type", RefShape::Component), false};
                                            }),
    // running
    action<script::Start, [](const script::Start&, RunContext& c) { executor(c).start(); }>(
        "start", "start", "start the app: load the boot scene", Effect::Changes,
        [](ArgumentReader&) -> Action { return script::Start{}; }),
    action<script::Load, [](const script::Load& a, RunContext& c) { executor(c).load(a.scene); }>(
        "load", "load SCENE", "load a scene by name at once", Effect::Changes,
        [](ArgumentReader& r) -> Action { return script::Load{r.takeText("SCENE")}; }),
    action<script::FrameStep, [](const script::FrameStep& a, RunContext& c) { c.session.engine().setFrameStep(a.seconds); }>(
        "frame-step", "frame-step SECONDS", "real time per frame (default 1/60)", Effect::SetsUp,
        [](ArgumentReader& r) -> Action { return takeFrameStep(r); }),
    action<script::Wait, [](const script::Wait& a, RunContext& c) { executor(c).wait(a.seconds); }>(
        "wait", "wait SECONDS", "run frames until that much real time has passed", Effect::Changes,
        [](ArgumentReader& r) -> Action { return script::Wait{r.takeNumber("SECONDS", Sign::NotNegative)}; }),
    action<script::Frames, [](const script::Frames& a, RunContext& c) { c.session.runFrames(a.count); }>(
        "frames", "frames N", "run N frames", Effect::Changes,
        [](ArgumentReader& r) -> Action { return script::Frames{r.takeInteger("N", 0)}; }),
    action<script::WaitUntil, [](const script::WaitUntil& a, RunContext& c) { executor(c).waitUntil(a); }>(
        "wait until", "wait until EXPECTATION [within SECONDS]", "run frames until the expectation holds (default 10 s)",
        Effect::Changes, script::readWaitUntil),
    action<script::Call, [](const script::Call& a, RunContext& c) { script::callOperation(c.session.engine(), a); }>(
        "call", "call Type.operation [ARG...]", "call a handler or operation at once", Effect::Touches, script::readCall),
    action<script::Press, [](const script::Press& a, RunContext& c) { script::pressButton(c.session.engine(), a); }>(
        "press", "press Type.handler [ARG]", "press an on-screen button", Effect::Touches, script::readPress),
    // the shooter framework
    action<script::FpsKill, applyFps>("fps kill", "fps kill [head] [at DIST] [explosion]",
                                  "one killing shot at the next living enemy", Effect::Changes, script::readFpsKill),
    action<script::FpsShoot, applyFps>("fps shoot", "fps shoot head|body DAMAGE [at DIST] [explosion]",
                                   "one hit at the next living enemy", Effect::Changes, script::readFpsShoot),
    action<script::FpsHurt, applyFps>(
        "fps hurt", "fps hurt AMOUNT", "damage the player", Effect::Changes,
        [](ArgumentReader& r) -> Action { return script::FpsHurt{r.takeNumber("AMOUNT", Sign::NotNegative)}; }),
    action<script::FpsZoom, applyFps>("fps zoom", "fps zoom on|off", "aim through the sights, or stop", Effect::Changes,
                                  [](ArgumentReader& r) -> Action {
                                      return script::FpsZoom{r.takeChoice<bool>("zoom", {{"on", true}, {"off", false}})};
                                  }),
    action<script::FpsSelect, applyFps>("fps select", "fps select N", "put the carried weapon number N in hand",
                                    Effect::Changes,
                                    [](ArgumentReader& r) -> Action { return script::FpsSelect{r.takeInt32("N")}; }),
    action<script::FpsAim, applyFps>("fps aim", "fps aim head|body|nothing [at DIST]",
                                 "look at the next living enemy, or at nothing", Effect::Changes, script::readFpsAim),
    action<script::FpsLook, applyFps>("fps look", "fps look YAW [PITCH]",
                                  "turn the view YAW degrees to the right and PITCH up (within 80 of the horizon)",
                                  Effect::Changes, script::readFpsLook),
    action<script::FpsWalk, applyFps>("fps walk", "fps walk forward|back|left|right DIST",
                                  "walk DIST units that way from where the view faces, until there or stopped",
                                  Effect::Changes, script::readFpsWalk),
    action<script::FpsFire, [](const script::FpsFire& a, RunContext& c) {
        // The shot is fired in either scope, and only the prompt prints its outcome. In a file the
        // command adds nothing to the output.
        const std::string outcome = script::FpsCommands(c.session).apply(a);
        if (c.scope == script::Scope::Prompt) c.out << outcome << '\n';
    }>("fps fire", "fps fire", "fire the weapon in hand once", Effect::Changes,
                                  [](ArgumentReader&) -> Action { return script::FpsFire{}; }),
    action<script::FpsGrenade, applyFps>("fps grenade", "fps grenade", "try a quick grenade throw", Effect::Changes,
                                     [](ArgumentReader&) -> Action { return script::FpsGrenade{}; }),
    action<script::FpsAttacks, applyFps>(
        "fps attacks", "fps attacks on|off", "whether the enemies fire at the player they see (off in a file until turned on)",
        Effect::SetsUp,
        [](ArgumentReader& r) -> Action {
            return script::FpsAttacks{r.takeChoice<bool>("attacks", {{"on", true}, {"off", false}})};
        }),
    // expectations
    expectation<ex::Scene, ObjectChecks>("expect scene", "expect scene NAME", "the active scene is NAME",
                                         [](ArgumentReader& r) -> Expectation { return ex::Scene{r.takeText("NAME")}; }),
    expectation<ex::Shown, ObjectChecks>(
        "expect shown", "expect shown REF", "the object is shown in the hierarchy",
        [](ArgumentReader& r) -> Expectation { return ex::Shown{r.takeRef("REF", RefShape::Object), true}; }),
    expectation<ex::Shown, ObjectChecks>(
        "expect hidden", "expect hidden REF", "the object is not shown in the hierarchy",
        [](ArgumentReader& r) -> Expectation { return ex::Shown{r.takeRef("REF", RefShape::Object), false}; }),
    expectation<ex::Active, ObjectChecks>(
        "expect active", "expect active REF", "the object's own shown flag is set",
        [](ArgumentReader& r) -> Expectation { return ex::Active{r.takeRef("REF", RefShape::Object), true}; }),
    expectation<ex::Active, ObjectChecks>(
        "expect inactive", "expect inactive REF", "the object's own shown flag is not set",
        [](ArgumentReader& r) -> Expectation { return ex::Active{r.takeRef("REF", RefShape::Object), false}; }),
    expectation<ex::Enabled, ObjectChecks>(
        "expect enabled", "expect enabled Type", "the component is enabled",
        [](ArgumentReader& r) -> Expectation { return ex::Enabled{r.takeRef("Type", RefShape::Component), true}; }),
    expectation<ex::Enabled, ObjectChecks>(
        "expect disabled", "expect disabled Type", "the component is disabled",
        [](ArgumentReader& r) -> Expectation { return ex::Enabled{r.takeRef("Type", RefShape::Component), false}; }),
    expectation<ex::Text, ObjectChecks>("expect text", "expect text REF \"TEXT\"", "the object's text is exactly TEXT",
                                        [](ArgumentReader& r) -> Expectation {
                                            // The object is read first and moved into the result
                                            // afterwards, so the reader then stands at the
                                            // expected text.
                                            inspect::Ref ref = r.takeRef("REF", RefShape::Object);
                                            return ex::Text{std::move(ref), r.takeText("TEXT")};
                                        }),
    expectation<ex::Fill, ObjectChecks>("expect fill", "expect fill REF NUMBER", "the image's fill fraction",
                                        [](ArgumentReader& r) -> Expectation {
                                            inspect::Ref ref = r.takeRef("REF", RefShape::Object);
                                            return ex::Fill{std::move(ref), r.takeNumber("NUMBER")};
                                        }),
    expectation<ex::Picture, ObjectChecks>("expect picture", "expect picture REF NAME", "the image shows that picture",
                                           [](ArgumentReader& r) -> Expectation {
                                               inspect::Ref ref = r.takeRef("REF", RefShape::Object);
                                               return ex::Picture{std::move(ref), r.takeText("NAME")};
                                           }),
    expectation<ex::Muted, ObjectChecks>(
        "expect muted", "expect muted REF", "the object's audio source is muted",
        [](ArgumentReader& r) -> Expectation { return ex::Muted{r.takeRef("REF", RefShape::Object), true}; }),
    expectation<ex::Muted, ObjectChecks>(
        "expect unmuted", "expect unmuted REF", "the object's audio source is not muted",
        [](ArgumentReader& r) -> Expectation { return ex::Muted{r.takeRef("REF", RefShape::Object), false}; }),
    expectation<ex::Angle, ObjectChecks>("expect angle", "expect angle REF DEGREES", "the object's rotation about z",
                                         [](ArgumentReader& r) -> Expectation {
                                             inspect::Ref ref = r.takeRef("REF", RefShape::Object);
                                             return ex::Angle{std::move(ref), r.takeNumber("DEGREES")};
                                         }),
    expectation<ex::FieldValue, FieldChecks>("expect value", "expect value Type.field [OP] VALUE",
                                             "a field compares to VALUE (OP: = != < <= > >=)", script::readFieldValue),
    expectation<ex::ProfileInt, RecordChecks>("expect profile", "expect profile KEY INT",
                                              "the profile store holds that integer",
                                              [](ArgumentReader& r) -> Expectation {
                                                  // For `expect profile coins 5` the key is coins and
                                                  // the number 5. A key called rules has to be quoted,
                                                  // because `expect profile rules` is a command of its
                                                  // own and the longer path wins.
                                                  std::string key = r.takeText("KEY");
                                                  return ex::ProfileInt{std::move(key), r.takeInt32("INT")};
                                              }),
    expectation<ex::ProfileText, RecordChecks>("expect profile-text", "expect profile-text KEY \"TEXT\"",
                                               "the profile store holds that text",
                                               [](ArgumentReader& r) -> Expectation {
                                                   std::string key = r.takeText("KEY");
                                                   return ex::ProfileText{std::move(key), r.takeText("TEXT")};
                                               }),
    expectation<ex::ProfileKeepsRules, RulesChecks>(
        "expect profile rules", "expect profile rules",
        "the profile keeps the game's rules (no count below 0, nothing unlocked out of turn, nothing gone back)",
        [](ArgumentReader&) -> Expectation { return ex::ProfileKeepsRules{}; }),
    expectation<ex::ProfileAbsent, RecordChecks>(
        "expect absent", "expect absent KEY", "the profile store has no such key",
        [](ArgumentReader& r) -> Expectation { return ex::ProfileAbsent{r.takeText("KEY")}; }),
    expectation<ex::Sent, RecordChecks>("expect sent", "expect sent COMMAND [\"PARAM\"]",
                                        "that host command was sent after the cursor", script::readSent),
    expectation<ex::NotSent, RecordChecks>("expect not-sent", "expect not-sent [COMMAND [\"PARAM\"]]",
                                           "no such host command was sent after the cursor", script::readNotSent),
    expectation<ex::SoundHeard, RecordChecks>(
        "expect sound", "expect sound button|bonus|powerup|headshot", "that sound was heard after the sound cursor",
        [](ArgumentReader& r) -> Expectation {
            return ex::SoundHeard{r.takeChoice<script::Sound>("sound", {{"button", script::Sound::Button},
                                                                    {"bonus", script::Sound::Bonus},
                                                                    {"powerup", script::Sound::PowerUp},
                                                                    {"headshot", script::Sound::HeadShot}})};
        }),
    expectation<ex::Silent, RecordChecks>("expect silent", "expect silent", "no sound was heard after the sound cursor",
                                          [](ArgumentReader&) -> Expectation { return ex::Silent{}; }),
    expectation<ex::Event, RecordChecks>("expect event", "expect event \"NAME\"", "an analytics event of that name was sent",
                                         [](ArgumentReader& r) -> Expectation { return ex::Event{r.takeText("NAME")}; }),
    expectation<ex::Log, RecordChecks>("expect log", "expect log \"LINE\"", "a log line equals LINE (after the log cursor)",
                                       [](ArgumentReader& r) -> Expectation { return ex::Log{r.takeText("LINE")}; }),
    expectation<ex::TimeScale, RecordChecks>(
        "expect timescale", "expect timescale NUMBER", "the engine's time scale",
        [](ArgumentReader& r) -> Expectation { return ex::TimeScale{r.takeNumber("NUMBER")}; }),
    expectation<ex::Opened, RecordChecks>("expect opened", "expect opened \"URL\"",
                                          "the platform was asked to open this address",
                                          [](ArgumentReader& r) -> Expectation { return ex::Opened{r.takeText("URL")}; }),
    expectation<ex::Shared, RecordChecks>("expect shared", "expect shared \"SUBJECT\" \"TEXT\" \"TITLE\"",
                                          "the share sheet was opened with these",
                                          [](ArgumentReader& r) -> Expectation {
                                              // The three parts are all texts, so they are
                                              // assigned by name: swapping two of them would still
                                              // compile. The order of the calls must follow the
                                              // usage line, SUBJECT, TEXT, TITLE.
                                              ex::Shared form;
                                              form.subject = r.takeText("SUBJECT");
                                              form.text = r.takeText("TEXT");
                                              form.title = r.takeText("TITLE");
                                              return form;
                                          }),
    expectation<ex::NotShared, RecordChecks>("expect not-shared", "expect not-shared", "the share sheet was never opened",
                                             [](ArgumentReader&) -> Expectation { return ex::NotShared{}; }),
    expectation<ex::FpsHp, FpsChecks>("expect fps hp", "expect fps hp [OP] NUMBER", "the player's hit points",
                                      [](ArgumentReader& r) -> Expectation {
                                          // The operator may be left out but stands before the
                                          // number when given, so it has to be tried first. In
                                          // `expect fps hp >= 50` takeNumber would otherwise meet
                                          // the operator, while `expect fps hp 50` goes straight
                                          // on to the number.
                                          const script::CompareOp op = r.takeOptionalOperator();
                                          return ex::FpsHp{op, r.takeNumber("NUMBER")};
                                      }),
    expectation<ex::FpsInHand, FpsChecks>(
        "expect fps in-hand", "expect fps in-hand N", "the weapon number in hand",
        [](ArgumentReader& r) -> Expectation { return ex::FpsInHand{r.takeInt32("N")}; }),
    expectation<ex::FpsCarried, FpsChecks>(
        "expect fps carried", "expect fps carried N", "the weapon number N is carried",
        [](ArgumentReader& r) -> Expectation { return ex::FpsCarried{r.takeInt32("N"), true}; }),
    expectation<ex::FpsCarried, FpsChecks>(
        "expect fps not-carried", "expect fps not-carried N", "the weapon number N is not carried",
        [](ArgumentReader& r) -> Expectation { return ex::FpsCarried{r.takeInt32("N"), false}; }),
    expectation<ex::FpsWeapon, FpsChecks>(
        "expect fps weapon", "expect fps weapon NAME damage|magazine|loaded|reload|range|ammo|max-ammo [OP] NUMBER",
        "a value of that weapon", script::readFpsWeapon),
    // inspecting
    action<script::ShowScreen, [](const script::ShowScreen&, RunContext& c) { inspect::ScreenPrinter(c.session.engine()).print(c.out); }>(
        "screen", "screen", "print what the screen shows", Effect::Looks,
        [](ArgumentReader&) -> Action { return script::ShowScreen{}; }),
    action<script::Tree, [](const script::Tree& a, RunContext& c) { inspect::printTree(c.session.engine(), a.root, a.depth, a.fields, c.out); }>(
        "tree", "tree [REF] [--depth N]",
        "print the loaded objects as a tree: shown or hidden, tag, layer, components", Effect::Looks, script::readTree),
    action<script::Tree, [](const script::Tree& a, RunContext& c) { inspect::printTree(c.session.engine(), a.root, a.depth, a.fields, c.out); }>(
        "tree", "tree --fields REF [--depth N]", "the same with every bound field and its value", Effect::Looks, nullptr),
    action<script::Find, [](const script::Find& a, RunContext& c) { inspect::printFound(c.session.engine(), a.text, c.out); }>(
        "find", "find TEXT", "list the objects whose name, text or component type contains TEXT, with their REFs",
        Effect::Looks, [](ArgumentReader& r) -> Action { return script::Find{r.takeText("TEXT")}; }),
    action<script::Get, [](const script::Get& a, RunContext& c) { inspect::printReading(c.session.engine(), a.reading, a.ref, c.out); }>(
        "get", "get [text|fill|picture|angle|position] REF",
        "print the value a REF names (a field, a list entry, an object's name) or what it shows, as expect takes it",
        Effect::Looks, [](ArgumentReader& r) -> Action {
            // The words here must match the usage text and the label passed to take below, since
            // neither is derived from this list. The array's size of 5 also has to be raised when
            // a reading is added.
            constexpr std::array<std::pair<std::string_view, script::Reading>, 5> kReadings{{{"text", script::Reading::Text},
                                                                                          {"fill", script::Reading::Fill},
                                                                                          {"picture", script::Reading::Picture},
                                                                                          {"angle", script::Reading::Angle},
                                                                                          {"position", script::Reading::Position}}};
            script::Get command;
            // A single remaining token is taken as the REF, even when it is spelled like a
            // reading: `get text` looks for an object called text. With `get text Title` two
            // tokens remain, so the first one names the reading. Without a reading word,
            // command.reading keeps its initial value.
            if (r.remaining() > 1) {
                const inspect::Token& what = r.take("text|fill|picture|angle|position");
                auto known = std::find_if(kReadings.begin(), kReadings.end(),
                                          [&](const auto& reading) { return what.isWord(reading.first); });
                // The next line dereferences `known`, so this step relies on fail not returning.
                if (known == kReadings.end()) r.fail("unknown reading " + inspect::quoteForMessage(what));
                command.reading = known->second;
            }
            command.ref = r.takeRef("REF", RefShape::Object);
            return command;
        }),
    action<script::Help, [](const script::Help& a, RunContext& c) { c.out << script::helpText(a.topic, c.scope); }>(
        "help", "help [COMMAND]", "list the commands", Effect::Looks, script::readHelp),
    // the prompt's own words
    action<script::Record,
           [](const script::Record& a, RunContext& c) {
               // Without a prompt the command does nothing. Files do not find these words, but an
               // action can also be run through an executor on which no prompt was set.
               if (c.prompt) c.prompt->record(a);
           }>("record", "record FILE|stop",
              "keep the session from its start as a scenario file, with the final state's expectations", Effect::Prompt,
              [](ArgumentReader& r) -> Action {
                  const inspect::Token& word = r.take("FILE");
                  // `record stop` becomes a Record without a file name, and another word is taken
                  // as the file to write. The prompt receives both through the same record call
                  // and has to tell them apart by that.
                  return word.isWord("stop") ? script::Record{} : script::Record{word.text};
              },
              Scope::Prompt),
    action<script::Quit,
           [](const script::Quit&, RunContext& c) {
               // Tells the prompt to leave and then returns normally, so ending the loop is up to
               // the prompt.
               if (c.prompt) c.prompt->leave();
           }>("quit", "quit", "leave the game (also exit, or the end of the input)", Effect::Prompt,
              [](ArgumentReader&) -> Action { return script::Quit{}; }, Scope::Prompt),
    action<script::Quit,
           [](const script::Quit&, RunContext& c) {
               // `exit` yields the same Quit action, so at run time the `quit` entry answers for
               // it. The final false in this entry keeps it out of the full help list, while `help
               // exit` still prints it and commandWords still contains it.
               if (c.prompt) c.prompt->leave();
           }>("exit", "exit", "leave the game", Effect::Prompt, [](ArgumentReader&) -> Action { return script::Quit{}; },
              Scope::Prompt, false),
};

// Links the leading words of several commands with the phrase that error messages use for what may
// follow them.
struct Group {
    std::string_view path;
    std::string_view name;
};

// These paths have no command entry of their own; they only lead to longer ones. A new group that
// is not listed here still works, but its errors call the next word just "command".
constexpr std::array kGroups = {
    Group{"profile", "profile command"}, Group{"device", "device command"},   Group{"random", "random command"},
    Group{"host", "host command"},       Group{"fps", "fps action"},          Group{"expect", "expectation"},
    Group{"expect fps", "fps expectation"},
};

// The prompt's words come last, so a file's view of the table is the part before them.
constexpr std::size_t fileEntries() {
    // Counts the entries before the first one that is not in file scope. This is the total of file
    // entries only because promptWordsLast() holds, which the assertion below checks at compile
    // time.
    std::size_t n = 0;
    while (n < kTable.size() && kTable[n].scope == Scope::File) ++n;
    return n;
}
constexpr bool promptWordsLast() {
    // Starts where fileEntries() stopped and expects nothing but prompt entries from there on. If
    // a file command were added after `record`, files would not find it, so the build stops
    // instead.
    for (std::size_t i = fileEntries(); i < kTable.size(); ++i)
        if (kTable[i].scope != Scope::Prompt) return false;
    return true;
}
static_assert(promptWordsLast(), "the prompt's own words stand at the end of the table");

// Every action and every expectation has an entry that runs or checks it (each entry made by
// action() or expectation() has one; function pointers are not compared here, as a sanitizer's
// build cannot do that at compile time).
template <class Variant, bool Expectations>
constexpr bool everyAlternativeCovered() {
    // Goes through the variant's indices and looks for each one in the chosen column of the table.
    // An index covered by several entries is fine, as ShowObject is by `show` and `hide`; one
    // covered by none ends the search with false.
    for (std::size_t i = 0; i < std::variant_size_v<Variant>; ++i) {
        bool found = false;
        for (const CommandEntry& e : kTable)
            if (Expectations ? e.expectation == i : e.action == i) found = true;
        if (!found) return false;
    }
    return true;
}
// Adding a type to the Action variant therefore also requires a table entry before the program
// builds again.
static_assert(everyAlternativeCovered<Action, false>(), "an action without an entry that runs it");
static_assert(everyAlternativeCovered<Expectation, true>(), "an expectation without an entry that checks it");

// "a b" is under "a" and is "a b"; "ab" is neither.
bool underPath(std::string_view path, std::string_view prefix) {
    // The empty prefix is the top of the table, with every path under it.
    if (prefix.empty()) return true;
    // The character after the prefix is read only when the path is longer, because starts_with and
    // the size comparison come first. "expect profile rules" is under "expect profile", whereas
    // "expect profile-text" is not: its next character is '-'.
    return path.starts_with(prefix) && (path.size() == prefix.size() || path[prefix.size()] == ' ');
}

std::string joined(std::string_view prefix, std::string_view word) {
    // The empty case avoids a leading space, which would match no path. "" and "fps" give "fps",
    // then "fps" and "kill" give "fps kill".
    return prefix.empty() ? std::string(word) : std::string(prefix) + " " + std::string(word);
}

// Returns the first entry with exactly this path, or null when the words name only a group or
// nothing at all. The pointer refers into the static table, so it stays valid for the whole run.
const CommandEntry* withPath(std::string_view path, Scope scope) {
    for (const CommandEntry& e : entriesIn(scope))
        if (e.path == path) return &e;
    return nullptr;
}

// True for a complete command as well as for the start of one: "fps" and "fps kill" both pass.
// takeEntry asks this before it consumes a word.
bool anyUnder(std::string_view prefix, Scope scope) {
    for (const CommandEntry& e : entriesIn(scope))
        if (underPath(e.path, prefix)) return true;
    return false;
}

// The words that may follow a group's words, in table order.
std::vector<std::string_view> nextWords(std::string_view prefix, Scope scope) {
    std::vector<std::string_view> words;
    for (const CommandEntry& e : entriesIn(scope)) {
        // Equal sizes mean that the path is the prefix itself, so no word follows it.
        if (!underPath(e.path, prefix) || e.path.size() == prefix.size()) continue;
        // The 1 steps over the space after the prefix. For prefix "expect fps", 10 characters
        // long, and path "expect fps hp", the rest starts at 11 and is "hp".
        std::string_view rest = e.path.substr(prefix.empty() ? 0 : prefix.size() + 1);
        // Keeps one word of what remains. Under "expect", the path "expect profile rules" offers
        // "profile".
        rest = rest.substr(0, rest.find(' '));
        // Groups and double entries would otherwise repeat a word: "expect profile" and "expect
        // profile rules" both offer "profile". Searching the list instead of sorting it keeps the
        // table's order.
        if (std::find(words.begin(), words.end(), rest) == words.end()) words.push_back(rest);
    }
    return words;
}

// Usage hints of `wait until` start with its own words instead of "expect".
std::string usageWithLead(std::string_view path, std::string_view lead) {
    constexpr std::string_view kExpect = "expect";
    std::string usage = script::usageOf(path);
    // Replaces only the leading word: with the lead "wait until", "expect scene NAME" becomes
    // "wait until scene NAME". One replacement is enough as long as an expectation's path has a
    // single entry, since usageOf joins several forms into one text.
    if (usage.starts_with(kExpect)) usage.replace(0, kExpect.size(), lead);
    return usage;
}

}  // namespace

// The span refers to the static table, so callers may keep references to its entries.
std::span<const CommandEntry> commandTable() { return kTable; }

std::span<const CommandEntry> entriesIn(Scope scope) {
    // The prompt gets the whole table, file commands included, and a file gets the leading part.
    // `quit` in a file is therefore reported as an unknown command, just like a misspelt word.
    return scope == Scope::Prompt ? std::span<const CommandEntry>(kTable)
                                  : std::span<const CommandEntry>(kTable).first(fileEntries());
}

std::string_view groupName(std::string_view path) {
    // Compares the whole path, so "expect fps" gets its own name and not that of "expect".
    for (const Group& g : kGroups)
        if (g.path == path) return g.name;
    return "command";
}

// Extends the path by one word at a time for as long as some entry lies under it, then returns the
// entry standing at that path. For `expect profile coins 5` the path grows to "expect profile";
// nothing lies under "expect profile coins", so `coins` stays in the reader as the first argument.
// A prefix stands for words that are already known and not on the reader's line. When no entry
// fits, SyntaxError is thrown.
const CommandEntry& takeEntry(ArgumentReader& reader, std::string_view prefix, Scope scope) {
    std::string path(prefix);
    while (true) {
        // A quoted token is not taken as a command word. This lets an argument be spelled like
        // one: `expect profile "rules" 3` checks a key named rules.
        if (!reader.atEnd() && !reader.peek().quoted) {
            std::string longer = joined(path, reader.peek().text);
            if (anyUnder(longer, scope)) {
                // Consumed only now that the longer path is known to lead somewhere; otherwise the
                // token must remain for the entry's reader or for the error message.
                reader.take("command word");
                path = std::move(longer);
                continue;
            }
        }
        // Looked up only when no further word fits, so the longest path wins. Checked earlier,
        // `wait until` would stop at `wait` and leave `until` to be read as a number of seconds.
        if (const CommandEntry* entry = withPath(path, scope)) return *entry;
        // An empty path means that not even the first word was recognised. A caller that passes a
        // prefix does not get here.
        if (path.empty()) {
            if (reader.atEnd()) throw inspect::SyntaxError("missing command (help lists the commands)");
            throw inspect::SyntaxError("unknown command " + inspect::quoteForMessage(reader.peek()) + " (help lists the commands)");
        }
        // The path is now the start of several commands but none itself. `fps` alone reports a
        // missing fps action and `fps jump` an unknown one, both followed by the words that could
        // stand there in this scope.
        const std::string what(groupName(path));
        const std::string choices = " (expected " + script::listOfChoices(nextWords(path, scope)) + ")";
        if (reader.atEnd()) throw inspect::SyntaxError("missing argument " + what + choices);
        throw inspect::SyntaxError("unknown " + what + " " + inspect::quoteForMessage(reader.peek()) + choices);
    }
}

// Finds the runner of an action that has already been read. The whole table is searched and not
// one scope's part, because the scope was settled when the words were matched.
const CommandEntry& entryRunning(const Action& action) {
    // The first entry with the action's index answers for all entries of that type. For
    // script::Expect this is the first expectation in the table.
    for (const CommandEntry& e : kTable)
        if (e.action == action.index() && e.run) return e;
    // The static assertion on Action covers each alternative, so this is a last resort for a
    // variant that holds no value, whose index matches no entry.
    throw inspect::ScenarioError("this command has no entry that runs it");
}

// Does for expectations what entryRunning does for actions. Entries made by action() have a null
// check and are passed over. Pairs such as `expect shown` and `expect hidden` share a type, so the
// first entry's check serves both and the flag in the expectation tells them apart.
const CommandEntry& entryChecking(const Expectation& expectation) {
    for (const CommandEntry& e : kTable)
        if (e.expectation == expectation.index() && e.check) return e;
    throw inspect::ScenarioError("this expectation has no entry that checks it");
}

// Reads one whole line into an action without running it. The steps depend on each other: the
// command words must be consumed before the arguments, and finish comes once the entry's reader
// has taken what it needs.
Action readAction(ArgumentReader& reader) {
    const CommandEntry& entry = takeEntry(reader, "", reader.scope());
    // Set before the arguments are read, so that the reader already has it if one of them is
    // wrong. usageOf is asked by path because entry.usage holds a single form: for `device clock`
    // it joins the date form and the shift form with " or ".
    reader.setUsage(script::usageOf(entry.path));
    // An expectation is wrapped in script::Expect to become an action. The other entries are read
    // directly; their reader is not null here, since takeEntry returns the first entry of a path
    // and second forms stand after it.
    Action action = entry.isExpectation() ? Action(script::Expect{entry.readExpectation(reader)}) : entry.read(reader);
    reader.finish();
    return action;
}

// Reads an expectation whose line does not contain the word `expect`, as after `wait until`. The
// reader must already stand at the word after the lead, for example at `scene`.
Expectation readExpectation(ArgumentReader& reader, std::string_view lead) {
    // Starting from "expect" confines the search to paths below it. Those entries are all made by
    // expectation(), so readExpectation is set in whichever one is returned.
    const CommandEntry& entry = takeEntry(reader, "expect", reader.scope());
    reader.setUsage(usageWithLead(entry.path, lead));
    Expectation expectation = entry.readExpectation(reader);
    reader.finish();
    return expectation;
}

}  // namespace script
