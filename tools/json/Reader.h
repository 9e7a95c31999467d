#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace json {

using Value = nlohmann::ordered_json;

// What a reading takes at most: the bytes of a file or text, the nesting of arrays and objects,
// and the bytes of a key or value a message echoes. Past them the document is refused at once.
struct Limits {
    std::size_t maxBytes = std::size_t{1} << 20;
    std::size_t maxDepth = 64;
    std::size_t echoBytes = 48;
};

// Called with each value of the document that is no object, or is an empty object, in document
// order, at its key path from the top ("missions.3.cash_reward", "list[2]"; "" for the top
// itself). Returns "" to read on, or why the value is refused: the reading stops there.
using OnValue = std::function<std::string(const std::string& path, const Value& value)>;

// Reads `text`, named `source` in the messages (a file's name; "" for none), handing its values to
// `onValue`. Returns "" or the one error that stopped it: "SOURCE: PATH: what is wrong", the
// path and any key or value in it cut to the limits' echo. Duplicate keys, numbers beyond a
// double, nesting past the limit and text past the size are errors; nothing is read after one.
std::string visit(std::string_view text, const std::string& source, const OnValue& onValue, const Limits& limits = {});

// The whole document, read under the same limits and rules.
struct Document {
    std::optional<Value> value;
    std::string error;
    // The text is not JSON at all (its form is wrong), rather than JSON refused by a rule.
    bool notJson = false;
};
Document parse(std::string_view text, const std::string& source, const Limits& limits = {});

}  // namespace json
