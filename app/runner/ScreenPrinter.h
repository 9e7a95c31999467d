#pragma once

#include <ostream>

#include "platform/Engine.h"

namespace runner {

// `screen`: the scene's name, then the shown objects that carry a text or a pressable button,
// under their shown parents, indented by depth; each pressable button's listeners as the
// `press` lines that reach them.
class ScreenPrinter {
public:
    explicit ScreenPrinter(const platform::Engine& engine) : engine_(engine) {}
    void print(std::ostream& out) const;

private:
    const platform::Engine& engine_;
};

}  // namespace runner
