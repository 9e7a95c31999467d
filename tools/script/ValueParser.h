#pragma once

#include "tools/inspect/Token.h"
#include "tools/inspect/Value.h"

namespace script {

// Classifies a value word. Throws SyntaxError for an unquoted word that looks
// like a number and is not one ("12abc", "99999999999999999999").
inspect::Value parseValue(const inspect::Token& token);

}  // namespace script
