#pragma once

#include <cstddef>
#include <ostream>
#include <span>
#include <string_view>

#include "tools/script/Check.h"
#include "tools/script/ArgumentReader.h"
#include "tools/script/Command.h"
#include "tools/script/Scope.h"

namespace script {
class GameSession;
}

// The one table of the scenario language: every command, action and expectation has one entry
// with its words, how it is written and what it means, how its arguments are read, how it runs
// and what it does to the screen. Help, completion, parsing, dispatch and the prompt's redraw
// are all read from it, so a command is added in one place.
namespace script {

// What a command does, as the prompt and a recording see it.
enum class Effect {
    Looks,    // prints what it finds and changes nothing: the prompt shows no screen, a recording skips it
    Checks,   // an expectation: "ok" at the prompt when it holds
    SetsUp,   // a setting of the profile, device or host, or the frame step: nothing on screen changes yet
    Changes,  // changes what the screen shows: the prompt shows it again
    Touches,  // a touch: the game runs on briefly as after a player's touch, then the screen is shown
    Prompt,   // a word of the prompt itself (quit, record)
};

// What the prompt's own words act on.
class PromptControl {
public:
    virtual ~PromptControl() = default;
    virtual void leave() = 0;
    // Starts or stops keeping the session as a scenario file; throws ScenarioError when it cannot.
    virtual void record(const script::Record& command) = 0;
};

struct RunContext {
    script::GameSession& session;
    std::ostream& out;
    script::Scope scope = script::Scope::File;
    PromptControl* prompt = nullptr;  // set at the prompt
};

using ReadAction = script::Action (*)(script::ArgumentReader&);
using ReadExpectation = script::Expectation (*)(script::ArgumentReader&);
using RunAction = void (*)(const script::Action&, RunContext&);
using CheckExpectation = script::Check (*)(const script::Expectation&, script::GameSession&);

inline constexpr std::size_t kNoAlternative = static_cast<std::size_t>(-1);

struct CommandEntry {
    std::string_view path;     // the words that select it: "start", "profile set", "expect fps hp"
    std::string_view usage;    // how it is written; also the hint of its error messages
    std::string_view meaning;  // its line of help
    Effect effect = Effect::Looks;
    script::Scope scope = script::Scope::File;  // Prompt: only the prompt knows it
    bool listed = true;                             // false for an alias that help does not repeat
    // The alternative of script::Action that its form makes, and of script::Expectation
    // for an expectation (whose action is an Expect).
    std::size_t action = kNoAlternative;
    std::size_t expectation = kNoAlternative;
    // Reads the arguments after the path words; null for a second form of the same path, which
    // the first form's reader reads too ("device clock").
    ReadAction read = nullptr;
    ReadExpectation readExpectation = nullptr;
    RunAction run = nullptr;
    CheckExpectation check = nullptr;

    bool isExpectation() const { return expectation != kNoAlternative; }
};

// Every entry, in the order help lists them; the prompt's own words come last.
std::span<const CommandEntry> commandTable();
// The entries a line read there may use.
std::span<const CommandEntry> entriesIn(script::Scope scope);

// A group of commands under shared first words, as its error messages name it
// ("device" -> "device command").
std::string_view groupName(std::string_view path);

// Reads the command words that select an entry, starting after the words of `prefix`, and
// returns that entry. Throws SyntaxError for words that select none.
const CommandEntry& takeEntry(script::ArgumentReader& reader, std::string_view prefix, script::Scope scope);

// The entry that runs an action, and the one that checks an expectation.
const CommandEntry& entryRunning(const script::Action& action);
const CommandEntry& entryChecking(const script::Expectation& expectation);

// A whole line's words: the command they select, read and finished.
script::Action readAction(script::ArgumentReader& reader);
// An expectation written after `lead` ("expect", "wait until"), which its usage hints start with.
script::Expectation readExpectation(script::ArgumentReader& reader, std::string_view lead);

}  // namespace script
