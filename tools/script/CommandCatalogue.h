#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/script/CommandTable.h"
#include "tools/script/Scope.h"

// What help and completion show of the command table: its entries as a file or the prompt
// knows them, their usage lines and first words.
namespace script {

// The entries a line read there may use, in help's order.
std::span<const script::CommandEntry> commandCatalogue(Scope scope = Scope::File);

// Usage of the command at that path; several forms are joined with " or ".
std::string usageOf(std::string_view path);

// One line per command, "USAGE   MEANING\n". With a topic, only the commands
// whose first word it is (empty when there is none).
std::string helpText(std::optional<std::string_view> topic = std::nullopt, Scope scope = Scope::File);

// The distinct first words of all commands, sorted.
std::vector<std::string> commandWords(Scope scope = Scope::File);

}  // namespace script
