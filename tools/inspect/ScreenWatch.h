#pragma once

#include <cstdint>

#include "platform/Engine.h"
#include "tools/inspect/ScreenModel.h"

namespace inspect {

// Tells a binding whether the screen changed since it last looked, so that it redraws only then:
// after each frame it calls look(); the change count moves when anything a line shows (its text,
// picture, fill, turn, role, buttons, the object itself) or the scene is not as it was.
class ScreenWatch {
public:
    explicit ScreenWatch(ScreenModel::Showing showing = ScreenModel::Showing::AlsoPictures) : showing_(showing) {}

    // Reads the screen; true when it differs from the one read last (the first look always does).
    bool look(const platform::Engine& engine);
    // The screen as last read.
    const ScreenModel& screen() const { return screen_; }
    // How many looks saw a change.
    std::uint64_t changeCount() const { return changes_; }

private:
    ScreenModel::Showing showing_;
    ScreenModel screen_;
    std::uint64_t changes_ = 0;
};

}  // namespace inspect
