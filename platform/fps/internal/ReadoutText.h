#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fps {

// Builds a readout line into a fixed buffer and then into the text, which keeps its capacity,
// so that a changed value costs no heap allocation once the text has grown to its size.
class ReadoutText {
public:
    ReadoutText& add(std::string_view piece);
    ReadoutText& add(std::int32_t number);
    // Shortest decimal form that reads back as the same float: 100, 87.5, 89.5.
    ReadoutText& add(float number);
    void writeTo(std::string& text) const { text.assign(buffer_, length_); }

private:
    static constexpr std::size_t kCapacity = 96;
    char buffer_[kCapacity];
    std::size_t length_ = 0;
};

}  // namespace fps
