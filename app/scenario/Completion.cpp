/*
 * Completes the word under the cursor by laying the words already typed over each usage line of
 * the command catalogue, position by position. completionCandidates cuts the line at its last
 * blank, tokenizes what stands before it and asks nextLiterals what each usage allows next;
 * classify tells fixed words from placeholders. There is no separate grammar, so what can be
 * completed follows from how the usages are written.
 */
#include "app/scenario/Completion.h"

#include <algorithm>

#include "app/scenario/CommandCatalogue.h"
#include "app/scenario/Tokenizer.h"

namespace scenario {

namespace {

// An empty text gives one empty part, and two separators in a row give an empty part between them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    while (true) {
        const std::size_t end = text.find(separator, pos);
        parts.push_back(text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
        if (end == std::string_view::npos) {
            return parts;
        }
        pos = end + 1;
    }
}

// Usages start fixed words with a lowercase letter; REF, +SECONDS or a quoted "JSON" therefore
// count as placeholders.
bool isLiteral(std::string_view word) { return !word.empty() && word.front() >= 'a' && word.front() <= 'z'; }

// A word of a usage line: the fixed words it may be, and whether it is (or
// may be) a placeholder that any typed word fills.
struct UsageWord {
    std::vector<std::string_view> literals;
    bool placeholder = false;
    bool optional = false;
};

// For example, "JSON"|empty|silent gives the literals empty and silent and also sets placeholder,
// while [within gives the optional literal within.
UsageWord classify(std::string_view word) {
    UsageWord usage;
    if (word.starts_with('[')) {
        usage.optional = true;
        word.remove_prefix(1);
    }
    while (word.ends_with(']')) {
        word.remove_suffix(1);
    }
    for (std::string_view alternative : split(word, '|')) {
        if (isLiteral(alternative)) {
            usage.literals.push_back(alternative);
        } else {
            usage.placeholder = true;
        }
    }
    return usage;
}

bool matches(const UsageWord& usage, const Token& typed) {
    if (usage.placeholder) {
        return true;
    }
    // Quoting turns a word into plain text, so it can fill a placeholder but not stand for a fixed
    // word.
    return !typed.quoted && std::find(usage.literals.begin(), usage.literals.end(), typed.text) != usage.literals.end();
}

// The literals that may follow `typed` in this usage line.
std::vector<std::string_view> nextLiterals(std::string_view usage, const std::vector<Token>& typed) {
    const std::vector<std::string_view> words = split(usage, ' ');
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (i >= words.size()) {
            return {};
        }
        const UsageWord word = classify(words[i]);
        // Once a typed word falls on an optional or repeated usage word, positions no longer line
        // up, so nothing after it is offered. The word right after the typed ones may itself be
        // optional.
        if (word.optional || words[i].ends_with("...") || !matches(word, typed[i])) {
            return {};
        }
    }
    if (typed.size() >= words.size()) {
        return {};
    }
    return classify(words[typed.size()]).literals;
}

// True when the end of the line is inside a quoted word or a comment.
bool endsInQuoteOrComment(std::string_view line) {
    bool inQuote = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inQuote) {
            // Skipping the escaped character keeps \" from closing the quote.
            if (c == '\\' && i + 1 < line.size()) {
                ++i;
            } else if (c == '"') {
                inQuote = false;
            }
        } else if (c == '"') {
            inQuote = true;
        } else if (c == '#') {
            return true;
        }
    }
    return inQuote;
}

}  // namespace

std::vector<std::string> completionCandidates(std::string_view lineBeforeCursor) {
    if (endsInQuoteOrComment(lineBeforeCursor)) {
        return {};
    }
    const std::size_t lastSeparator = lineBeforeCursor.find_last_of(" \t");
    const std::size_t partialStart = lastSeparator == std::string_view::npos ? 0 : lastSeparator + 1;
    const std::string_view partial = lineBeforeCursor.substr(partialStart);
    ParseResult<std::vector<Token>> tokens = tokenizeLine(lineBeforeCursor.substr(0, partialStart), 0);
    if (!tokens) {
        return {};
    }
    std::vector<Token> typed = std::move(tokens).value();
    // What follows "wait until" is an expectation, written as after "expect".
    if (typed.size() >= 2 && typed[0].isWord("wait") && typed[1].isWord("until")) {
        // With "wait until sc", typed becomes just "expect" and the partial word is "sc", so a
        // usage starting "expect scene" offers scene.
        std::vector<Token> asExpect{Token{"expect", false, 1}};
        asExpect.insert(asExpect.end(), typed.begin() + 2, typed.end());
        typed = std::move(asExpect);
    }
    std::vector<std::string> candidates;
    for (const CommandHelp& entry : commandCatalogue()) {
        for (std::string_view literal : nextLiterals(entry.usage, typed)) {
            // An empty partial word matches every literal, so a line ending in a blank lists all
            // choices.
            if (literal.starts_with(partial)) {
                candidates.emplace_back(literal);
            }
        }
    }
    // std::unique drops only neighbouring duplicates, so the sort must come first; many usages
    // share a first word.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    return candidates;
}

}  // namespace scenario
