#pragma once

#include <functional>

namespace platform {

// Static fields that live for one run of the game (a controller's Instance, the current
// language) register how to return to their start value; every new run and the end of
// every run put them all back, so nothing leaks from one run into the next.
class RunStatic {
public:
    explicit RunStatic(std::function<void()> reset);
};

void resetRunStatics();

}  // namespace platform
