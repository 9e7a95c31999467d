#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/autoplay/CampaignPlayer.h"
#include "platform/store/MemoryStore.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The `campaign` program built beside this benchmark.
fs::path campaignProgram() { return fs::read_symlink("/proc/self/exe").parent_path() / "campaign"; }

// Runs the program to its end, as a user would from the shell; its status.
int runProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    const std::string program = campaignProgram().string();
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), &quiet, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + program);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

fs::path scratch(const std::string& name) {
    fs::path folder = fs::temp_directory_path() / ("campaign_bench_" + std::to_string(::getpid()) + "_" + name);
    fs::create_directories(folder);
    return folder;
}

// `campaign autoplay --report DIR`: the whole 30-mission campaign of one run, program start,
// the profile file, the report (with the other strategies' runs it compares) and exit included.
void BM_AutoplayProgramWithReport(benchmark::State& state) {
    const fs::path folder = scratch("report");
    for (auto _ : state)
        if (runProgram({"autoplay", "--quiet", "--report", (folder / "out").string()}) != 0)
            state.SkipWithError("the run did not finish");
    fs::remove_all(folder);
}
BENCHMARK(BM_AutoplayProgramWithReport)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The same run without the report.
void BM_AutoplayProgram(benchmark::State& state) {
    for (auto _ : state)
        if (runProgram({"autoplay", "--quiet"}) != 0) state.SkipWithError("the run did not finish");
}
BENCHMARK(BM_AutoplayProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// One run played in this process on a profile in memory: the player and the game alone.
void BM_AutoplayRunInProcess(benchmark::State& state) {
    autoplay::AutoplayOptions options;
    std::int64_t moves = 0;
    for (auto _ : state) {
        autoplay::CampaignPlayer player(options, 1, std::make_unique<platform::MemoryStore>());
        const autoplay::RunResult run = player.play();
        if (!run.finished) state.SkipWithError("the run did not finish");
        moves = run.moves;
    }
    state.counters["moves"] = static_cast<double>(moves);
}
BENCHMARK(BM_AutoplayRunInProcess)->Unit(benchmark::kMillisecond)->MinTime(3);

// The same with the `average` player, who takes time to find and turn to each target and
// misses: its run may get stuck, which is an outcome here, not a fault.
void BM_AutoplayRunInProcessAverage(benchmark::State& state) {
    autoplay::AutoplayOptions options;
    options.player = "average";
    std::int64_t moves = 0;
    for (auto _ : state) {
        autoplay::CampaignPlayer player(options, 1, std::make_unique<platform::MemoryStore>());
        moves = player.play().moves;
    }
    state.counters["moves"] = static_cast<double>(moves);
}
BENCHMARK(BM_AutoplayRunInProcessAverage)->Unit(benchmark::kMillisecond)->MinTime(3);

// A sweep of 5 values over 20 seeds (100 runs) with the `average` player on 8 processes, and
// its report: a designer's question answered in one command.
void BM_AutoplaySweep(benchmark::State& state) {
    const fs::path folder = scratch("sweep");
    for (auto _ : state)
        if (runProgram({"autoplay", "--quiet", "--player", "average", "--runs", "20", "-j", "8", "--sweep",
                        "missions.10.cash_reward=100:500:100", "--report", (folder / "out").string()}) > 1)
            state.SkipWithError("the sweep stopped on an error");
    fs::remove_all(folder);
}
BENCHMARK(BM_AutoplaySweep)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// 32 runs of the whole campaign on N processes at once.
void BM_AutoplayJobs(benchmark::State& state) {
    const std::string jobs = std::to_string(state.range(0));
    for (auto _ : state)
        if (runProgram({"autoplay", "--quiet", "--runs", "32", "-j", jobs}) != 0)
            state.SkipWithError("a run did not finish");
}
BENCHMARK(BM_AutoplayJobs)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
