/*
 * Formats parse errors as one line; the ParseError overloads both pass to the first, so the layout
 * is set in one place.
 */
#include "tools/inspect/ParseError.h"

namespace inspect {

std::string formatError(std::string_view fileName, std::size_t line, std::string_view what) {
    std::string out;
    // 32 covers the fixed 10 characters and a 64-bit line number's 20 digits.
    out.reserve(fileName.size() + what.size() + 32);
    out.append(fileName);
    out += ':';
    out += std::to_string(line);
    out += ": error: ";
    out.append(what);
    return out;
}

std::string formatError(std::string_view fileName, const ParseError& error) {
    return formatError(fileName, error.line, error.what);
}

std::string formatError(const ParseError& error) { return formatError(error.file, error.line, error.what); }

}  // namespace inspect
