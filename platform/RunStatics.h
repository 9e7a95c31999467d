#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

namespace detail {
// A new slot number, one per RunStatic in the process.
std::size_t newRunStaticSlot();
// The slot of that number in the run in progress on this thread (Engine::current()), or, with no
// run in progress, in the values kept outside any run (which every run's start and end resets).
std::shared_ptr<void>& runStaticSlot(std::size_t slot);
}  // namespace detail

// A static field whose value belongs to a run of the game (a controller's Instance, the current
// language, the installed hooks): declared once in the process, it holds one value in every
// Engine, made from its start value the first time that run reads it and dropped with the run.
// Reading it reads the value of the engine running on this thread (Engine::current()), so two
// engines used in turn never see each other's. Not for use from another thread than the run's.
template <class T>
class RunStatic {
public:
    RunStatic() : RunStatic([] { return T{}; }) {}
    explicit RunStatic(std::function<T()> start) : start_(std::move(start)), slot_(detail::newRunStaticSlot()) {}
    RunStatic(const RunStatic&) = delete;
    RunStatic& operator=(const RunStatic&) = delete;

    T& get() const {
        if (std::shared_ptr<void>& held = detail::runStaticSlot(slot_)) return *static_cast<T*>(held.get());
        // The start value first: making it may read other run statics, which may grow the slots.
        auto made = std::make_shared<T>(start_());
        std::shared_ptr<void>& held = detail::runStaticSlot(slot_);
        if (!held) held = std::move(made);
        return *static_cast<T*>(held.get());
    }
    operator T&() const { return get(); }
    RunStatic& operator=(T value) {
        get() = std::move(value);
        return *this;
    }

private:
    std::function<T()> start_;
    std::size_t slot_;
};

}  // namespace platform
