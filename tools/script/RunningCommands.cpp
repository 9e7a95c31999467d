/*
 * Reads `wait until`, `call` and `press` lines into command values and carries out presses and
 * calls on the running game. Reading checks the shape of the words; whatever depends on live
 * objects is settled when the command runs. A press goes the player's way, through a button that
 * can be pressed now and that binds the named handler, while a call goes straight to the method of
 * the instance. Both build their lookup helpers afresh from the engine and refuse a line that does
 * not fit with a ScenarioError that says why.
 */
#include "tools/script/RunningCommands.h"

#include <optional>

#include "tools/inspect/ButtonListing.h"
#include "tools/inspect/GameFault.h"
#include "tools/inspect/InspectedComponent.h"
#include "tools/inspect/MessageText.h"
#include "tools/inspect/RefResolver.h"
#include "tools/inspect/ScenarioError.h"
#include "tools/inspect/ValueText.h"
#include "tools/script/CommandTable.h"
#include "tools/script/ValueConverter.h"

namespace script {

// The time limit is cut off the end before the condition is read, so the expectation reader does
// not meet `within` among its own words. In `wait until shown Menu.mainPanel within 5` the second
// word from the end is `within`, so the last two words go to `tail`, withinSeconds becomes 5, and
// `shown Menu.mainPanel` stays for readExpectation.
Action readWaitUntil(ArgumentReader& reader) {
    // Silent just holds the place until the condition is read below; the default seconds stand
    // when the line names no limit.
    WaitUntil command{expect::Silent{}, kDefaultWaitUntilSeconds};
    const inspect::Token* keyword = reader.wordFromEnd(1);
    if (keyword != nullptr && keyword->isWord("within")) {
        ArgumentReader tail = reader.splitTail(2);
        tail.takeWordIf("within");
        command.withinSeconds = tail.takeNumber("SECONDS", Sign::NotNegative);
    }
    command.condition = script::readExpectation(reader, "wait until");
    return command;
}

// Takes every word left as an argument without limiting their number; callOperation judges the
// count, as the overloads are looked up there.
Action readCall(ArgumentReader& reader) {
    Call command;
    command.target = reader.takeRef("Type.operation", inspect::RefShape::Member);
    while (!reader.atEnd()) {
        command.args.push_back(reader.takeValue("ARG"));
    }
    return command;
}

// One argument at most is taken. Without one, `arg` stays unset, and the search for a listener
// compares against that.
Action readPress(ArgumentReader& reader) {
    Press command;
    command.target = reader.takeRef("Type.handler", inspect::RefShape::Member);
    if (!reader.atEnd()) {
        command.arg = reader.takeValue("ARG");
    }
    return command;
}

}  // namespace script

namespace script {

namespace {

// A listener whose target does not list a fitting handler makes a touch that runs nothing:
// a wiring fault of the scene or the controller, not a press that worked.
void requireHandler(const platform::ButtonListener& l, const platform::Button& b) {
    // Name and argument must both fit, so a method of the same name that takes another argument
    // counts as not listed.
    if (l.target->binding().findMethod(l.handler, l.arg)) return;
    throw inspect::ScenarioError("the button " + inspect::objectPath(b.gameObject()) + " is bound to " +
                        std::string(l.target->typeName()) + "." + l.handler + ", which " +
                        std::string(l.target->typeName()) +
                        " does not list with that argument; a touch would run nothing");
}

// For a button already found not pressable. The first cause that holds is given, so a disabled
// button inside a hidden panel is reported as hidden.
std::string whyNotPressable(const platform::Button& b) {
    if (!b.gameObject().activeInHierarchy()) return "hidden";
    if (!b.enabled()) return "disabled";
    return "not interactable";
}

}  // namespace

// Walks the buttons in the same order and with the same tests as pressButton, so the answer
// concerns the listener that press would pick; a change to one search needs the same change in the
// other. The first match settles it, and later buttons are not asked.
std::optional<platform::NoChangeReason> whyPressWouldDoNothing(platform::Engine& engine,
                                                               const script::Press& command) {
    inspect::RefResolver resolver(engine);
    inspect::ButtonListing listing(resolver.live());
    for (platform::Button* b : inspect::ButtonListing::buttons(engine)) {
        if (!inspect::ButtonListing::pressable(*b)) continue;
        for (const platform::ButtonListener& l : b->listeners) {
            // The null test comes first because the target is dereferenced for the reason below.
            if (!l.target || !listing.bindsHandler(l, command.target) || !listing.argumentMatches(l, command.arg))
                continue;
            return platform::whyPressDoesNothing(*l.target, l.handler, l.arg);
        }
    }
    return std::nullopt;
}

// Searches and gathers the diagnosis in one pass: a pressable button with the right argument is
// clicked at once, while near misses are remembered for the error thrown after the loops.
void pressButton(platform::Engine& engine, const script::Press& command) {
    const inspect::Ref& target = command.target;
    inspect::RefResolver resolver(engine);
    inspect::ButtonListing listing(resolver.live());
    std::string wanted = "press " + target.text + (command.arg ? " " + (command.arg->quoted ? inspect::quoted(command.arg->raw) : command.arg->raw) : "");

    std::vector<std::string> otherArguments;
    std::string notOnScreen;
    for (platform::Button* b : inspect::ButtonListing::buttons(engine)) {
        for (const platform::ButtonListener& l : b->listeners) {
            if (!listing.bindsHandler(l, target)) continue;
            const bool argOk = listing.argumentMatches(l, command.arg);
            if (inspect::ButtonListing::pressable(*b)) {
                if (argOk) {
                    // Checked before the click, so a wiring fault is reported while the game is
                    // still untouched.
                    requireHandler(l, *b);
                    inspect::guardGame(wanted, [&] { b->click(); });
                    // A click runs game code that may change the listeners being walked, so
                    // neither loop goes on after it.
                    return;
                }
                otherArguments.push_back(listing.pressLine(l));
            } else if (argOk && notOnScreen.empty()) {
                // Keeps the first hidden or disabled match; later ones would not add to the
                // message.
                notOnScreen = inspect::objectPath(b->gameObject()) + " is " + whyNotPressable(*b);
            }
        }
    }
    // Say what is wrong with the line: the controller, the handler, or the screen.
    inspect::InspectedComponent owner(resolver.component(target));
    if (owner.methods(target.field.value_or("")).empty())
        throw inspect::ScenarioError(target.type + " has no handler " + target.field.value_or("") +
                            " (its handlers: " + owner.methodNames() + ")");
    std::string why = "no button on screen for " + wanted;
    if (!notOnScreen.empty()) why += ": " + notOnScreen;
    if (!otherArguments.empty()) {
        why += "; on screen:";
        // Lists at most eight alternatives: with nine found, eight are written and `, ...` stands
        // for the last.
        for (std::size_t i = 0; i < otherArguments.size() && i < 8; ++i) why += (i ? ", " : " ") + otherArguments[i];
        if (otherArguments.size() > 8) why += ", ...";
    }
    throw inspect::ScenarioError(why);
}

}  // namespace script

