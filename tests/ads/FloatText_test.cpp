/*
 * Pins the text that floats become in ad parameters: the shortest digits that read back as the
 * same float, plain or with an exponent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ads/internal/FloatText.h"
#include "ads/internal/IconAdPosition.h"

namespace {

TEST(FloatText, DefaultDecimalFormatting) {
    const float inf = std::numeric_limits<float>::infinity();
    // Size alone does not choose the form: 16777216 stays plain while the smaller 10000000 becomes
    // 1E+07. Exponents have a sign and at least two digits, and negative zero loses its sign.
    const std::vector<std::pair<float, std::string>> table{
        {540.0f, "540"},
        {120.0f, "120"},
        {540.5f, "540.5"},
        {0.1f, "0.1"},
        {1799.9999f, "1799.9999"},
        {-3.25f, "-3.25"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {1080.0f, "1080"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1.5e-7f, "1.5E-07"},
        {16777216.0f, "16777216"},
        {1234567.0f, "1234567"},
        {10000000.0f, "1E+07"},
        {123456789.0f, "1.2345679E+08"},
        {3.4028235e38f, "3.4028235E+38"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
        {std::nanf(""), "NaN"},
    };
    // Comparing texts lets the NaN row work, as NaN never equals itself.
    for (const auto& [value, text] : table) EXPECT_EQ(ads::floatText(value), text) << text;
}

TEST(FloatText, ShortestDigitsReadBackAsTheSameFloat) {
    for (float v : {0.3f, 1.0f / 3.0f, 2.0f / 3.0f * 1000.0f, 123.456f, 959.99994f, 1e-3f})
        EXPECT_EQ(std::stof(ads::floatText(v)), v);
}

TEST(IconAdParameter, JoinsXAndDistanceFromTheTop) {
    EXPECT_EQ(ads::iconAdParameter(540.0f, 120.0f), "540_120");
    // Each half is formatted on its own, so fractions and signs survive on either side of the
    // underscore.
    EXPECT_EQ(ads::iconAdParameter(540.5f, 1919.25f), "540.5_1919.25");
    EXPECT_EQ(ads::iconAdParameter(-12.0f, -0.5f), "-12_-0.5");
}

}  // namespace
