/*
 * Makes outside input fit to quote in a message: bounded in length and free of raw control
 * characters. printable does the escaping and stops at its budget; echoText adds an ellipsis and
 * the full length when something was left over. echo writes a JSON value out first and hands it to
 * echoText, except for long strings, which it cuts beforehand.
 */
#include "tools/json/Echo.h"

#include <cstdio>

namespace json {

namespace {

// The length of the well-formed UTF-8 character at `at`, or 0 when its bytes are not one.
std::size_t characterAt(std::string_view s, std::size_t at) {
    // Needs `at` to be inside the text, as the first byte is read unchecked.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b = byte(at);
    std::size_t n = b < 0x80 ? 1 : (b >= 0xC2 && b <= 0xDF) ? 2 : (b >= 0xE0 && b <= 0xEF) ? 3 : (b >= 0xF0 && b <= 0xF4) ? 4 : 0;
    if (n == 0 || at + n > s.size()) return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    // Overlong forms, surrogates and code points past U+10FFFF.
    if (n == 3 && ((b == 0xE0 && byte(at + 1) < 0xA0) || (b == 0xED && byte(at + 1) >= 0xA0))) return 0;
    if (n == 4 && ((b == 0xF0 && byte(at + 1) < 0x90) || (b == 0xF4 && byte(at + 1) >= 0x90))) return 0;
    return n;
}

}  // namespace

Printable printable(std::string_view s, std::size_t budget) {
    Printable p;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t n = characterAt(s, i);
        char escaped[8] = {};
        std::string_view piece;
        if (n == 1 && (b < 0x20 || b == 0x7F)) {
            if (b == '\n') piece = "\\n";
            else if (b == '\t') piece = "\\t";
            else if (b == '\r') piece = "\\r";
            else piece = {escaped, static_cast<std::size_t>(std::snprintf(escaped, sizeof escaped, "\\u%04x", b))};
        } else if (n == 0) {
            // A byte that begins no valid character is escaped alone, and reading resumes at the
            // next byte.
            piece = {escaped, static_cast<std::size_t>(std::snprintf(escaped, sizeof escaped, "\\x%02x", b))};
        } else {
            piece = s.substr(i, n);
        }
        // A piece goes in whole or not at all, so no escape or character is split. With budget 3,
        // "ab" and a newline give "ab" with 2 consumed, as \n needs two bytes.
        if (p.text.size() + piece.size() > budget) return p;
        p.text += piece;
        i += n ? n : 1;
        p.consumed = i;
    }
    return p;
}

std::string echoText(std::string_view text, std::size_t bytes) {
    Printable p = printable(text, bytes);
    if (p.consumed == text.size()) return std::move(p.text);
    // The ellipsis and the length come on top of `bytes`.
    return p.text + "… (" + std::to_string(text.size()) + " bytes)";
}

std::string echo(const Value& value, std::size_t bytes) {
    // A long string is cut before it is written out whole: its echo costs its bound, not its size.
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        if (s.size() > bytes) {
            // A character split by substr is dumped as a replacement character. The 4 extra bytes
            // put that past the cut below, so it does not show.
            std::string quoted = Value(s.substr(0, bytes + 4)).dump(-1, ' ', false, Value::error_handler_t::replace);
            // Drops the closing quote; it is put back after the ellipsis.
            quoted.pop_back();
            std::size_t cut = std::min(quoted.size(), bytes);
            while (cut > 0 && (static_cast<unsigned char>(quoted[cut]) & 0xC0) == 0x80) --cut;
            return quoted.substr(0, cut) + "…\" (" + std::to_string(s.size()) + " bytes)";
        }
    }
    // With its default handler, dump throws on invalid UTF-8; replacing the bad bytes lets a
    // message still be built.
    return echoText(value.dump(-1, ' ', false, Value::error_handler_t::replace), bytes);
}

}  // namespace json
