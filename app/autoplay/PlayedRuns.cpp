/*
 * Plays runs in this process or spreads them over child processes, and turns each into a Played.
 * Parent and child talk in text: the parent sends a task number, the child looks it up in a task
 * list it builds itself, plays it with playOne and answers in three frames, which the parent
 * unpacks into that task's slot. Both sides must therefore build the same list from the same
 * arguments, and framed and unframed must keep one order.
 */
#include "app/autoplay/PlayedRuns.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "app/common/ChildProcess.h"
#include "app/common/ProfileFiles.h"
#include "platform/store/SqliteProfileFiles.h"
#include "tools/autoplay/CampaignPlayer.h"
#include "tools/autoplay/MissionsCsv.h"
#include "tools/runner/WorkerPool.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// A child's run back to its parent: the result, the error and the recording, each framed.
std::string framed(const Played& p) {
    return runner::framed(p.result ? autoplay::runToText(*p.result) : std::string()) + runner::framed(p.error) +
           runner::framed(p.recording);
}

bool unframed(std::string text, Played& p) {
    bool malformed = false;
    // Initialised left to right, so the frames come off in the order framed wrote them.
    std::optional<std::string> result = runner::unframe(text, malformed), error = runner::unframe(text, malformed),
                               recording = runner::unframe(text, malformed);
    if (!recording) return false;
    // An empty first frame means the run has no result; the error then says why.
    if (!result->empty()) p.result = autoplay::runFromText(*result);
    p.error = *error;
    p.recording = *recording;
    return true;
}

}  // namespace

Played playOne(const autoplay::AutoplayOptions& options, const tuning::Tuning& tuning, std::int32_t index,
               const fs::path& folder, autoplay::Progress* progress, bool inMemory) {
    Played played;
    // Runs share the folder, so strategy, tuning hash and index together keep their profiles
    // apart.
    const fs::path profile = folder / (options.strategy + "-" + tuning.hash() + "-run-" + std::to_string(index) + ".db");
    if (options.profilePath && !inMemory &&
        !platform::sqlite::copyProfile(*options.profilePath, profile, false, played.error))
        return played;
    OpenedProfile opened = inMemory && !options.profilePath ? openMemoryProfile() : openProfileAt(profile);
    if (!opened.store) {
        played.error = opened.error;
        return played;
    }
    // Index counts from 1: with --seed 7, run 1 plays seed 7 and run 3 plays seed 9.
    const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(index - 1);
    try {
        // Declared before the player, so it outlives the player and covers the whole run.
        const tuning::TunedCatalogues tuned(tuning);
        autoplay::CampaignPlayer player(options, seed, std::move(opened.store), tuning);
        autoplay::RunProgress hooks;
        if (progress) {
            hooks.attempt = [&](std::int32_t m, std::int32_t a, std::int32_t d) { progress->attempt(index, m, a, d); };
            hooks.missionDone = [&](const autoplay::MissionRow& row) { progress->missionDone(index, row); };
        }
        autoplay::RunResult result = player.play(hooks);
        result.run = index;
        result.seed = seed;
        result.tuning = tuning.hash();
        if (options.recordPath && index == 1) played.recording = player.recording();
        played.result = std::move(result);
    } catch (const std::exception& e) {
        played.error = std::string("run ") + std::to_string(index) + " (seed " + std::to_string(seed) + "): " + e.what();
    }
    // Reached after an exception too, and only once the try block has destroyed the player.
    if (!inMemory || options.profilePath) platform::sqlite::removeProfile(profile);
    return played;
}

std::vector<Played> playInProcesses(const autoplay::AutoplayOptions& options, const std::vector<std::string>& arguments,
                                    const std::vector<std::size_t>& taskNumbers, const fs::path& folder,
                                    autoplay::Progress& progress) {
    std::vector<std::string> args = arguments;
    args.insert(args.end(), {"--worker-folder", folder.string()});
    if (options.profilePath) args.insert(args.end(), {"--worker-profile", options.profilePath->string()});
    runner::WorkerPool pool([&](std::string& why) { return ChildProcess::start(args, why); },
                            static_cast<std::size_t>(options.jobs));
    // One slot per task up front: answers arrive in any order and i puts each in its place.
    std::vector<Played> played(taskNumbers.size());
    std::int32_t done = 0;
    pool.run(
        taskNumbers.size(), [&](std::size_t i) { return std::to_string(taskNumbers[i]); },
        [&](std::size_t i, runner::TaskOutcome outcome) {
            Played& p = played[i];
            // Three failures end here: no answer, frames that cannot be read, and frames holding
            // neither a result nor an error.
            if (!outcome.answer || !unframed(*outcome.answer, p) || (!p.result && p.error.empty()))
                p.error = "run " + std::to_string(i + 1) + " " + (outcome.answer ? "gave no readable result" : outcome.failure);
            ++done;
            // Failed runs count in done but are not shown: if the second of four fails, progress
            // gets 1, 3 and 4.
            if (p.result) progress.runDone(*p.result, done, static_cast<std::int32_t>(taskNumbers.size()));
        },
        [] { return false; });
    return played;
}

int playAsWorker(autoplay::AutoplayOptions options, const std::vector<autoplay::Variant>& variants,
                 const WorkerTask& worker) {
    const std::vector<autoplay::Task> tasks = autoplay::tasksOf(options, variants.size());
    // argumentsOf leaves --profile out, so the parent's copy arrives only through this option;
    // without it runs start new.
    options.profilePath = worker.profile;
    const bool served = runner::serveTasks(STDIN_FILENO, STDOUT_FILENO, [&](const std::string& number) {
        Played p;
        // Digits only, nine at most, so stoul cannot throw; anything else, such as "12a", becomes
        // 0 and is refused below.
        const std::size_t task = number.find_first_not_of("0123456789") == std::string::npos && !number.empty() &&
                                         number.size() < 10 ? std::stoul(number) : 0;
        if (task < 1 || task > tasks.size()) {
            p.error = "no run numbered " + number;
            return framed(p);
        }
        const autoplay::Task& t = tasks[task - 1];
        return framed(playOne(options, variants[t.variant].tuning, t.index, *worker.folder, nullptr));
    }, [] { return false; });
    return served ? 0 : 2;
}

}  // namespace app
