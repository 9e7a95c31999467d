#pragma once

#include <string>

namespace ads {

// A float in the default decimal form the host expects: the shortest digits that read back as
// the same float, no trailing ".0" (540 -> "540", 540.5 -> "540.5"), plain notation for
// magnitudes from 1E-05 up to below 1E+15 and "1.5E+20" style beyond; "NaN", "Infinity",
// "-Infinity" for the values that are not numbers.
std::string floatText(float value);

}  // namespace ads
