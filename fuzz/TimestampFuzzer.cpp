// The stored moments ("PLAYDATE", "SPINTIME") as text: parsing never fails loudly, and what
// parses writes back as the same text and measures against any other moment.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frontend/Timestamp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = frontend::Timestamp::parse(text);
    if (!parsed) return 0;
    const std::string written = frontend::Timestamp::format(*parsed);
    const auto again = frontend::Timestamp::parse(written);
    // The same moment comes back, written the same way; only "Z" and "-00:00" become "+00:00".
    if (!again || frontend::Timestamp::format(*again) != written) std::abort();
    // The local part, everything before the offset, comes back byte for byte.
    const std::size_t localLength = text.size() - (text.back() == 'Z' ? 1 : 6);
    if (written.compare(0, written.size() - 6, text.substr(0, localLength)) != 0 ||
        again->utcOffsetMinutes != parsed->utcOffsetMinutes)
        std::abort();
    if (frontend::Timestamp::secondsBetween(*parsed, *again) != 0) std::abort();
    static const auto kFarMoments = {frontend::Timestamp::parse("0000-01-01T00:00:00-18:00"),
                                     frontend::Timestamp::parse("9999-12-31T23:59:59+18:00"),
                                     frontend::Timestamp::parse("-999999999-01-01T00:00:00-18:00"),
                                     frontend::Timestamp::parse("+999999999-12-31T23:59:59+18:00")};
    for (const auto& other : kFarMoments)
        if (other) {
            (void)frontend::Timestamp::secondsBetween(*parsed, *other);
            (void)frontend::Timestamp::secondsBetween(*other, *parsed);
        }
    return 0;
}
