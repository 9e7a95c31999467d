/*
 * Keeps error messages readable in a terminal. printable cleans and shortens one piece of text,
 * and the quoteForMessage overloads put quotes around its result. boundedMessage works on a
 * finished message and only shortens: it escapes nothing, so that must be done beforehand.
 */
#include "tools/inspect/MessageText.h"

#include <algorithm>

#include "tools/inspect/Utf8.h"

namespace inspect {

namespace {

constexpr std::size_t kLongestShownWord = 60;

// Two digits for each byte, so 0x1B becomes \x1B.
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
        // Counts input bytes, not output. A text of exactly 60 bytes stays whole, and a character
        // that begins at byte 59 is still copied in full.
        if (pos >= kLongestShownWord) {
            out += "... (" + std::to_string(text.size()) + " bytes)";
            break;
        }
        const auto byte = static_cast<unsigned char>(text[pos]);
        const std::size_t length = utf8SequenceLength(text, pos);
        // A length of 0 marks broken UTF-8. Only that one byte is escaped, and decoding resumes at
        // the next.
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

std::string boundedMessage(std::string_view message) {
    // Paths and the game's own texts may be long; only what no reader wants whole is cut.
    constexpr std::size_t kLongestWholeWord = 256;
    constexpr std::size_t kLongestMessage = 4096;
    std::string out;
    std::size_t pos = 0;
    // Checked between words, so the result can pass the limit by the last word added.
    while (pos < message.size() && out.size() < kLongestMessage) {
        // The last word has no space after it; min turns npos into the message's end.
        const std::size_t end = std::min(message.find(' ', pos), message.size());
        const std::string_view word = message.substr(pos, end - pos);
        if (word.size() <= kLongestWholeWord) {
            out.append(word);
        } else {
            std::size_t cut = kLongestShownWord;
            // At the start of a character, never inside one.
            while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0U) == 0x80U) --cut;
            out.append(word.substr(0, cut));
            out += "... (" + std::to_string(word.size()) + " bytes)";
        }
        if (end < message.size()) out += ' ';
        pos = end + 1;
    }
    // After the last word pos lies beyond the end, so this is added only when the limit stopped
    // the loop.
    if (pos < message.size()) out += "... (" + std::to_string(message.size()) + " bytes in all)";
    return out;
}

std::string quoteForMessage(std::string_view text) { return "'" + printable(text) + "'"; }

std::string quoteForMessage(const Token& token) {
    if (token.quoted) {
        return "\"" + printable(token.text) + "\"";
    }
    return quoteForMessage(token.text);
}

}  // namespace inspect
