#include <benchmark/benchmark.h>

#include <chrono>

#include "browser/LevelFrameTimes.h"

namespace {

double steadyMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// 600 frames of mission 30's level, each timed, by the code the browser's benchmark page runs
// (browser/LevelFrameTimes.h): the native mean and worst frame beside the browser's.
void BM_LevelFrameTimes600(benchmark::State& state) {
    double mean = 0, worst = 0;
    for (auto _ : state) {
        const browser::FrameTimes t = browser::timeLevelFrames(600, steadyMilliseconds);
        if (!t.asIntended) {
            state.SkipWithError("the level is not in the state the benchmark means to measure");
            return;
        }
        mean += t.meanMicroseconds;
        worst = t.worstMicroseconds > worst ? t.worstMicroseconds : worst;
    }
    state.counters["mean_frame_us"] = mean / static_cast<double>(state.iterations());
    state.counters["worst_frame_us"] = worst;
}
BENCHMARK(BM_LevelFrameTimes600)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
