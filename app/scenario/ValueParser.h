#pragma once

#include "app/scenario/Token.h"
#include "app/scenario/Value.h"

namespace scenario {

// Classifies a value word. Throws SyntaxError for an unquoted word that looks
// like a number and is not one ("12abc", "99999999999999999999").
Value parseValue(const Token& token);

}  // namespace scenario
