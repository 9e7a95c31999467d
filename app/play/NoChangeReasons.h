#pragma once

#include <optional>
#include <string>

#include "tools/script/Command.h"
#include "platform/KeyValueStore.h"

namespace play {

// Why a press that changed nothing on the screen did nothing, when the profile says so: the
// game itself shows no message for a locked mission, missing energy or a used free spin.
// Read before the press, since the press may change what it reads.
std::optional<std::string> whyAPressDoesNothing(const scenario::Press& press, const platform::KeyValueStore& profile);

}  // namespace play
