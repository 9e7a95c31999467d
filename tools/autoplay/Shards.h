#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/autoplay/AutoplayOptions.h"
#include "tools/autoplay/RunResult.h"
#include "tools/autoplay/Variants.h"

namespace autoplay {

// A report's files by name with their text, for the program to write each whole.
using ReportFiles = std::vector<std::pair<std::string, std::string>>;

// The folder a shard keeps its runs in, inside its --report folder, for --merge to gather.
inline constexpr const char* kShardFolder = "shard";

// One task of a set of runs: a variant's run, numbered from 1.
struct Task {
    std::size_t variant;
    std::int32_t index;
};
// Every run the options ask for, variant after variant.
std::vector<Task> tasksOf(const AutoplayOptions& options, std::size_t variants);
// The numbers (from 1) of the tasks the options' shard plays: every shards-th of the whole set,
// so that the shards share the slow late missions and the stuck runs alike.
std::vector<std::size_t> shardTaskNumbers(const AutoplayOptions& options, std::size_t tasks);

// The whole report of the runs: missions.csv, summary.csv, attempts.csv and report.html (whose
// strategies chart takes `compared`, the runs and one run of each other strategy).
ReportFiles reportFiles(const std::vector<RunResult>& runs, const std::vector<RunResult>& compared,
                        const AutoplayOptions& options, const std::vector<Variant>& variants);

// A shard's files in its kShardFolder: the options that must agree between the shards, each of
// its runs by its task's number, and the other strategies' runs (the first shard plays them).
ReportFiles shardFiles(const AutoplayOptions& options, const std::vector<Variant>& variants,
                       const std::vector<std::pair<std::size_t, RunResult>>& runsByTask,
                       const std::vector<RunResult>& otherStrategies);

// The shards' folders gathered: their runs in the order one machine plays them, under the
// options and tunings they were played with (strategy, missions, seed, runs, player, pacing,
// each variant's label and values), whatever the merge's own options say. Refused (error set)
// when a shard has no meta.txt or one that does not read, when the shards disagree, when a file
// is not a whole run or not the run its task plays, or when runs are missing.
struct MergedShards {
    AutoplayOptions options;
    std::vector<Variant> variants;
    std::vector<RunResult> runs;
    std::vector<RunResult> compared;  // the runs and the other strategies'
    std::string error;                // set when the shards do not make one set of runs
};
MergedShards mergeShards(const AutoplayOptions& options);

// "A-B" or "A" into the options' missions; false for anything else or outside 1 to 30.
bool parseMissions(const std::string& text, AutoplayOptions& options);

}  // namespace autoplay
