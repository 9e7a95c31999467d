#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

// What a suspended routine waits for. Every wait names its clock.
enum class WaitKind {
    None,         // not started or finished
    GameSeconds,  // game time: follows the time scale, stands still at 0
    RealSeconds,  // real time: ignores the time scale
    NextFrame,    // the routine phase of the next frame
    EndOfFrame,   // the end of the current frame, after late update
    Until,        // checked every frame in the routine phase until the condition holds
};

// A timed routine: a C++20 coroutine run by the engine's scheduler.
// It runs synchronously up to its first wait when started, like the engine's
// own routines, and belongs to the component that started it.
class Routine {
public:
    struct promise_type {
        WaitKind kind = WaitKind::None;
        double amount = 0;  // seconds requested by the last timed wait
        std::function<bool()> condition;
        std::exception_ptr error;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept { kind = WaitKind::None; }
        void unhandled_exception() noexcept { error = std::current_exception(); kind = WaitKind::None; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Hands the coroutine over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double amount = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().kind = kind;
        h.promise().amount = amount;
        h.promise().condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits that many seconds of game time (scaled; frozen while the time scale is 0).
inline detail::WaitAwaiter waitGameSeconds(double seconds) { return {WaitKind::GameSeconds, seconds, {}}; }
// Waits that many seconds of real time, whatever the time scale.
inline detail::WaitAwaiter waitRealSeconds(double seconds) { return {WaitKind::RealSeconds, seconds, {}}; }
// Waits for the next frame's routine phase.
inline detail::WaitAwaiter waitNextFrame() { return {WaitKind::NextFrame, 0, {}}; }
// Waits for the end of the current frame (after late update, before destroys and commits).
inline detail::WaitAwaiter waitEndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
// Waits, checking once per frame, until the condition holds.
inline detail::WaitAwaiter waitUntil(std::function<bool()> condition) {
    return {WaitKind::Until, 0, std::move(condition)};
}

}  // namespace platform
