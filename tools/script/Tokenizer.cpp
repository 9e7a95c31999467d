/*
 * Cuts one line of script text into words and stops at the first fault, with a message that gives
 * its column. tokenizeLine drops a trailing carriage return and runs a LineTokenizer made for that
 * line; run skips separators and picks readQuoted or readPlain by the first character. The readers
 * share pos_, a byte offset into line_, and leave it on the first character they did not take.
 * Errors travel up as strings, empty for success, until tokenizeLine pairs the text with the line
 * number.
 */
#include "tools/script/Tokenizer.h"

#include <cctype>

#include <string>

#include "tools/inspect/MessageText.h"
#include "tools/inspect/Utf8.h"

namespace script {

namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t'; }

class LineTokenizer {
public:
    explicit LineTokenizer(std::string_view line) : line_(line) {}

    // Returns an empty string on success, else the error text.
    std::string run(std::vector<inspect::Token>& tokens) {
        while (true) {
            while (pos_ < line_.size() && isSeparator(line_[pos_])) {
                ++pos_;
            }
            // A '#' can also come right after a word, since both readers stop before it: abc#x
            // gives the word abc.
            if (pos_ >= line_.size() || line_[pos_] == '#') {
                return {};
            }
            inspect::Token token;
            token.column = pos_ + 1;
            std::string error = line_[pos_] == '"' ? readQuoted(token) : readPlain(token);
            if (!error.empty()) {
                return error;
            }
            tokens.push_back(std::move(token));
        }
    }

private:
    // Counts bytes from 1, not characters: in é" the quote is at byte offset 2, because é takes
    // two bytes, and is reported at column 3.
    std::string column() const { return std::to_string(pos_ + 1); }

    // Copies one character (a whole UTF-8 sequence) or explains why it cannot.
    std::string copyCharacter(std::string& out, bool tabAllowed) {
        const auto byte = static_cast<unsigned char>(line_[pos_]);
        if ((byte < 0x20U && !(tabAllowed && byte == '\t')) || byte == 0x7FU) {
            return "control character " + inspect::printable(line_.substr(pos_, 1)) + " at column " + column();
        }
        const std::size_t length = inspect::utf8SequenceLength(line_, pos_);
        if (length == 0) {
            return "invalid UTF-8 at column " + column();
        }
        out.append(line_.substr(pos_, length));
        pos_ += length;
        return {};
    }

    std::string readPlain(inspect::Token& token) {
        while (pos_ < line_.size() && !isSeparator(line_[pos_]) && line_[pos_] != '#') {
            if (line_[pos_] == '"') {
                return "quote inside a word at column " + column() + " (quote the whole word)";
            }
            std::string error = copyCharacter(token.text, false);
            if (!error.empty()) {
                return error;
            }
        }
        return {};
    }

    std::string readQuoted(inspect::Token& token) {
        token.quoted = true;
        const std::size_t opening = pos_ + 1;
        ++pos_;
        while (true) {
            if (pos_ >= line_.size()) {
                return "unterminated quote (opened at column " + std::to_string(opening) + ")";
            }
            const char c = line_[pos_];
            if (c == '"') {
                ++pos_;
                break;
            }
            // The escapes `get` and the printers write, so that what they print reads back.
            if (c == '\\' && pos_ + 1 < line_.size()) {
                const char next = line_[pos_ + 1];
                if (next == '"' || next == '\\' || next == 'n' || next == 't') {
                    token.text += next == 'n' ? '\n' : next == 't' ? '\t' : next;
                    pos_ += 2;
                    continue;
                }
                // Needs both hex digits inside the line: \x41 adds the single byte 'A' and skips
                // four characters. With fewer digits, as with an unknown escape such as \q, the
                // backslash falls through to copyCharacter and is kept as written. The casts keep
                // bytes from 0x80 up within what isxdigit accepts.
                if (next == 'x' && pos_ + 3 < line_.size() && std::isxdigit(static_cast<unsigned char>(line_[pos_ + 2])) &&
                    std::isxdigit(static_cast<unsigned char>(line_[pos_ + 3]))) {
                    token.text += static_cast<char>(std::stoi(std::string(line_.substr(pos_ + 2, 2)), nullptr, 16));
                    pos_ += 4;
                    continue;
                }
            }
            std::string error = copyCharacter(token.text, true);
            if (!error.empty()) {
                return error;
            }
        }
        // Refuses "a"b, which could be meant as one word or two; a '#' may follow the quote
        // directly.
        if (pos_ < line_.size() && !isSeparator(line_[pos_]) && line_[pos_] != '#') {
            return "missing space after the closing quote at column " + column();
        }
        return {};
    }

    std::string_view line_;
    std::size_t pos_ = 0;
};

}  // namespace

inspect::ParseResult<std::vector<inspect::Token>> tokenizeLine(std::string_view line, std::size_t lineNumber) {
    // A line cut from CRLF text still ends in '\r', which copyCharacter would refuse as a control
    // character.
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    std::vector<inspect::Token> tokens;
    std::string error = LineTokenizer(line).run(tokens);
    if (!error.empty()) {
        return inspect::ParseError{lineNumber, std::move(error), {}};
    }
    return tokens;
}

}  // namespace script
