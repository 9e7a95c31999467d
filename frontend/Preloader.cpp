/*
 * Calls adLoad on waking, then starts a coroutine that shows the busy indicator, waits, and calls
 * adLoadEnd before changing scene.
 */
#include "frontend/Preloader.h"

#include "ads/internal/AdShow.h"
#include "platform/Engine.h"
#include "profile/SceneNames.h"

namespace frontend {

namespace {
constexpr double kBootSeconds = 3;
}  // namespace

void Preloader::awake() {
    ads::AdShow::adLoad();
    startRoutine(loadMainMenu());
}

platform::Routine Preloader::loadMainMenu() {
    engine().device().startBusyIndicator();
    co_await platform::waitGameSeconds(kBootSeconds);
    ads::AdShow::adLoadEnd();
    engine().loadScene(scenes::kMainMenuScene);
}

// Left empty because the class declares no fields to bind.
void Preloader::bindMembers(platform::Binder<Preloader>&) {}

}  // namespace frontend
