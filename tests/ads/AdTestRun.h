#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdAndroidMessage.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"
#include "tests/platform/EngineTestSupport.h"

namespace ads_test {

// A fresh run whose scene holds the host receiver (and what a test adds), with readers for
// what the host was sent and what was logged.
struct AdRun {
    std::unique_ptr<platform::HeadlessPlatform> platform = testing_support::freshRun();
    platform::Engine& engine = platform->engine();

    void loadScene(std::function<void(platform::Engine&)> extra = {}, const std::string& name = "AdTest") {
        engine.registerScene(name, [extra](platform::Engine& e) {
            scenes::addAdServices(e);
            if (extra) extra(e);
        });
        engine.loadSceneNow(name);
    }

    ads::AdAndroidMessage& receiver() const { return *ads::AdAndroidMessage::instance; }

    const std::vector<platform::HostCommand>& commands() const { return platform->host.commands(); }
    int sent(const std::string& method, const std::string& argument) const {
        return static_cast<int>(std::count_if(commands().begin(), commands().end(), [&](const platform::HostCommand& c) {
            return c.method == method && c.argument == argument;
        }));
    }
    int sent(const std::string& method) const {
        return static_cast<int>(std::count_if(commands().begin(), commands().end(),
                                              [&](const platform::HostCommand& c) { return c.method == method; }));
    }
    int logged(const std::string& line) const {
        const auto& lines = platform->log.lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.runFrame();
    }
    // Runs frames until that much game time has passed (at the default frame step).
    void runFor(double seconds) { frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

}  // namespace ads_test
