#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/script/Command.h"
#include "tools/inspect/ParseResult.h"
#include "tools/script/Scope.h"

namespace script {

// One line of a scenario or of the prompt (without its newline): the command,
// nothing for a blank or comment-only line, or the error. Never throws on any
// input bytes. The prompt's own words are commands only in Scope::Prompt.
inspect::ParseResult<std::optional<Command>> parseLine(std::string_view line, std::size_t lineNumber,
                                              Scope scope = Scope::File);

// A whole file: all its commands, or the first line's error (with the file
// name set). A leading UTF-8 byte order mark and CR LF line ends are accepted.
inspect::ParseResult<std::vector<Command>> parseScenario(std::string_view text, std::string_view fileName);

// The same reading, one command at a time: each is handed to `each` as it is read and not kept,
// so a long file costs its text and one command. Stops at the first line's error (with the file
// name set); else the number of commands. What `each` throws passes through.
inspect::ParseResult<std::size_t> forEachScenarioCommand(std::string_view text, std::string_view fileName,
                                                const std::function<void(const Command&)>& each);

}  // namespace script
