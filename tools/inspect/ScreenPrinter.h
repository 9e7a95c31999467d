#pragma once

#include <ostream>

#include "tools/inspect/ScreenModel.h"

namespace inspect {

// `screen`: the scene's name, then the shown objects that carry a text or a pressable button,
// under their shown parents, indented by depth; each pressable button's listeners as the
// `press` lines that reach them.
class ScreenPrinter {
public:
    explicit ScreenPrinter(const platform::Engine& engine) : model_(ScreenModel::of(engine)) {}
    explicit ScreenPrinter(ScreenModel model) : model_(std::move(model)) {}
    void print(std::ostream& out) const;

private:
    ScreenModel model_;
};

}  // namespace inspect
