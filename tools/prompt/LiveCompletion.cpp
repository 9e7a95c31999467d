/*
 * Offers completions for the word being typed at the prompt. The command table is asked first, and
 * the running game's names are gathered when it has nothing to offer. Which names are gathered
 * depends on the placeholders the table expects at the cursor. They pass through a set, so the
 * result is sorted and holds each name once, however many components share a type.
 */
#include "tools/prompt/LiveCompletion.h"

#include <algorithm>
#include <set>

#include "tools/inspect/ButtonListing.h"
#include "tools/inspect/InspectedComponent.h"
#include "tools/inspect/LiveObjects.h"
#include "tools/script/Completion.h"

namespace prompt {

namespace {

bool has(const std::vector<std::string>& words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

void addButtonHandlers(const platform::Engine& engine, std::set<std::string>& names) {
    for (platform::Button* b : inspect::ButtonListing::buttons(engine)) {
        // Handlers of buttons that cannot be pressed now are not offered.
        if (!inspect::ButtonListing::pressable(*b)) continue;
        for (const platform::ButtonListener& l : b->listeners)
            if (l.target && !l.target->destroyed()) names.insert(std::string(l.target->typeName()) + "." + l.handler);
    }
}

// Gathers either the methods as Type.method, or the type itself with its fields as Type.field,
// depending on `handlers`.
void addComponentNames(const platform::Engine& engine, bool handlers, std::set<std::string>& names) {
    for (platform::Component* c : engine.components()) {
        // The owner is checked as well, so a component whose object is destroyed adds no names
        // even if it is not marked itself.
        if (c->destroyed() || c->gameObject().destroyed()) continue;
        const std::string type(c->typeName());
        const platform::ClassBinding& binding = c->binding();
        if (handlers) {
            for (const platform::MethodBinding& m : binding.methods()) names.insert(type + "." + m.name);
        } else {
            names.insert(type);
            for (const platform::FieldBinding& f : binding.fields()) names.insert(type + "." + f.name);
        }
    }
}

}  // namespace

std::vector<std::string> liveCandidates(const platform::Engine& engine, std::string_view lineBeforeCursor) {
    const std::size_t cut = lineBeforeCursor.find_last_of(" \t");
    // The last word so far: "get Game" gives "Game". After a trailing blank it is empty, and every
    // gathered name matches.
    const std::string_view partial = cut == std::string_view::npos ? lineBeforeCursor : lineBeforeCursor.substr(cut + 1);
    // What the usage lines of the command table have at that place says which names fit.
    const std::vector<std::string> slots = script::placeholdersAt(lineBeforeCursor, script::Scope::Prompt);
    // Several placeholders can apply at one place, so these checks add to the same set and do not
    // exclude each other.
    std::set<std::string> names;
    if (has(slots, "Type.handler")) addButtonHandlers(engine, names);
    if (has(slots, "Type.operation")) addComponentNames(engine, true, names);
    if (has(slots, "REF") || has(slots, "Type") || has(slots, "Type.field") || has(slots, "VALUE"))
        addComponentNames(engine, false, names);
    std::vector<std::string> out;
    // Matching is by prefix and case-sensitive; whole names are returned, not just the rest to be
    // typed.
    for (const std::string& n : names)
        if (std::string_view(n).starts_with(partial)) out.push_back(n);
    return out;
}

std::vector<std::string> promptCandidates(const platform::Engine& engine, std::string_view lineBeforeCursor) {
    std::vector<std::string> out = script::completionCandidates(lineBeforeCursor, script::Scope::Prompt);
    // One candidate from the table is enough to leave the game's names out.
    if (!out.empty()) return out;
    return liveCandidates(engine, lineBeforeCursor);
}

}  // namespace prompt
