#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mission/GameManager.h"
#include "platform/fps/FpsActions.h"
#include "platform/fps/Player.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/store/MemoryStore.h"
#include "scenes/Scenes.h"
#include "tests/platform/EngineTestSupport.h"

namespace testing_support {

// A run with the real scenes whose level scene is loaded directly for a mission, as a
// scenario's `profile set SELECTEDLEVELINDEX N` and `load Game`.
struct GameRun {
    explicit GameRun(std::unique_ptr<platform::KeyValueStore> store = std::make_unique<platform::MemoryStore>())
        : run(std::make_unique<platform::HeadlessPlatform>(std::move(store))), e(run->engine()) {
        scenes::registerScenes(e);
    }

    // Loads the level scene and runs its first frame, where the start step happens.
    mission::GameManager& play(std::int32_t missionNumber) {
        store().setInt("SELECTEDLEVELINDEX", missionNumber);
        e.loadSceneNow(scenes::kGameScene);
        e.runFrame();
        return manager();
    }
    // This run's controllers, even with another engine used since.
    mission::GameManager& manager() const {
        e.makeCurrent();
        return *mission::GameManager::instance;
    }
    fps::Player& player() const {
        e.makeCurrent();
        return *fps::Player::instance;
    }
    platform::KeyValueStore& store() { return run->store(); }

    void kill(int count, fps::BodyPartKind part = fps::BodyPartKind::Body) {
        for (int i = 0; i < count; ++i) fps::killNext(e, part, 5, false);
    }
    void runFor(double realSeconds) {
        for (double t = 0; t + 1e-9 < realSeconds; t += e.frameStep()) e.runFrame();
    }
    std::vector<std::string> commandsSince(std::size_t from) const {
        std::vector<std::string> out;
        const auto& all = run->host.commands();
        for (std::size_t i = from; i < all.size(); ++i) out.push_back(all[i].method + " " + all[i].argument);
        return out;
    }
    std::size_t commandCount() const { return run->host.commands().size(); }

    std::unique_ptr<platform::HeadlessPlatform> run;
    platform::Engine& e;
};

}  // namespace testing_support
