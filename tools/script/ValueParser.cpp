/*
 * Decides from a token's text and quoting which kind of value it is. Quoting is tested first, so a
 * quoted true or 12 stays text; then come the booleans, words that do not look numeric, and
 * numbers. raw is set before the kinds part, since ValueConverter uses it for text fields and
 * error messages.
 */
#include "tools/script/ValueParser.h"

#include <algorithm>

#include "tools/inspect/MessageText.h"
#include "tools/inspect/Numbers.h"
#include "tools/inspect/SyntaxError.h"

namespace script {

namespace {

// Nothing means that some entry is not an integer; blank text is an empty list instead. For "1 22"
// the first pass takes 0 to 1, and the second starts at 2, where find gives npos and min turns
// that into the size, 4.
std::optional<std::vector<std::int64_t>> integerListOf(std::string_view text) {
    std::vector<std::int64_t> entries;
    std::size_t pos = 0;
    while (true) {
        pos = text.find_first_not_of(' ', pos);
        if (pos == std::string_view::npos) {
            return entries;
        }
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        const inspect::ParsedInteger entry = inspect::parseInteger(text.substr(pos, end - pos));
        if (entry.status != inspect::NumberStatus::Ok) {
            return std::nullopt;
        }
        entries.push_back(entry.value);
        pos = end;
    }
}

}  // namespace

inspect::Value parseValue(const inspect::Token& token) {
    inspect::Value value;
    value.raw = token.text;
    value.quoted = token.quoted;
    if (token.quoted) {
        value.kind = inspect::Value::Kind::Text;
        value.integerList = integerListOf(token.text);
        return value;
    }
    if (token.text == "true" || token.text == "false") {
        value.kind = inspect::Value::Kind::Boolean;
        value.boolean = token.text == "true";
        return value;
    }
    if (!inspect::looksNumeric(token.text)) {
        value.kind = inspect::Value::Kind::Word;
        return value;
    }
    const inspect::ParsedDecimal decimal = inspect::parseDecimal(token.text);
    if (decimal.status == inspect::NumberStatus::Malformed) {
        throw inspect::SyntaxError("bad number " + inspect::quoteForMessage(token));
    }
    if (decimal.status == inspect::NumberStatus::OutOfRange) {
        throw inspect::SyntaxError("number out of range " + inspect::quoteForMessage(token));
    }
    value.number = decimal.value;
    if (!decimal.integral) {
        value.kind = inspect::Value::Kind::Float;
        return value;
    }
    // Read again from the text, since a double holds whole numbers exactly only up to 2^53 and a
    // cast from it could change the last digits.
    const inspect::ParsedInteger integer = inspect::parseInteger(token.text);
    if (integer.status != inspect::NumberStatus::Ok) {
        throw inspect::SyntaxError("number out of range " + inspect::quoteForMessage(token));
    }
    value.kind = inspect::Value::Kind::Integer;
    value.integer = integer.value;
    return value;
}

}  // namespace script
