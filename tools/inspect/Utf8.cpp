/*
 * Measures the UTF-8 character that starts at a byte position: 1 to 4, or 0 when the text has
 * ended or no well-formed character starts there. The lead byte fixes the length and narrows the
 * second byte's range; later bytes need just be continuations.
 */
#include "tools/inspect/Utf8.h"

namespace inspect {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

}  // namespace

std::size_t utf8SequenceLength(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80U) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char minSecond = 0x80U;
    unsigned char maxSecond = 0xBFU;
    // C0 and C1 are left out: they could begin nothing but overlong forms of ASCII.
    if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3;
        if (lead == 0xE0U) {
            minSecond = 0xA0U;  // overlong
        } else if (lead == 0xEDU) {
            maxSecond = 0x9FU;  // surrogates
        }
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4;
        if (lead == 0xF0U) {
            minSecond = 0x90U;
        } else if (lead == 0xF4U) {
            maxSecond = 0x8FU;  // beyond U+10FFFF
        }
    } else {
        return 0;
    }
    // Must come before later bytes are read; pos is below size here, so the subtraction cannot
    // wrap.
    if (text.size() - pos < length) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[pos + 1]);
    if (second < minSecond || second > maxSecond) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[pos + i]))) {
            return 0;
        }
    }
    return length;
}

}  // namespace inspect
