#include "platform/fps/SlowMotion.h"

#include "platform/Engine.h"

namespace fps {

void SlowMotion::Begin() {
    stopAllRoutines();
    active = true;
    engine().setTimeScale(slowTimeScale);
    startRoutine(EndAfterRealTime());
}

platform::Routine SlowMotion::EndAfterRealTime() {
    co_await platform::waitRealSeconds(realSeconds);
    End();
}

void SlowMotion::End() {
    if (!active) return;
    active = false;
    platform::Engine& e = engine();
    if (e.timeScale() == static_cast<double>(slowTimeScale)) e.setTimeScale(1);
}

void SlowMotion::onDisable() { End(); }

void SlowMotion::inspect(platform::Inspector& in) {
    in.field("slowTimeScale", slowTimeScale);
    in.field("realSeconds", realSeconds);
    in.field("active", active);
    in.method("Begin", [this] { Begin(); });
    in.method("End", [this] { End(); });
}

}  // namespace fps
