#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/script/Expectation.h"
#include "tools/inspect/Ref.h"
#include "tools/script/Scope.h"
#include "tools/inspect/Token.h"
#include "tools/inspect/Value.h"

namespace script {

enum class Sign { Any, NotNegative, Positive };

// Walks the words of one command. Every take* either returns a checked
// argument or throws SyntaxError with a message that names the argument and
// shows the command's usage.
class ArgumentReader {
public:
    ArgumentReader(std::span<const inspect::Token> tokens, std::size_t start);

    void setUsage(std::string usage) { usage_ = std::move(usage); }
    const std::string& usage() const { return usage_; }
    void setScope(Scope scope) { scope_ = scope; }
    Scope scope() const { return scope_; }

    bool atEnd() const { return pos_ >= tokens_.size(); }
    std::size_t remaining() const { return tokens_.size() - pos_; }
    const inspect::Token& peek() const { return tokens_[pos_]; }

    const inspect::Token& take(std::string_view name);
    std::string takeText(std::string_view name) { return take(name).text; }
    // Consumes the next word when it is that unquoted word.
    bool takeWordIf(std::string_view word);

    double takeNumber(std::string_view name, Sign sign = Sign::Any);
    std::int64_t takeInteger(std::string_view name, std::int64_t min = std::numeric_limits<std::int64_t>::min(),
                             std::int64_t max = std::numeric_limits<std::int64_t>::max());
    std::int32_t takeInt32(std::string_view name, std::int32_t min = std::numeric_limits<std::int32_t>::min());
    inspect::Ref takeRef(std::string_view name, inspect::RefShape shape);
    inspect::Value takeValue(std::string_view name);
    CompareOp takeOperator();
    // An operator when the next word is written like one, else "=".
    CompareOp takeOptionalOperator();

    // The word `back` places before the end (0: the last one), if unread.
    const inspect::Token* wordFromEnd(std::size_t back) const {
        return back < remaining() ? &tokens_[tokens_.size() - 1 - back] : nullptr;
    }
    // Splits off the last `count` words into a reader of their own.
    ArgumentReader splitTail(std::size_t count);

    // One of a fixed set of unquoted words, as its value.
    template <typename E>
    E takeChoice(std::string_view what, std::initializer_list<std::pair<std::string_view, E>> choices) {
        std::vector<std::string_view> words;
        words.reserve(choices.size());
        for (const auto& choice : choices) {
            words.push_back(choice.first);
        }
        return (choices.begin() + static_cast<std::ptrdiff_t>(takeChoiceIndex(what, words)))->second;
    }

    // Index of the word, among `words`, that comes next.
    std::size_t takeChoiceIndex(std::string_view what, const std::vector<std::string_view>& words);

    // Ends the command: any word left is an error.
    void finish() const;

    [[noreturn]] void fail(const std::string& what) const;
    [[noreturn]] void failUnexpected(const inspect::Token& token) const;

private:
    std::string usageHint() const;

    std::span<const inspect::Token> tokens_;
    std::size_t pos_;
    std::string usage_;
    Scope scope_ = Scope::File;
};

// "a, b or c".
std::string listOfChoices(const std::vector<std::string_view>& words);

}  // namespace script
