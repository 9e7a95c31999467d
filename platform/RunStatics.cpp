/*
 * Hands out process-wide slot numbers and finds the value behind each, in the current engine or in
 * the store kept outside runs.
 */
#include "platform/RunStatics.h"

#include <atomic>
#include <vector>

#include "platform/Engine.h"

namespace platform {

namespace detail {

std::size_t newRunStaticSlot() {
    static std::atomic<std::size_t> next = 0;
    return next++;
}

std::shared_ptr<void>& runStaticSlot(std::size_t slot) {
    std::vector<std::shared_ptr<void>>& slots =
        Engine::hasCurrent() ? Engine::current().runStatics_ : Engine::outsideRunStatics();
    // Growing may move the elements, so a reference taken earlier may not survive a call with a
    // higher slot.
    if (slot >= slots.size()) slots.resize(slot + 1);
    return slots[slot];
}

}  // namespace detail

}  // namespace platform
