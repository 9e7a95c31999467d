#include "tools/script/ValueParser.h"

#include <algorithm>

#include "tools/inspect/MessageText.h"
#include "tools/inspect/Numbers.h"
#include "tools/inspect/SyntaxError.h"

namespace scenario {

namespace {

std::optional<std::vector<std::int64_t>> integerListOf(std::string_view text) {
    std::vector<std::int64_t> entries;
    std::size_t pos = 0;
    while (true) {
        pos = text.find_first_not_of(' ', pos);
        if (pos == std::string_view::npos) {
            return entries;
        }
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        const ParsedInteger entry = parseInteger(text.substr(pos, end - pos));
        if (entry.status != NumberStatus::Ok) {
            return std::nullopt;
        }
        entries.push_back(entry.value);
        pos = end;
    }
}

}  // namespace

Value parseValue(const Token& token) {
    Value value;
    value.raw = token.text;
    value.quoted = token.quoted;
    if (token.quoted) {
        value.kind = Value::Kind::Text;
        value.integerList = integerListOf(token.text);
        return value;
    }
    if (token.text == "true" || token.text == "false") {
        value.kind = Value::Kind::Boolean;
        value.boolean = token.text == "true";
        return value;
    }
    if (!looksNumeric(token.text)) {
        value.kind = Value::Kind::Word;
        return value;
    }
    const ParsedDecimal decimal = parseDecimal(token.text);
    if (decimal.status == NumberStatus::Malformed) {
        throw SyntaxError("bad number " + quoteForMessage(token));
    }
    if (decimal.status == NumberStatus::OutOfRange) {
        throw SyntaxError("number out of range " + quoteForMessage(token));
    }
    value.number = decimal.value;
    if (!decimal.integral) {
        value.kind = Value::Kind::Float;
        return value;
    }
    const ParsedInteger integer = parseInteger(token.text);
    if (integer.status != NumberStatus::Ok) {
        throw SyntaxError("number out of range " + quoteForMessage(token));
    }
    value.kind = Value::Kind::Integer;
    value.integer = integer.value;
    return value;
}

}  // namespace scenario
