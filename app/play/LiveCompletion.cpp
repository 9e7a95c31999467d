/*
 * Offers completions for the word being typed at the prompt. promptCandidates() asks the scenario
 * language first and turns to the running game only when that has nothing. liveCandidates() splits
 * the line at its last blank, gathers names that suit the first word, and keeps those that begin
 * with the partial word.
 */
#include "app/play/LiveCompletion.h"

#include <algorithm>
#include <set>

#include "app/runner/ButtonListing.h"
#include "app/runner/InspectedComponent.h"
#include "app/runner/LiveObjects.h"
#include "app/scenario/Completion.h"

namespace play {

namespace {

// The words are views into text and last only as long as it does. Runs of blanks count as one:
// "expect  Door" gives "expect" and "Door".
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while ((pos = text.find_first_not_of(" \t", pos)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(" \t", pos), text.size());
        words.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

}  // namespace

std::vector<std::string> liveCandidates(const platform::Engine& engine, std::string_view lineBeforeCursor) {
    // For "set Door.o" the words before are {"set"} and the partial word is "Door.o". After a
    // trailing blank the partial word is empty, so every gathered name matches.
    const std::size_t cut = lineBeforeCursor.find_last_of(" \t");
    const std::string_view partial = cut == std::string_view::npos ? lineBeforeCursor : lineBeforeCursor.substr(cut + 1);
    const std::vector<std::string_view> before =
        wordsOf(cut == std::string_view::npos ? std::string_view() : lineBeforeCursor.substr(0, cut));
    // The first word is a command, not a name from the game, and quoted text is left alone.
    if (before.empty() || partial.starts_with('"')) return {};

    // A set, so that several components of one type give each name once, in sorted order.
    std::set<std::string> names;
    if (before.front() == "press") {
        // Only the first argument of press is completed here, and the same holds for call below.
        if (before.size() != 1) return {};
        runner::LiveObjects live(engine);
        runner::ButtonListing listing(live);
        for (platform::Button* b : runner::ButtonListing::buttons(engine)) {
            if (!runner::ButtonListing::pressable(*b)) continue;
            // A button is offered under its listeners' names, as Type.handler; listeners whose
            // target is missing or destroyed are passed over.
            for (const platform::ButtonListener& l : b->listeners)
                if (l.target && !l.target->destroyed())
                    names.insert(std::string(l.target->typeName()) + "." + l.handler);
        }
    } else {
        static const std::set<std::string_view> kTakesNames{"call", "set", "show", "hide", "enable",
                                                            "disable", "expect", "wait"};
        if (!kTakesNames.contains(before.front())) return {};
        const bool call = before.front() == "call";
        if (call && before.size() != 1) return {};
        for (platform::Component* c : engine.components()) {
            if (c->destroyed() || c->gameObject().destroyed()) continue;
            const std::string type(c->typeName());
            const platform::ClassBinding& binding = c->binding();
            if (call) {
                for (const platform::MethodBinding& m : binding.methods()) names.insert(type + "." + m.name);
            } else {
                // The other commands get the bare type as well as its fields, while call gets
                // methods only.
                names.insert(type);
                for (const platform::FieldBinding& f : binding.fields()) names.insert(type + "." + f.name);
            }
        }
    }
    std::vector<std::string> out;
    for (const std::string& n : names)
        if (std::string_view(n).starts_with(partial)) out.push_back(n);
    return out;
}

std::vector<std::string> promptCandidates(const platform::Engine& engine, std::string_view lineBeforeCursor) {
    std::vector<std::string> out = scenario::completionCandidates(lineBeforeCursor);
    if (!out.empty()) return out;
    return liveCandidates(engine, lineBeforeCursor);
}

}  // namespace play
