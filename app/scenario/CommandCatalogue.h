#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

// One line of the command list: the words that select the command, how it is
// written, and what it does. The usage doubles as the hint in error messages.
struct CommandHelp {
    std::string_view path;  // "profile set", "expect fps weapon", "start"
    std::string_view usage;
    std::string_view meaning;
};

std::span<const CommandHelp> commandCatalogue();

// Usage of the command at that path; several forms are joined with " or ".
std::string usageOf(std::string_view path);

// One line per command, "USAGE   MEANING\n". With a topic, only the commands
// whose first word it is (empty when there is none).
std::string helpText(std::optional<std::string_view> topic = std::nullopt);

// The distinct first words of all commands, sorted.
std::vector<std::string> commandWords();

}  // namespace scenario
