/*
 * Starts a headless platform on a profile store and steps its engine frame by frame. Longer runs
 * repeat the single-frame step, so the stop check and the fault guard cover each frame.
 */
#include "tools/script/GameSession.h"

#include <cmath>
#include <string>

#include "tools/inspect/GameFault.h"

namespace script {

GameSession::GameSession(std::unique_ptr<platform::KeyValueStore> store, const SceneRegistration& registerScenes,
                         std::FILE* logCopy)
    : platform_(std::make_unique<platform::HeadlessPlatform>(std::move(store))) {
    platform_->log.copyTo(logCopy);
    if (registerScenes) registerScenes(engine());
}

volatile std::sig_atomic_t GameSession::stopSignal = 0;

void GameSession::runFrame() {
    // The volatile flag is read once, so the number tested is the number thrown; the throw stays
    // outside the guard.
    if (const int signal = stopSignal; signal != 0) throw StopRequested{signal};
    platform::Engine& e = engine();
    inspect::guardGame("the game, in frame " + std::to_string(e.frameCount() + 1), [&] { e.runFrame(); });
}

void GameSession::runFrames(std::int64_t n) {
    if (n > kMaxFrames)
        throw inspect::ScenarioError("that is " + std::to_string(n) + " frames; a command runs at most " +
                            std::to_string(kMaxFrames));
    for (std::int64_t i = 0; i < n; ++i) runFrame();
}

std::int64_t GameSession::framesFor(double seconds) const {
    if (seconds <= 0) return 0;
    // A part of a frame rounds up: 0.02 s at a step of 1/60 is 1.2 frames, so 2.
    const double step = platform_->engine().frameStep();
    // Frame steps such as 1/60 are not exact in binary: 3.5 s must be 210 frames, not 211.
    const double frames = std::ceil(seconds / step - 1e-6);
    // Compared as a double before the cast, since converting a value out of the integer's range is
    // undefined.
    if (frames > static_cast<double>(kMaxFrames))
        throw inspect::ScenarioError("that is more than " + std::to_string(kMaxFrames) +
                            " frames at this frame step; a command runs at most that many");
    return static_cast<std::int64_t>(frames);
}

}  // namespace script
