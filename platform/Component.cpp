/*
 * Carries out what a component asks for itself: switching on or off, and starting, delaying or
 * stopping routines through its object's engine.
 */
#include "platform/Component.h"

#include "platform/Engine.h"

namespace platform {

namespace {
Routine delayedCall(std::function<void()> fn, double seconds) {
    co_await waitGameSeconds(seconds);
    fn();
}
}  // namespace

Engine& Component::engine() const { return object_->engine(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Disabled is not the same as hidden: live_ changes, and a callback fires, just when the
    // combined state flips. Enabling a component on a hidden object calls nothing yet.
    bool want = enabled_ && awoken_ && !destroyed_ && !object_->destroyed() && object_->activeInHierarchy();
    if (want && !live_) {
        live_ = true;
        onEnable();
    } else if (!want && live_) {
        live_ = false;
        onDisable();
    }
}

void Component::startRoutine(Routine routine) { engine().startRoutine(*this, std::move(routine)); }

void Component::stopAllRoutines() { engine().stopRoutines(*this); }

void Component::invoke(std::function<void()> fn, double gameSeconds) {
    startRoutine(delayedCall(std::move(fn), gameSeconds));
}

}  // namespace platform
