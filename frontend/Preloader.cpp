#include "frontend/Preloader.h"

#include "ads/AdShow.h"
#include "platform/Engine.h"
#include "profile/SceneNames.h"

namespace frontend {

namespace {
constexpr double kBootSeconds = 3;
}  // namespace

void Preloader::awake() {
    ads::AdShow::AdLoad();
    startRoutine(LoadMainMenu());
}

platform::Routine Preloader::LoadMainMenu() {
    engine().device().startBusyIndicator();
    co_await platform::waitGameSeconds(kBootSeconds);
    ads::AdShow::AdLoadEnd();
    engine().loadScene(scenes::kMainMenuScene);
}

void Preloader::bindMembers(platform::Binder<Preloader>&) {}

}  // namespace frontend
