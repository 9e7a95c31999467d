#pragma once

#include <ostream>

#include "tools/inspect/Ref.h"
#include "platform/Engine.h"

namespace inspect {

// What `get` reads: the value a REF names (a field, a list entry, an object's name), or what
// an object shows.
enum class Reading { Value, Text, Fill, Picture, Angle, Position };

// `get`: one line `WHAT REF VALUE`, where VALUE is written as `expect value` (and `expect text`,
// `fill`, `picture`, `angle`) takes it, so that `expect` put before the line makes an
// expectation that holds now: `value GameManager.timeLeft 30`, `text MainMenuManager.cashText
// "200"`. A REF that names an object gives its name (`name X.popup Popup`), and `get position`
// its position (`position REF 1 2 3`): those two have no expectation.
void printReading(platform::Engine& engine, Reading reading, const inspect::Ref& ref, std::ostream& out);

}  // namespace inspect
