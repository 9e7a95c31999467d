#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "AllocationCounter.h"
#include "mission/GameManager.h"
#include "platform/fps/Enemy.h"
#include "platform/fps/EnemySpawner.h"
#include "platform/fps/FpsActions.h"
#include "platform/fps/Player.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/store/SqliteStore.h"
#include "scenes/Scenes.h"

namespace {

constexpr int kEnemies = 30;
constexpr int kMission = 30;
constexpr int kWarmUpFrames = 240;

// The level scene in play on the store a phone uses: thirty enemies, the countdown, the HUD
// readouts, the DragonOv in hand and zoomed so that both the scope hook and the auto-fire ray
// run every frame (the ray finds the enemy it looks at beyond the weapon's range: no shot).
class LevelInPlay {
public:
    LevelInPlay() {
        folder_ = std::filesystem::temp_directory_path() / ("campaign_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        auto opened = platform::SqliteStore::open(folder_ / "profile.db");
        if (!opened.store) throw std::runtime_error(opened.error);
        run_ = std::make_unique<platform::HeadlessPlatform>(std::move(opened.store));
        platform::Engine& e = run_->engine();
        platform::KeyValueStore& store = run_->store();
        store.setInt("PRIMARYWEAPON", 1);
        store.setInt("SECONDARYWEAPON", 9);
        store.setInt("DragonOvRANGELEVEL", 1);
        store.setInt("SELECTEDLEVELINDEX", kMission);
        store.setInt("GRENADE", 5);
        store.setInt("HEALTHKIT", 5);
        store.setInt("SOUND", 1);
        scenes::registerScenes(e);
        e.loadSceneNow(scenes::kGameScene);
        mission::GameManager::instance->enemySpawners[29]->getComponent<fps::EnemySpawner>()->enemyCount = kEnemies;
        e.runFrame();
        e.runFrame();
        fps::selectWeapon(e, 9);
        fps::setZoom(e, true);
        fps::aimAt(e, fps::BodyPartKind::Body, 400);
        for (int i = 0; i < kWarmUpFrames; ++i) e.runFrame();
    }
    ~LevelInPlay() {
        run_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    platform::Engine& engine() { return run_->engine(); }
    fps::Player& player() { return *fps::Player::instance; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<platform::HeadlessPlatform> run_;
};

void reportAllocations(benchmark::State& state, std::uint64_t before) {
    double perFrame = static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = benchmark::Counter(perFrame);
}

// What the measured frame is made of, checked so that a change of the scene cannot quietly
// measure less.
bool inPlayAsIntended(platform::Engine& e, benchmark::State& state, bool countdownRunning = true) {
    auto* manager = mission::GameManager::instance.get();
    bool ok = e.findObjectsOfType<fps::Enemy>(false).size() == kEnemies && fps::weaponInHand(e) == 9 &&
              manager && manager->scopeImage->activeInHierarchy() && (!countdownRunning || manager->remainingTime > 0) &&
              fps::weaponValue(e, "DragonOv", "loaded") == fps::weaponValue(e, "DragonOv", "magazine");
    if (!ok) state.SkipWithError("the level is not in the state the benchmark means to measure");
    return ok;
}

void BM_LevelFrame(benchmark::State& state) {
    LevelInPlay level;
    platform::Engine& e = level.engine();
    if (!inPlayAsIntended(e, state)) return;
    std::uint64_t before = bench::allocationCount();
    for (auto _ : state) e.runFrame();
    reportAllocations(state, before);
    inPlayAsIntended(e, state, false);
}
BENCHMARK(BM_LevelFrame);

// The same frame with the health changing every frame, so the health readout rebuilds its text.
void BM_LevelFrameHealthReadoutRebuilding(benchmark::State& state) {
    LevelInPlay level;
    platform::Engine& e = level.engine();
    fps::Player& player = level.player();
    if (!inPlayAsIntended(e, state)) return;
    float health = 100;
    std::uint64_t before = bench::allocationCount();
    for (auto _ : state) {
        health = health > 50 ? health - 0.125f : 100;
        player.hitPoints = health;
        e.runFrame();
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_LevelFrameHealthReadoutRebuilding);

}  // namespace

BENCHMARK_MAIN();
