#include <benchmark/benchmark.h>

#include "tools/explore/Explorer.h"

namespace {

// The explorer's moves a second on one core: a search of the game from a fresh start, its
// replays back to earlier states counted in its time but not as moves.
void BM_ExploreMoves(benchmark::State& state) {
    explore::SearchOptions options;
    options.moves = state.range(0);
    std::int64_t moves = 0;
    for (auto _ : state) {
        const explore::SearchResult result = explore::search(options);
        moves += result.moves;
        benchmark::DoNotOptimize(result.reached.size());
    }
    state.counters["moves_per_second"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ExploreMoves)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
