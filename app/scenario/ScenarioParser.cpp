/*
 * Turns scenario text into a list of commands, at most one per line, and stops at the first line
 * that fails. parseScenario cuts the text into numbered lines and passes each to parseLine, which
 * tokenizes it, skips it if there are no tokens, and otherwise has parseAction look up the first
 * token in a table of command words. The group parser found there reads the arguments through an
 * ArgumentReader. Syntax errors travel as exceptions up to parseLine, which turns them into
 * returned ParseError values.
 */
#include "app/scenario/ScenarioParser.h"

#include <array>
#include <exception>
#include <string>

#include "app/scenario/ArgumentReader.h"
#include "app/scenario/GroupParsers.h"
#include "app/scenario/MessageText.h"
#include "app/scenario/SyntaxError.h"
#include "app/scenario/Tokenizer.h"

namespace scenario {

namespace {

using GroupParser = Action (*)(std::string_view word, ArgumentReader& reader);

// The matched word is passed on to parse, so one group parser can serve several words.
struct CommandWord {
    std::string_view word;
    GroupParser parse;
};

// Captureless lambdas convert to plain function pointers, which lets parsers that take no word
// share the table's signature.
constexpr std::array kCommandWords = {
    CommandWord{"profile", [](std::string_view, ArgumentReader& r) { return parseProfileCommand(r); }},
    CommandWord{"device", [](std::string_view, ArgumentReader& r) { return parseDeviceCommand(r); }},
    CommandWord{"random", [](std::string_view, ArgumentReader& r) { return parseRandomCommand(r); }},
    CommandWord{"host", [](std::string_view, ArgumentReader& r) { return parseHostCommand(r); }},
    CommandWord{"set", parseSceneCommand},
    CommandWord{"show", parseSceneCommand},
    CommandWord{"hide", parseSceneCommand},
    CommandWord{"enable", parseSceneCommand},
    CommandWord{"disable", parseSceneCommand},
    CommandWord{"start", parseRunningCommand},
    CommandWord{"load", parseRunningCommand},
    CommandWord{"frame-step", parseRunningCommand},
    CommandWord{"wait", parseRunningCommand},
    CommandWord{"frames", parseRunningCommand},
    CommandWord{"call", parseRunningCommand},
    CommandWord{"press", parseRunningCommand},
    CommandWord{"fps", [](std::string_view, ArgumentReader& r) { return parseFpsAction(r); }},
    CommandWord{"expect", [](std::string_view, ArgumentReader& r) { return parseExpectCommand(r); }},
    CommandWord{"screen", parsePromptCommand},
    CommandWord{"help", parsePromptCommand},
};

// Needs at least one token, since front() on an empty vector is undefined; parseLine checks this
// first.
Action parseAction(const std::vector<Token>& tokens) {
    const Token& head = tokens.front();
    // A quoted first token is not looked up, so "wait" in quotes ends in the unknown command
    // error.
    if (!head.quoted) {
        for (const CommandWord& command : kCommandWords) {
            if (head.text == command.word) {
                ArgumentReader reader(tokens, 1);
                return command.parse(command.word, reader);
            }
        }
    }
    throw SyntaxError("unknown command " + quoteForMessage(head) + " (help lists the commands)");
}

// For " \twait 5\r" first is 2 and the last non-blank is 7, so six characters remain: "wait 5".
// Dropping \r handles CRLF files, as parseScenario splits on \n alone.
std::string_view trimmed(std::string_view line) {
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t first = line.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

ParseResult<std::optional<Command>> parseLine(std::string_view line, std::size_t lineNumber) {
    try {
        ParseResult<std::vector<Token>> tokens = tokenizeLine(line, lineNumber);
        if (!tokens) {
            return tokens.error();
        }
        if (tokens.value().empty()) {
            // An empty optional is a success without a command, distinct from an error.
            return std::optional<Command>();
        }
        Command command{lineNumber, std::string(trimmed(line)), parseAction(tokens.value())};
        return std::optional<Command>(std::move(command));
    } catch (const SyntaxError& error) {
        return ParseError{lineNumber, error.what, {}};
    } catch (const std::exception& error) {
        // Only resource exhaustion gets here; report it on the line rather than abort the run.
        return ParseError{lineNumber, std::string("cannot parse this line: ") + error.what(), {}};
    }
}

ParseResult<std::vector<Command>> parseScenario(std::string_view text, std::string_view fileName) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::vector<Command> commands;
    std::size_t lineNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // The last line may lack a newline; min then turns npos into the text size.
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        // Blank lines count too, so reported numbers match the file.
        ++lineNumber;
        ParseResult<std::optional<Command>> parsed = parseLine(text.substr(pos, end - pos), lineNumber);
        if (!parsed) {
            ParseError error = parsed.error();
            // parseLine does not know the file name, so it is filled in here.
            error.file = std::string(fileName);
            return error;
        }
        if (parsed.value()) {
            commands.push_back(std::move(*parsed.value()));
        }
        pos = end + 1;
    }
    return commands;
}

}  // namespace scenario
