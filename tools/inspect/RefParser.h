#pragma once

#include <string_view>

#include "tools/inspect/ParseResult.h"
#include "tools/inspect/Ref.h"

namespace inspect {

// Parses a REF and checks that it has the given shape. Errors carry line 0;
// the command parser fills in the line.
ParseResult<Ref> parseRef(std::string_view text, RefShape shape = RefShape::Object);

}  // namespace inspect
