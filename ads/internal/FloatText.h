#pragma once

#include <string>

namespace ads {

// A float in the default decimal form the host reads: the shortest digits that read back as
// the same float, no trailing ".0" (540 -> "540", 540.5 -> "540.5", 0.1 -> "0.1"). Plain
// notation from 0.0001 up to numbers whose whole part is no longer than the larger of the
// digit count and seven ("16777216"); beyond that "1E+08", "1.2345679E+08", "1E-05".
// "NaN", "Infinity" and "-Infinity" for the values that are not numbers.
std::string floatText(float value);

}  // namespace ads
