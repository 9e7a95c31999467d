#include "tools/inspect/MessageText.h"

#include "tools/inspect/Utf8.h"

namespace scenario {

namespace {

constexpr std::size_t kLongestShownWord = 60;

void appendHexByte(std::string& out, unsigned char byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[byte >> 4U];
    out += kDigits[byte & 0x0FU];
}

}  // namespace

std::string printable(std::string_view text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (pos >= kLongestShownWord) {
            out += "...";
            break;
        }
        const auto byte = static_cast<unsigned char>(text[pos]);
        const std::size_t length = utf8SequenceLength(text, pos);
        if (length == 0 || byte < 0x20U || byte == 0x7FU) {
            appendHexByte(out, byte);
            ++pos;
            continue;
        }
        out.append(text.substr(pos, length));
        pos += length;
    }
    return out;
}

std::string quoteForMessage(std::string_view text) { return "'" + printable(text) + "'"; }

std::string quoteForMessage(const Token& token) {
    if (token.quoted) {
        return "\"" + printable(token.text) + "\"";
    }
    return quoteForMessage(token.text);
}

}  // namespace scenario
