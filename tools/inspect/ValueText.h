#pragma once

#include <string>
#include <string_view>

#include "tools/inspect/LiveObjects.h"
#include "platform/ClassBinding.h"

namespace inspect {

// How values appear in the runner's messages, in `screen` and in `profile show`.

// "TEXT" with \" \\ and control bytes escaped, so a text is always one readable line.
std::string quoted(std::string_view text);
// A number without noise: 3, 0.5, 0.3333333.
std::string number(double value);
// A word the scenario parser reads back as that same text: bare when it can be, else quoted.
std::string asWord(std::string_view text);
// "none", the object's name, or "a destroyed object" when it is not among the live ones.
std::string objectName(const platform::GameObject* object, const LiveObjects& live);
// A field value as a person reads it; enums by name.
std::string describe(const platform::FieldValue& value, const LiveObjects& live,
                     const platform::FieldBinding* field = nullptr);

}  // namespace inspect
