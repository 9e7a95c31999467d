#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"

namespace prompt {

// Completion of the names in play at the prompt, where a usage line has a placeholder: for
// `Type.handler` (press) the handlers of the buttons on screen; for `Type.operation` (call)
// every handler of the live controllers; for REF, Type, Type.field and VALUE a controller, or a
// controller's field.
std::vector<std::string> liveCandidates(const platform::Engine& engine, std::string_view lineBeforeCursor);

// The command words from the language, then the live names, without repeats.
std::vector<std::string> promptCandidates(const platform::Engine& engine, std::string_view lineBeforeCursor);

}  // namespace prompt
