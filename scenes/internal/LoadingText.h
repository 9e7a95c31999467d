#pragma once

#include "platform/Engine.h"

namespace scenes {

// The "Loading..." line of the boot backdrop and the loading panel, in the run's language.
void localisedLoadingText(platform::Engine& e, platform::GameObject* parent);

}  // namespace scenes
