#include "platform/fps/GameHooks.h"

#include "platform/RunStatics.h"

namespace fps {

namespace {
GameHooks gDefaults;
GameHooks* gInstalled = nullptr;
// A run never inherits the hooks of a game installed in the one before.
platform::RunStatic resetInstalled([] { gInstalled = nullptr; });
}  // namespace

GameHooks& hooks() { return gInstalled ? *gInstalled : gDefaults; }

void installHooks(GameHooks& game) { gInstalled = &game; }

void uninstallHooks(const GameHooks& game) {
    if (gInstalled == &game) gInstalled = nullptr;
}

}  // namespace fps
