/*
 * Turns the words of one command into checked values by moving a position through a span of tokens
 * that it does not own. A numeric read takes the next word, then checks its quoting, its form and
 * its range in that order, and a bad word ends the read with a SyntaxError. The position never
 * passes the end of the span, which the unsigned count of remaining words depends on. A tail can
 * be split off and read separately, and finish() belongs last, since it is what turns leftover
 * words into an error.
 */
#include "tools/script/ArgumentReader.h"

#include <algorithm>
#include <array>

#include "tools/inspect/MessageText.h"
#include "tools/inspect/Numbers.h"
#include "tools/inspect/RefParser.h"
#include "tools/inspect/SyntaxError.h"
#include "tools/script/ValueParser.h"

namespace script {

namespace {

constexpr std::size_t kExtraWordsShown = 3;

constexpr std::array<std::pair<std::string_view, CompareOp>, 6> kOperators = {{
    {"=", CompareOp::Equal},
    {"!=", CompareOp::NotEqual},
    {"<", CompareOp::Less},
    {"<=", CompareOp::LessOrEqual},
    {">", CompareOp::Greater},
    {">=", CompareOp::GreaterOrEqual},
}};

// Quoting makes a word plain text, so a quoted "=" yields nothing here even though its characters
// match.
std::optional<CompareOp> operatorOf(const inspect::Token& token) {
    if (token.quoted) {
        return std::nullopt;
    }
    for (const auto& [word, op] : kOperators) {
        if (token.text == word) {
            return op;
        }
    }
    return std::nullopt;
}

// Wider than operatorOf on purpose of the caller: "=>" or "==" passes here, so
// takeOptionalOperator hands it to takeOperator, which reports a bad operator instead of leaving
// the word to be read as a value.
bool looksLikeOperator(const inspect::Token& token) {
    return !token.quoted && !token.text.empty() && token.text.find_first_not_of("=!<>") == std::string::npos;
}

}  // namespace

std::string listOfChoices(const std::vector<std::string_view>& words) {
    std::string list;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) {
            list += i + 1 == words.size() ? " or " : ", ";
        }
        list += words[i];
    }
    return list;
}

// Clamping the start keeps pos_ at or below the token count. Without it remaining() would wrap
// around to a huge number when a command has fewer words than `start`.
ArgumentReader::ArgumentReader(std::span<const inspect::Token> tokens, std::size_t start)
    : tokens_(tokens), pos_(std::min(start, tokens.size())) {}

void ArgumentReader::fail(const std::string& what) const { throw inspect::SyntaxError(what + usageHint()); }

void ArgumentReader::failUnexpected(const inspect::Token& token) const {
    fail("unexpected word " + inspect::quoteForMessage(token));
}

std::string ArgumentReader::usageHint() const { return usage_.empty() ? std::string() : " (usage: " + usage_ + ")"; }

// The returned reference points into the caller's tokens, so it lives only as long as they do.
// fail() never returns, so the read below it cannot run past the end.
const inspect::Token& ArgumentReader::take(std::string_view name) {
    if (atEnd()) {
        fail("missing argument " + std::string(name));
    }
    return tokens_[pos_++];
}

bool ArgumentReader::takeWordIf(std::string_view word) {
    if (!atEnd() && tokens_[pos_].isWord(word)) {
        ++pos_;
        return true;
    }
    return false;
}

double ArgumentReader::takeNumber(std::string_view name, Sign sign) {
    const inspect::Token& token = take(name);
    if (token.quoted) {
        fail("expected a number for " + std::string(name) + ", got text " + inspect::quoteForMessage(token));
    }
    const inspect::ParsedDecimal parsed = inspect::parseDecimal(token.text);
    // Tested before the general failure, so that a well-formed number that is too large is not
    // called a bad one.
    if (parsed.status == inspect::NumberStatus::OutOfRange) {
        fail("number out of range " + inspect::quoteForMessage(token));
    }
    if (parsed.status != inspect::NumberStatus::Ok) {
        fail("bad number " + inspect::quoteForMessage(token) + " for " + std::string(name));
    }
    if (sign == Sign::NotNegative && parsed.value < 0.0) {
        fail(std::string(name) + " must not be negative, got " + inspect::quoteForMessage(token));
    }
    if (sign == Sign::Positive && parsed.value <= 0.0) {
        fail(std::string(name) + " must be greater than 0, got " + inspect::quoteForMessage(token));
    }
    return parsed.value;
}

