#pragma once

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>

#include "tools/script/Cursors.h"
#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tools/script/ProfileRules.h"

namespace script {

using SceneRegistration = std::function<void(platform::Engine&)>;

// Thrown from a frame once a signal asked the work under way to stop. It is not a std::exception,
// so no guard of game code mistakes it for the game's own fault.
struct StopRequested {
    int signal;
};

// One run of the game as a scenario file or the prompt drives it: the headless platform on a
// profile store, the scenes registered, and the cursors of the recorders.
class GameSession {
public:
    // The longest a single command may run the game, in frames.
    static constexpr std::int64_t kMaxFrames = 10'000'000;

    GameSession(std::unique_ptr<platform::KeyValueStore> store, const SceneRegistration& registerScenes,
                std::FILE* logCopy = nullptr);

    platform::HeadlessPlatform& platform() { return *platform_; }
    platform::Engine& engine() { return platform_->engine(); }
    Cursors& cursors() { return cursors_; }
    // The profile's rules, when the program gave them (`expect profile rules` checks them).
    void setProfileRules(std::unique_ptr<ProfileRules> rules) { profileRules_ = std::move(rules); }
    ProfileRules* profileRules() { return profileRules_.get(); }

    // Set from a signal handler to the signal's number: the next frame throws StopRequested
    // instead of running, so a long command ends where the game stands.
    static volatile std::sig_atomic_t stopSignal;

    // Runs n frames; what the game throws becomes a ScenarioError naming the frame.
    void runFrames(std::int64_t n);
    void runFrame();
    // The frames that make up at least that much real time at the current frame step.
    std::int64_t framesFor(double seconds) const;

private:
    std::unique_ptr<platform::HeadlessPlatform> platform_;
    Cursors cursors_;
    std::unique_ptr<ProfileRules> profileRules_;
};

}  // namespace script
