#pragma once

#include "platform/Engine.h"

namespace frontend {
class MainMenuManager;
}

namespace scenes {

// The bar over every panel: the character, the three counters and the buttons that open
// the currency shops. Wires character, cashText, goldText and energyText into the manager.
void addCurrencyBar(platform::Engine& e, platform::GameObject& canvas, frontend::MainMenuManager& manager);

}  // namespace scenes