namespace script {

namespace {

using platform::ArgKind;
using Kind = inspect::Value::Kind;

const char* argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Int: return "an integer";
        case ArgKind::Float: return "a number";
        case ArgKind::Text: return "a text";
        case ArgKind::Object: return "an object";
    }
    return "an argument";
}

// A quoted text spelled like a field is not a Word, so it stays a text.
bool namesObjectField(const inspect::InspectedComponent& owner, const inspect::Value& v) {
    const platform::FieldBinding* f = owner.field(v.raw);
    return v.kind == Kind::Word && f && f->kind == platform::FieldKind::Object;
}

// The argument kinds to try for a word, best first: a number goes to a number parameter, a
// word that names one of the instance's object fields passes that object.
std::vector<ArgKind> preference(const inspect::InspectedComponent& owner, const inspect::Value& v) {
    switch (v.kind) {
        // With overloads for a number and a text, `5` finds no integer overload and goes to the
        // number one; the text overload gets it when neither numeric kind exists.
        case Kind::Integer: return {ArgKind::Int, ArgKind::Float, ArgKind::Text};
        case Kind::Float: return {ArgKind::Float, ArgKind::Text};
        case Kind::Boolean: return {ArgKind::Text};
        case Kind::Text: return {ArgKind::Text, ArgKind::Object};
        case Kind::Word:
            if (namesObjectField(owner, v)) return {ArgKind::Object, ArgKind::Text};
            return {ArgKind::Text, ArgKind::Object};
    }
    return {};
}

}  // namespace

// Picks an overload by the count and kind of the arguments, then invokes it on the instance
// directly, with no regard to buttons or what is on screen. Nothing in the game runs until an
// overload is chosen and its argument converted.
void callOperation(platform::Engine& engine, const script::Call& command) {
    inspect::RefResolver resolver(engine);
    inspect::InspectedComponent owner(resolver.component(command.target));
    const std::string name = command.target.field.value_or("");
    std::span<const platform::MethodBinding> overloads = owner.methods(name);
    if (overloads.empty())
        throw inspect::ScenarioError(command.target.type + " has no handler or operation " + name + " (it has: " +
                            owner.methodNames() + ")");
    auto withKind = [&](ArgKind kind) -> const platform::MethodBinding* {
        for (const platform::MethodBinding& m : overloads)
            if (m.arg == kind) return &m;
        return nullptr;
    };
    std::string kinds;
    // Joined for the error messages, for example `an integer or a text`.
    for (const platform::MethodBinding& m : overloads) kinds += (kinds.empty() ? "" : " or ") + std::string(argKindName(m.arg));

    const platform::MethodBinding* chosen = nullptr;
    platform::FieldValue arg;
    if (command.args.size() > 1) {
        throw inspect::ScenarioError(command.target.text + " takes " + kinds + ", not " + std::to_string(command.args.size()) +
                            " arguments");
    } else if (command.args.empty()) {
        // Without a word, just an overload that takes no argument fits; `arg` then keeps its
        // default value.
        chosen = withKind(ArgKind::None);
        if (!chosen) throw inspect::ScenarioError(command.target.text + " takes " + kinds);
    } else {
        const inspect::Value& v = command.args.front();
        ValueConverter converter(resolver);
        for (ArgKind kind : preference(owner, v)) {
            const platform::MethodBinding* m = withKind(kind);
            if (!m) continue;
            // A failed conversion is not an error yet: the next kind in the preference is tried,
            // and the line is refused when none is left.
            if (std::optional<platform::FieldValue> a = converter.argument(kind, v, owner)) {
                chosen = m;
                arg = std::move(*a);
                break;
            }
        }
        if (!chosen)
            throw inspect::ScenarioError(command.target.text + " takes " + kinds + ", not " +
                                (v.quoted ? inspect::quoted(v.raw) : inspect::asWord(v.raw)));
    }
    inspect::guardGame("call " + command.target.text, [&] { chosen->invoke(owner.component(), arg); });
}

}  // namespace script
