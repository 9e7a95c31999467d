#pragma once

#include <functional>

namespace platform {
class HeadlessPlatform;
}

namespace browser {

// Puts mission 30's level in play on the run as every frame timing measures it: `enemies` enemies,
// the DragonOv in hand, zoomed and aimed (when there is an enemy) beyond its range, warmed up.
// The native benchmark and the browser's both start here, so that they time the same frames.
void enterLevelInPlay(platform::HeadlessPlatform& run, int enemies);

// The logic frame of mission 30's level in play, timed frame by frame: the level as the native
// benchmark has it (its 30 enemies, the countdown, both HUD readouts, the DragonOv in hand and
// zoomed so the scope hook and the auto-fire ray run every frame), on a store in memory, on the
// headless platform, so that the browser and a native build time the same frames.
struct FrameTimes {
    int frames = 0;
    double meanMicroseconds = 0;
    double worstMicroseconds = 0;
    bool asIntended = false;  // the level was in the state meant to be measured, before and after
};

// Runs `frames` frames after the warm-up, timing each with `clockMilliseconds`.
FrameTimes timeLevelFrames(int frames, const std::function<double()>& clockMilliseconds);

}  // namespace browser
