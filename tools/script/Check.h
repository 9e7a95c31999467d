#pragma once

#include <string>

#include "tools/script/Expectation.h"

namespace script {

// The outcome of looking at one expectation: whether it holds, and the two halves of the
// "expected WHAT, got WHAT" line for when it does not.
struct Check {
    bool holds = false;
    std::string expected;
    std::string got;
};

inline constexpr double kNumberTolerance = 0.0001;

// Compares with the tolerance: within it counts as equal for every operator.
bool compareNumbers(double actual, script::CompareOp op, double expected, double tolerance = kNumberTolerance);

}  // namespace script
