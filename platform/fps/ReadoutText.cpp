/*
 * Builds a line piece by piece in a fixed buffer, with length_ marking its end. Text that does not
 * fit is cut short, while a number that does not fit is left out whole.
 */
#include "platform/fps/internal/ReadoutText.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/FloatChars.h"

namespace fps {

ReadoutText& ReadoutText::add(std::string_view piece) {
    std::size_t n = std::min(piece.size(), kCapacity - length_);
    std::memcpy(buffer_ + length_, piece.data(), n);
    length_ += n;
    return *this;
}

ReadoutText& ReadoutText::add(std::int32_t number) {
    auto [end, error] = std::to_chars(buffer_ + length_, buffer_ + kCapacity, number);
    // A failed conversion may leave stray characters past length_; not moving it keeps them out.
    if (error == std::errc()) length_ = static_cast<std::size_t>(end - buffer_);
    return *this;
}

ReadoutText& ReadoutText::add(float number) {
    auto [end, error] = platform::floatToChars(buffer_ + length_, buffer_ + kCapacity, number);
    if (error == std::errc()) length_ = static_cast<std::size_t>(end - buffer_);
    return *this;
}

}  // namespace fps
