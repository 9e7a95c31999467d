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

void SlowMotion::bindMembers(platform::Binder<SlowMotion>& b) {
    b.field("slowTimeScale", &SlowMotion::slowTimeScale);
    b.field("realSeconds", &SlowMotion::realSeconds);
    b.field("active", &SlowMotion::active);
    b.method("Begin", &SlowMotion::Begin);
    b.method("End", &SlowMotion::End);
}

}  // namespace fps
