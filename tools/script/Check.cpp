/*
 * Compares two numbers so that small rounding differences do not decide the result.
 */
#include "tools/script/Check.h"

#include <cmath>

namespace script {

bool compareNumbers(double actual, script::CompareOp op, double expected, double tolerance) {
    // With the default tolerance, 1.00005 against 1 is equal, so Less and Greater fail while
    // LessOrEqual and GreaterOrEqual hold.
    const bool equal = std::fabs(actual - expected) <= tolerance;
    switch (op) {
        case script::CompareOp::Equal: return equal;
        case script::CompareOp::NotEqual: return !equal;
        case script::CompareOp::Less: return !equal && actual < expected;
        case script::CompareOp::LessOrEqual: return equal || actual < expected;
        case script::CompareOp::Greater: return !equal && actual > expected;
        case script::CompareOp::GreaterOrEqual: return equal || actual > expected;
    }
    return false;
}

}  // namespace script
