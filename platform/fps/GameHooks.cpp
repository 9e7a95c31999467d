#include "platform/fps/GameHooks.h"

#include "platform/RunStatics.h"

namespace fps {

namespace {
GameHooks gDefaults;
// Each run's own: a run never sees the hooks of a game installed in another.
platform::RunStatic<GameHooks*> gInstalled;
}  // namespace

GameHooks& hooks() {
    GameHooks* installed = gInstalled.get();
    return installed ? *installed : gDefaults;
}

void installHooks(GameHooks& game) { gInstalled = &game; }

void uninstallHooks(const GameHooks& game) {
    if (gInstalled.get() == &game) gInstalled = nullptr;
}

}  // namespace fps