// Both bounds are inclusive. With min 1 and max 10, the word 0 fails as "must be greater than 0"
// and 11 as "number out of range".
std::int64_t ArgumentReader::takeInteger(std::string_view name, std::int64_t min, std::int64_t max) {
    const inspect::Token& token = take(name);
    if (token.quoted) {
        fail("expected a whole number for " + std::string(name) + ", got text " + inspect::quoteForMessage(token));
    }
    const inspect::ParsedInteger parsed = inspect::parseInteger(token.text);
    if (parsed.status == inspect::NumberStatus::OutOfRange) {
        fail("number out of range " + inspect::quoteForMessage(token));
    }
    if (parsed.status != inspect::NumberStatus::Ok) {
        // A second parse only picks the message: a word that is a valid decimal but no integer is
        // told that a whole number is expected.
        if (inspect::parseDecimal(token.text).status == inspect::NumberStatus::Ok) {
            fail("expected a whole number for " + std::string(name) + ", got " + inspect::quoteForMessage(token));
        }
        fail("bad number " + inspect::quoteForMessage(token) + " for " + std::string(name));
    }
    if (parsed.value > max) {
        fail("number out of range " + inspect::quoteForMessage(token));
    }
    if (parsed.value < min) {
        // Bounds of 0 and 1 have a plain wording of their own; any other lower bound gets the
        // general range message.
        if (min == 0) {
            fail(std::string(name) + " must not be negative, got " + inspect::quoteForMessage(token));
        }
        if (min == 1) {
            fail(std::string(name) + " must be greater than 0, got " + inspect::quoteForMessage(token));
        }
        fail("number out of range " + inspect::quoteForMessage(token));
    }
    return parsed.value;
}

// The upper bound passed on, together with a 32-bit `min`, guarantees that the narrowing cast
// loses nothing.
std::int32_t ArgumentReader::takeInt32(std::string_view name, std::int32_t min) {
    return static_cast<std::int32_t>(takeInteger(name, min, std::numeric_limits<std::int32_t>::max()));
}

inspect::Ref ArgumentReader::takeRef(std::string_view name, inspect::RefShape shape) {
    const inspect::Token& token = take(name);
    inspect::ParseResult<inspect::Ref> ref = inspect::parseRef(token.text, shape);
    if (!ref) {
        fail(ref.error().what);
    }
    return std::move(ref).value();
}

inspect::Value ArgumentReader::takeValue(std::string_view name) {
    const inspect::Token& token = take(name);
    // The parser's error knows nothing of the command, so it is thrown again through fail(), which
    // appends the usage.
    try {
        return parseValue(token);
    } catch (const inspect::SyntaxError& error) {
        fail(error.what);
    }
}

CompareOp ArgumentReader::takeOperator() {
    const inspect::Token& token = take("OP");
    if (std::optional<CompareOp> op = operatorOf(token)) {
        return *op;
    }
    fail("bad operator " + inspect::quoteForMessage(token) + " (expected = != < <= > >=)");
}

CompareOp ArgumentReader::takeOptionalOperator() {
    if (!atEnd() && looksLikeOperator(peek())) {
        return takeOperator();
    }
    return CompareOp::Equal;
}

// Counting only unread words keeps the cut at or after pos_. With 5 tokens, pos_ 2 and count 2,
// the cut is 3: the tail reads tokens 3 and 4, and this reader keeps token 2.
ArgumentReader ArgumentReader::splitTail(std::size_t count) {
    count = std::min(count, remaining());
    const std::size_t cut = tokens_.size() - count;
    // Built while tokens_ still spans every word; shortening tokens_ first would leave the tail
    // nothing to read.
    ArgumentReader tail(tokens_, cut);
    tail.usage_ = usage_;
    tail.scope_ = scope_;
    tokens_ = tokens_.first(cut);
    return tail;
}

// The position moves only on a match. Both errors list the accepted words in place of the usage,
// so they are thrown directly and not through fail().
std::size_t ArgumentReader::takeChoiceIndex(std::string_view what, const std::vector<std::string_view>& words) {
    if (atEnd()) {
        throw inspect::SyntaxError("missing argument " + std::string(what) + " (expected " + listOfChoices(words) + ")");
    }
    const inspect::Token& token = tokens_[pos_];
    if (!token.quoted) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (token.text == words[i]) {
                ++pos_;
                return i;
            }
        }
    }
    throw inspect::SyntaxError("unknown " + std::string(what) + " " + inspect::quoteForMessage(token) + " (expected " +
                      listOfChoices(words) + ")");
}

void ArgumentReader::finish() const {
    if (atEnd()) {
        return;
    }
    std::string extra;
    // With 5 words left, the first 3 are quoted and " ..." stands for the other 2.
    for (std::size_t i = pos_; i < tokens_.size() && i < pos_ + kExtraWordsShown; ++i) {
        extra += (extra.empty() ? "" : " ") + inspect::quoteForMessage(tokens_[i]);
    }
    if (remaining() > kExtraWordsShown) {
        extra += " ...";
    }
    fail("extra words " + extra);
}

}  // namespace script
