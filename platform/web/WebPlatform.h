#pragma once

#include <memory>

#include "platform/Engine.h"
#include "platform/web/WebDevice.h"
#include "platform/web/WebHost.h"
#include "platform/web/WebServices.h"
#include "platform/web/WebStore.h"

namespace platform {

// The browser platform: the engine on the page's storage, clock, language and window, with the
// host simulated on the page. The page calls advance() from requestAnimationFrame with the real
// time that passed; the engine runs its frames at its own fixed step, on the page's one thread.
class WebPlatform {
public:
    // The profile lives under this key of the page's storage.
    static constexpr const char* kProfileKey = "campaign.profile";

    WebPlatform();
    ~WebPlatform();

    Engine& engine() { return *engine_; }
    WebStore& store() { return *store_; }
    WebHost& host() { return host_; }

    // Runs the frames that fit into the real time passed since the last call (and what was left
    // over then), at most kMaxFramesPerCall: a tab that slept does not replay the time it slept.
    // Returns the frames run.
    int advance(double realSeconds);
    static constexpr int kMaxFramesPerCall = 4;
    // Commits what the player's last touch wrote, at once: the tab may be gone before the next frame.
    void commitNow();

private:
    WebDevice device_;
    WebHost host_;
    ConsoleLog log_;
    ConsoleAnalytics analytics_;
    SeededRandom random_;
    WebAndroid android_;
    std::unique_ptr<WebStore> store_;
    std::unique_ptr<Engine> engine_;
    double owed_ = 0;
};

}  // namespace platform
