#pragma once

#include "tools/script/Check.h"
#include "tools/script/Expectation.h"
#include "platform/Engine.h"

namespace script {

// `expect value Type.field[I] [OP] VALUE`, compared by the field's kind: numbers with the
// operators (floats within 0.0001), enums by name, objects by identity, texts, flags and
// integer lists for equality.
Check checkFieldValue(platform::Engine& engine, const script::expect::FieldValue& e);

}  // namespace script
