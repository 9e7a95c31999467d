/*
 * Formats the command table for people: help lines, usage texts and the sorted first words.
 * helpText and commandWords go through commandCatalogue and so see one scope, while usageOf
 * searches the whole table.
 */
#include "tools/script/CommandCatalogue.h"

#include <algorithm>

namespace script {

namespace {

constexpr std::size_t kUsageColumn = 44;

std::string_view firstWord(std::string_view path) { return path.substr(0, path.find(' ')); }

}  // namespace

std::span<const script::CommandEntry> commandCatalogue(Scope scope) { return script::entriesIn(scope); }

std::string usageOf(std::string_view path) {
    std::string usage;
    for (const script::CommandEntry& entry : script::commandTable()) {
        if (entry.path == path) {
            if (!usage.empty()) {
                usage += " or ";
            }
            usage += entry.usage;
        }
    }
    // A path without an entry comes back as it was given.
    return usage.empty() ? std::string(path) : usage;
}

std::string helpText(std::optional<std::string_view> topic, Scope scope) {
    std::string text;
    for (const script::CommandEntry& entry : commandCatalogue(scope)) {
        // An alias is left out of the whole list, not out of its own help.
        if ((!entry.listed && !topic) || (topic && firstWord(entry.path) != *topic)) {
            continue;
        }
        text += entry.usage;
        // A usage of 42 characters gets 2 spaces, so its meaning starts at column 44; one of 43
        // also gets 2, and the unsigned subtraction cannot wrap.
        const std::size_t pad = entry.usage.size() + 2 <= kUsageColumn ? kUsageColumn - entry.usage.size() : 2;
        text.append(pad, ' ');
        text += entry.meaning;
        text += '\n';
    }
    return text;
}

std::vector<std::string> commandWords(Scope scope) {
    std::vector<std::string> words;
    for (const script::CommandEntry& entry : commandCatalogue(scope)) {
        words.emplace_back(firstWord(entry.path));
    }
    std::sort(words.begin(), words.end());
    // std::unique drops only neighbouring duplicates, hence the sort before it.
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

}  // namespace script
