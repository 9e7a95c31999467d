#pragma once

#include <string>
#include <vector>

#include "platform/Engine.h"

namespace browser {

// Why pressing a button bound to these press lines ("press Type.handler ARG") would change
// nothing, in the run's language; "" when the press acts. Read before the press, since the press
// may change what it reads.
//
// THE ONE PLACE TO REPLACE: the game is to answer this itself, through one query that the prompt
// and the page share; until then the page restates the rules it knows here, and nothing else in
// the page computes a reason.
std::string whyPressChangesNothing(const std::vector<std::string>& presses, platform::Engine& engine);

}  // namespace browser
