#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

#include "AllocationCounter.h"
#include "browser/LevelFrameTimes.h"
#include "mission/GameManager.h"
#include "platform/Physics.h"
#include "platform/fps/Enemy.h"
#include "platform/fps/FpsActions.h"
#include "platform/fps/Player.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"
#include "tests/platform/AllPairsPhysics.h"

namespace {

// The level scene in play on the store a phone uses: N enemies (each with its body and head
// colliders), the countdown, the HUD readouts, the DragonOv in hand and zoomed so that both the
// scope hook and the auto-fire ray run every frame (the ray finds the enemy it looks at beyond
// the weapon's range: no shot).
class LevelInPlay {
public:
    explicit LevelInPlay(int enemies) : enemies_(enemies) {
        folder_ = std::filesystem::temp_directory_path() / ("campaign_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        auto opened = platform::SqliteStore::open(folder_ / "profile.db");
        if (!opened.store) throw std::runtime_error(opened.error);
        run_ = std::make_unique<platform::HeadlessPlatform>(std::move(opened.store));
        browser::enterLevelInPlay(*run_, enemies);
    }
    ~LevelInPlay() {
        run_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    platform::Engine& engine() { return run_->engine(); }
    fps::Player& player() { return *fps::Player::instance; }
    int enemies() const { return enemies_; }

private:
    int enemies_;
    std::filesystem::path folder_;
    std::unique_ptr<platform::HeadlessPlatform> run_;
};

void reportAllocations(benchmark::State& state, std::uint64_t before) {
    double perFrame = static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = benchmark::Counter(perFrame);
}

// What the measured frame is made of, checked so that a change of the scene cannot quietly
// measure less.
bool inPlayAsIntended(LevelInPlay& level, benchmark::State& state, bool countdownRunning = true) {
    platform::Engine& e = level.engine();
    auto* manager = mission::GameManager::instance.get();
    bool ok = static_cast<int>(e.findObjectsOfType<fps::Enemy>(false).size()) == level.enemies() &&
              fps::weaponInHand(e) == 9 && manager && manager->scopeImage->activeInHierarchy() &&
              (!countdownRunning || manager->remainingTime > 0) &&
              fps::weaponValue(e, "DragonOv", "loaded") == fps::weaponValue(e, "DragonOv", "magazine");
    if (!ok) state.SkipWithError("the level is not in the state the benchmark means to measure");
    return ok;
}

void levelFrame(benchmark::State& state, bool physicsStep) {
    LevelInPlay level(static_cast<int>(state.range(0)));
    platform::Engine& e = level.engine();
    e.physics().stepEnabled = physicsStep;
    if (!inPlayAsIntended(level, state)) return;
    std::uint64_t before = bench::allocationCount();
    for (auto _ : state) e.runFrame();
    reportAllocations(state, before);
    inPlayAsIntended(level, state, false);
}

void BM_LevelFrame(benchmark::State& state) { levelFrame(state, true); }
BENCHMARK(BM_LevelFrame)->Arg(0)->Arg(10)->Arg(30)->Arg(100)->Arg(300);

// The same frames without the physics step: what the rest of the frame costs.
void BM_LevelFrameWithoutPhysicsStep(benchmark::State& state) { levelFrame(state, false); }
BENCHMARK(BM_LevelFrameWithoutPhysicsStep)->Arg(0)->Arg(10)->Arg(30)->Arg(100)->Arg(300);

// The same frame with the health changing every frame, so the health readout rebuilds its text.
void BM_LevelFrameHealthReadoutRebuilding(benchmark::State& state) {
    LevelInPlay level(30);
    platform::Engine& e = level.engine();
    fps::Player& player = level.player();
    if (!inPlayAsIntended(level, state)) return;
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

// A field of N colliders, a third of them with bodies, spread as a level's enemies are.
class ColliderField {
public:
    explicit ColliderField(int count) : run_(std::make_unique<platform::HeadlessPlatform>(std::make_unique<platform::MemoryStore>())) {
        platform::Engine& e = run_->engine();
        std::mt19937 rng(7);
        e.registerScene("Field", [&](platform::Engine& eng) {
            for (int i = 0; i < count; ++i) {
                platform::GameObject& o = eng.createObject("C" + std::to_string(i));
                o.position = {static_cast<float>(i % 40) * 4, static_cast<float>(rng() % 3), static_cast<float>(i / 40) * 4};
                if (i % 2) o.addComponent<platform::SphereCollider>(); else o.addComponent<platform::BoxCollider>();
                if (i % 3 == 0) o.addComponent<platform::Rigidbody>();
            }
        });
        e.loadSceneNow("Field");
    }
    platform::Physics& physics() { return run_->engine().physics(); }

private:
    std::unique_ptr<platform::HeadlessPlatform> run_;
};

void BM_PhysicsStep(benchmark::State& state) {
    ColliderField field(static_cast<int>(state.range(0)));
    field.physics().step();
    std::uint64_t before = bench::allocationCount();
    for (auto _ : state) field.physics().step();
    reportAllocations(state, before);
}
BENCHMARK(BM_PhysicsStep)->Arg(60)->Arg(200)->Arg(600)->Arg(2000);

// The all-pairs step the broad phase replaced, on the same fields, as the reference.
void BM_PhysicsStepAllPairs(benchmark::State& state) {
    ColliderField field(static_cast<int>(state.range(0)));
    testing_support::AllPairsPhysics reference;
    for (auto _ : state) benchmark::DoNotOptimize(reference.contacts(field.physics().colliders()).size());
}
BENCHMARK(BM_PhysicsStepAllPairs)->Arg(60)->Arg(200)->Arg(600)->Arg(2000);

void BM_RayCast(benchmark::State& state) {
    ColliderField field(static_cast<int>(state.range(0)));
    std::uint64_t before = bench::allocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(field.physics().raycast({-1, 1, 1}, {1, 0, 0.02f}, 250));
    reportAllocations(state, before);
}
BENCHMARK(BM_RayCast)->Arg(60)->Arg(600);

}  // namespace

BENCHMARK_MAIN();
