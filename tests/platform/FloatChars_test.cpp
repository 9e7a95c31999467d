#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>

#include "platform/FloatChars.h"

namespace {

std::string byPrintf(float v, bool scientific) {
    char buf[64];
    auto r = platform::floatToCharsByPrintf(buf, buf + sizeof buf, v, scientific);
    EXPECT_EQ(r.ec, std::errc());
    return std::string(buf, r.ptr);
}

std::string byToChars(float v, bool scientific) {
    char buf[64];
    auto r = scientific ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific)
                        : std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The web build writes floats by printf's rounding; it must write what std::to_chars writes
// natively, or a HUD readout and a host message would read differently in the browser.
TEST(FloatChars, PrintfWritesWhatToCharsWrites) {
    const float chosen[] = {0.0f, -0.0f, 100.0f, 87.5f, -3.0f, 0.1f, 1e5f, 123456.7f, 1200000.0f, 16777216.0f,
                            1.5e20f, 1e-5f, 3.4028235e38f, 1.4e-45f, 540.5f, 0.0001f, 33.333332f};
    for (float v : chosen) {
        EXPECT_EQ(byPrintf(v, false), byToChars(v, false)) << byToChars(v, false);
        EXPECT_EQ(byPrintf(v, true), byToChars(v, true)) << byToChars(v, true);
    }
    std::mt19937 gen(17);
    for (int i = 0; i < 20000; ++i) {
        const float v = std::bit_cast<float>(static_cast<std::uint32_t>(gen()));
        if (v != v) continue;
        ASSERT_EQ(byPrintf(v, false), byToChars(v, false)) << byToChars(v, true);
        ASSERT_EQ(byPrintf(v, true), byToChars(v, true));
    }
    // Numbers a health readout shows: hundredths and halves around 0 to 1000.
    for (int i = -100000; i <= 100000; i += 7) {
        const float v = static_cast<float>(i) / 100.0f;
        ASSERT_EQ(byPrintf(v, false), byToChars(v, false));
    }
}

TEST(FloatChars, ReportsARangeTooSmall) {
    char buf[3];
    auto r = platform::floatToCharsByPrintf(buf, buf + sizeof buf, 87.5f, false);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
}

}  // namespace
