/*
 * Collects reset callbacks and runs them in registration order.
 */
#include "platform/RunStatics.h"

#include <vector>

namespace platform {

namespace {
// Built on first call, so static initialisers in other files can register at any time.
std::vector<std::function<void()>>& registry() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

RunStatic::RunStatic(std::function<void()> reset) { registry().push_back(std::move(reset)); }

void resetRunStatics() {
    for (auto& reset : registry()) reset();
}

}  // namespace platform
