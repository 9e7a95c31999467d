/*
 * Slows the engine's time scale and restores it after a wait in real seconds, which the slowed
 * scale does not stretch. The active flag makes endEffect harmless to repeat, whether it comes
 * from the timer, a caller or onDisable.
 */
#include "platform/fps/SlowMotion.h"

#include "platform/Engine.h"

namespace fps {

void SlowMotion::beginEffect() {
    // Stops the earlier timer, which would otherwise cut the new effect short.
    stopAllRoutines();
    active = true;
    engine().setTimeScale(slowTimeScale);
    startRoutine(endAfterRealTime());
}

platform::Routine SlowMotion::endAfterRealTime() {
    co_await platform::waitRealSeconds(realSeconds);
    endEffect();
}

void SlowMotion::endEffect() {
    if (!active) return;
    active = false;
    platform::Engine& e = engine();
    if (e.timeScale() == static_cast<double>(slowTimeScale)) e.setTimeScale(1);
}

void SlowMotion::onDisable() { endEffect(); }

void SlowMotion::bindMembers(platform::Binder<SlowMotion>& b) {
    b.field("slowTimeScale", &SlowMotion::slowTimeScale);
    b.field("realSeconds", &SlowMotion::realSeconds);
    b.field("active", &SlowMotion::active);
    b.method("Begin", &SlowMotion::beginEffect);
    b.method("End", &SlowMotion::endEffect);
}

}  // namespace fps
