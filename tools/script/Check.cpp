#include "tools/script/Check.h"

#include <cmath>

namespace runner {

bool compareNumbers(double actual, scenario::CompareOp op, double expected, double tolerance) {
    const bool equal = std::fabs(actual - expected) <= tolerance;
    switch (op) {
        case scenario::CompareOp::Equal: return equal;
        case scenario::CompareOp::NotEqual: return !equal;
        case scenario::CompareOp::Less: return !equal && actual < expected;
        case scenario::CompareOp::LessOrEqual: return equal || actual < expected;
        case scenario::CompareOp::Greater: return !equal && actual > expected;
        case scenario::CompareOp::GreaterOrEqual: return equal || actual > expected;
    }
    return false;
}

}  // namespace runner
