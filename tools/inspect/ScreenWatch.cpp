/*
 * Each look takes a fresh reading; the zero count makes the first a change, whatever it shows.
 */
#include "tools/inspect/ScreenWatch.h"

#include <utility>

namespace inspect {

bool ScreenWatch::look(const platform::Engine& engine) {
    ScreenModel now = ScreenModel::of(engine, showing_);
    if (changes_ > 0 && now == screen_) return false;
    screen_ = std::move(now);
    ++changes_;
    return true;
}

}  // namespace inspect
