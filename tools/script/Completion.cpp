#include "tools/script/Completion.h"

#include <algorithm>

#include "tools/script/CommandCatalogue.h"
#include "tools/script/Tokenizer.h"

namespace script {

namespace {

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

// A fixed word of a usage line: a lower-case word or an option ("--depth").
bool isLiteral(std::string_view word) {
    return !word.empty() && ((word.front() >= 'a' && word.front() <= 'z') || word.starts_with("--"));
}

// A word of a usage line: the fixed words it may be, and the placeholders that
// any typed word fills.
struct UsageWord {
    std::vector<std::string_view> literals;
    std::vector<std::string_view> placeholders;
    bool optional = false;
};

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
            usage.placeholders.push_back(alternative);
        }
    }
    return usage;
}

bool matches(const UsageWord& usage, const inspect::Token& typed) {
    if (!usage.placeholders.empty()) {
        return true;
    }
    return !typed.quoted && std::find(usage.literals.begin(), usage.literals.end(), typed.text) != usage.literals.end();
}

int bracketDepthChange(std::string_view word) {
    return static_cast<int>(std::count(word.begin(), word.end(), '[')) -
           static_cast<int>(std::count(word.begin(), word.end(), ']'));
}

bool isLiteralOf(const UsageWord& usage, const inspect::Token& typed) {
    return !typed.quoted && std::find(usage.literals.begin(), usage.literals.end(), typed.text) != usage.literals.end();
}

// The index of the first usage word after the optional group that starts at `i`.
std::size_t afterGroup(const std::vector<std::string_view>& words, std::size_t i) {
    int depth = bracketDepthChange(words[i]);
    while (depth > 0 && i + 1 < words.size()) {
        depth += bracketDepthChange(words[++i]);
    }
    return i + 1;
}

// What may stand in the word after `typed` in this usage line: the word there, and when it
// is optional, the first word of each optional group that follows, up to a word that must come.
// Typed words fill the usage words in order; an optional group is taken when the typed word is
// its fixed word (or any word, for a placeholder), else skipped.
UsageWord nextWord(std::string_view usage, const std::vector<inspect::Token>& typed) {
    const std::vector<std::string_view> words = split(usage, ' ');
    std::size_t u = 0;
    for (const inspect::Token& word : typed) {
        while (true) {
            if (u >= words.size() || words[u].ends_with("...") || words[u].ends_with("...]")) {
                return {};
            }
            const UsageWord here = classify(words[u]);
            if (here.optional && !isLiteralOf(here, word) && here.placeholders.empty()) {
                u = afterGroup(words, u);
                continue;
            }
            if (!matches(here, word)) {
                return {};
            }
            ++u;
            break;
        }
    }
    UsageWord next;
    for (std::size_t i = u; i < words.size();) {
        const UsageWord word = classify(words[i]);
        next.literals.insert(next.literals.end(), word.literals.begin(), word.literals.end());
        next.placeholders.insert(next.placeholders.end(), word.placeholders.begin(), word.placeholders.end());
        if (!word.optional) {
            break;
        }
        // The rest of this optional group comes only after its first word.
        i = afterGroup(words, i);
    }
    return next;
}

// True when the end of the line is inside a quoted word or a comment.
bool endsInQuoteOrComment(std::string_view line) {
    bool inQuote = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inQuote) {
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

struct Typed {
    std::vector<inspect::Token> words;  // the whole words before the one being typed
    std::string_view partial;  // the word being typed
    bool ok = false;
};

Typed typedWords(std::string_view lineBeforeCursor) {
    Typed typed;
    if (endsInQuoteOrComment(lineBeforeCursor)) {
        return typed;
    }
    const std::size_t lastSeparator = lineBeforeCursor.find_last_of(" \t");
    const std::size_t partialStart = lastSeparator == std::string_view::npos ? 0 : lastSeparator + 1;
    typed.partial = lineBeforeCursor.substr(partialStart);
    inspect::ParseResult<std::vector<inspect::Token>> tokens = script::tokenizeLine(lineBeforeCursor.substr(0, partialStart), 0);
    if (!tokens) {
        return typed;
    }
    typed.words = std::move(tokens).value();
    // What follows "wait until" is an expectation, written as after "expect".
    if (typed.words.size() >= 2 && typed.words[0].isWord("wait") && typed.words[1].isWord("until")) {
        std::vector<inspect::Token> asExpect{inspect::Token{"expect", false, 1}};
        asExpect.insert(asExpect.end(), typed.words.begin() + 2, typed.words.end());
        typed.words = std::move(asExpect);
    }
    typed.ok = true;
    return typed;
}

std::vector<std::string> sortedUnique(std::vector<std::string> words) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

}  // namespace

std::vector<std::string> completionCandidates(std::string_view lineBeforeCursor, Scope scope) {
    const Typed typed = typedWords(lineBeforeCursor);
    if (!typed.ok) {
        return {};
    }
    std::vector<std::string> candidates;
    for (const script::CommandEntry& entry : script::commandCatalogue(scope)) {
        for (std::string_view literal : nextWord(entry.usage, typed.words).literals) {
            if (literal.starts_with(typed.partial)) {
                candidates.emplace_back(literal);
            }
        }
    }
    return script::sortedUnique(std::move(candidates));
}

std::vector<std::string> placeholdersAt(std::string_view lineBeforeCursor, Scope scope) {
    const Typed typed = typedWords(lineBeforeCursor);
    if (!typed.ok || typed.partial.starts_with('"')) {
        return {};
    }
    std::vector<std::string> placeholders;
    for (const script::CommandEntry& entry : script::commandCatalogue(scope)) {
        for (std::string_view placeholder : nextWord(entry.usage, typed.words).placeholders) {
            placeholders.emplace_back(placeholder);
        }
    }
    return script::sortedUnique(std::move(placeholders));
}

}  // namespace script
