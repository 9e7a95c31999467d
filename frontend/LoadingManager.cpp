#include "frontend/LoadingManager.h"

#include "ads/internal/AdShow.h"
#include "platform/Engine.h"
#include "profile/SceneNames.h"

namespace frontend {

namespace {
constexpr double kBeforeAnnounceSeconds = 0.1;
constexpr double kLoadingSeconds = 2;
}  // namespace

// One load at a time: disabling the component abandons it like hiding the panel does, and a
// new showing always starts from the beginning.
void LoadingManager::onEnable() {
    stopAllRoutines();
    startRoutine(loadScene());
}

void LoadingManager::onDisable() { stopAllRoutines(); }

platform::Routine LoadingManager::loadScene() {
    co_await platform::waitGameSeconds(kBeforeAnnounceSeconds);
    ads::AdShow::adLoad();
    co_await platform::waitGameSeconds(kLoadingSeconds);
    ads::AdShow::adLoadEnd();
    engine().loadScene(scenes::kGameScene);
}

void LoadingManager::bindMembers(platform::Binder<LoadingManager>&) {}

}  // namespace frontend
