#pragma once

#include <string>

#include "platform/ui/Ui.h"

namespace browser {

// Why pressing this button would change nothing now, as the game tells it (the same query the
// prompt asks), in the run's language: the reason, then what to do about it in brackets; "" when
// the press acts. Read before the press, since the press may change what it reads.
std::string whyPressChangesNothing(const platform::Button& button);

}  // namespace browser
