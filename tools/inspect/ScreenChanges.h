#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "tools/inspect/ScreenModel.h"

namespace inspect {

// What the prompt prints after a command in place of the whole screen: a new scene whole,
// else each panel that came up with what it holds ("+ PATH" and its lines), each that went
// ("- PATH"), and each text or button that changed ("~ PATH: ..."). Prints nothing and returns
// false when the two screens are the same. `nameOf` names an object's line (a REF that `get`
// and `expect` take, where one reaches it); without it the path is the name.
using LineNamer = std::function<std::string(const inspect::ScreenLine&)>;
bool printScreenChanges(const inspect::ScreenModel& before, const inspect::ScreenModel& after, std::ostream& out,
                        const LineNamer& nameOf = {});

}  // namespace inspect
