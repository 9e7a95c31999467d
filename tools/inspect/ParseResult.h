/*
 * Lets a parser return either its value or a ParseError from the same function, held in one
 * variant.
 */
#pragma once

#include <utility>
#include <variant>

#include "tools/inspect/ParseError.h"

namespace inspect {

// Either a parsed value or the error that stopped the parse.
template <typename T>
class ParseResult {
public:
    // Both constructors are implicit, so a parser can simply return a T or a ParseError.
    ParseResult(T value) : state_(std::move(value)) {}
    ParseResult(ParseError error) : state_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    // Check ok() first: std::get throws std::bad_variant_access when the other alternative is
    // held.
    const T& value() const& { return std::get<T>(state_); }
    T& value() & { return std::get<T>(state_); }
    T&& value() && { return std::get<T>(std::move(state_)); }
    const ParseError& error() const { return std::get<ParseError>(state_); }

private:
    std::variant<T, ParseError> state_;
};

}  // namespace inspect
