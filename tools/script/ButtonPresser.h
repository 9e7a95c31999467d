#pragma once

#include "tools/script/Command.h"
#include "platform/Engine.h"

namespace runner {

// `press Type.handler [ARG]`: touches the first on-screen button bound to that handler with
// that argument, which runs all of that button's listeners, as a player's touch does.
class ButtonPresser {
public:
    explicit ButtonPresser(platform::Engine& engine) : engine_(engine) {}
    void press(const scenario::Press& command);

private:
    platform::Engine& engine_;
};

}  // namespace runner
