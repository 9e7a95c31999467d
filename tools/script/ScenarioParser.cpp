/*
 * Turns scenario text into commands, line by line. Each line is split into tokens, and a reader
 * over those tokens yields the action, which is stored with its line number and trimmed source
 * text. Errors travel as return values: what the readers throw is caught per line, and the file
 * name is added by the loop over a whole text. Collecting a scenario into a vector is a thin layer
 * over that same loop.
 */
#include "tools/script/ScenarioParser.h"

#include <exception>
#include <string>

#include "tools/script/CommandTable.h"
#include "tools/script/ArgumentReader.h"
#include "tools/inspect/SyntaxError.h"
#include "tools/script/Tokenizer.h"

namespace script {

namespace {

// Strips the carriage return of a CR LF line too. For `  press A.b` followed by one, the first
// kept index is 2 and the last 10, so 10 - 2 + 1 = 9 characters remain.
std::string_view trimmed(std::string_view line) {
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t first = line.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

inspect::ParseResult<std::optional<Command>> parseLine(std::string_view line, std::size_t lineNumber, Scope scope) {
    try {
        inspect::ParseResult<std::vector<inspect::Token>> tokens = tokenizeLine(line, lineNumber);
        if (!tokens) {
            return tokens.error();
        }
        if (tokens.value().empty()) {
            return std::optional<Command>();
        }
        ArgumentReader reader(tokens.value(), 0);
        // The scope must be set before readAction, which decides by it whether the prompt's own
        // words are commands.
        reader.setScope(scope);
        Command command{lineNumber, std::string(trimmed(line)), script::readAction(reader)};
        return std::optional<Command>(std::move(command));
    } catch (const inspect::SyntaxError& error) {
        return inspect::ParseError{lineNumber, error.what, {}};
    } catch (const std::exception& error) {
        // Only resource exhaustion gets here; report it on the line rather than abort the run.
        return inspect::ParseError{lineNumber, std::string("cannot parse this line: ") + error.what(), {}};
    }
}

inspect::ParseResult<std::size_t> forEachScenarioCommand(std::string_view text, std::string_view fileName,
                                                const std::function<void(const Command&)>& each) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::size_t count = 0;
    std::size_t lineNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // A last line without a newline ends at the end of the text.
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        // Blank and comment lines count here but not in `count`, so error positions match the
        // file.
        ++lineNumber;
        inspect::ParseResult<std::optional<Command>> parsed = parseLine(text.substr(pos, end - pos), lineNumber);
        if (!parsed) {
            inspect::ParseError error = parsed.error();
            error.file = std::string(fileName);
            return error;
        }
        if (parsed.value()) {
            ++count;
            // Runs before the next line is parsed, so commands ahead of a faulty line have already
            // been handed over when the error is returned.
            each(*parsed.value());
        }
        pos = end + 1;
    }
    return count;
}

inspect::ParseResult<std::vector<Command>> parseScenario(std::string_view text, std::string_view fileName) {
    std::vector<Command> commands;
    auto read = forEachScenarioCommand(text, fileName, [&](const Command& c) { commands.push_back(c); });
    // On an error the commands gathered so far are dropped.
    if (!read) return read.error();
    return commands;
}

}  // namespace script
