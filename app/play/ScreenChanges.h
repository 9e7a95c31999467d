#pragma once

#include <ostream>

#include "tools/inspect/ScreenModel.h"

namespace play {

// What the prompt prints after a command in place of the whole screen: a new scene whole,
// else each panel that came up with what it holds ("+ PATH" and its lines), each that went
// ("- PATH"), and each text or button that changed ("~ PATH: ..."). Prints nothing and returns
// false when the two screens are the same.
bool printScreenChanges(const runner::ScreenModel& before, const runner::ScreenModel& after, std::ostream& out);

}  // namespace play
