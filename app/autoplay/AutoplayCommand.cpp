#include "app/autoplay/AutoplayCommand.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/common/OptionChecks.h"
#include "app/common/ReplacedFile.h"
#include "app/common/TemporaryFolder.h"
#include "platform/store/SqliteProfileFiles.h"
#include "tools/autoplay/Shards.h"
#include "tools/autoplay/Strategy.h"
#include "tools/inspect/ValueText.h"

namespace app {

namespace fs = std::filesystem;
using autoplay::AutoplayOptions;
using autoplay::RunResult;

namespace {

int fail(std::ostream& err, const std::string& message) {
    err << "campaign: " << message << '\n';
    return 2;
}

// Each file whole or not at all, the first that could not be written named in `why`.
bool writeAll(const fs::path& folder, const autoplay::ReportFiles& files, std::string& why) {
    for (const auto& [name, text] : files)
        if (!writeReplaced(folder / name, text, why)) return false;
    return true;
}

// Written where it is named, as a file or not (a recording may go to /dev/stdout).
bool writeInPlace(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

// Whether a file can be made in the report folder, tried before any run plays: a folder that
// cannot take the report is said at once, not after an hour of runs.
std::string reportFolderProblem(const fs::path& folder) {
    std::string probe = (folder / ".campaign-report-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

// The shards' own options and tunings make the report, whatever this command line says.
int merge(const AutoplayOptions& options, std::ostream& out, std::ostream& err) {
    if (!options.reportFolder) return fail(err, "--merge needs --report OUT");
    const autoplay::MergedShards merged = autoplay::mergeShards(options);
    if (!merged.error.empty()) return fail(err, merged.error);
    std::error_code ec;
    fs::create_directories(*options.reportFolder, ec);
    const autoplay::ReportFiles files = autoplay::reportFiles(merged.runs, merged.compared, merged.options, merged.variants);
    if (std::string why; !writeAll(*options.reportFolder, files, why))
        return fail(err, "cannot write the report in " + inspect::quoted(options.reportFolder->string()) + ": " + why);
    out << "autoplay: merged " << merged.runs.size() << " runs from " << options.mergeFolders.size() << " shards\n";
    return 0;
}

// What a set of options cannot play, said before any run: "" when it can.
std::string refusal(const AutoplayOptions& options, const autoplay::Variants& variants) {
    if (!autoplay::Strategy::named(options.strategy, true))
        return "no strategy named " + inspect::quoted(options.strategy) + " (none, cheapest, best-weapon, balanced or survival)";
    if (!variants.error.empty()) return variants.error;
    if (!variants.list.front().tuning.player(options.player)) {
        std::string names;
        for (const std::string& n : variants.list.front().tuning.playerNames()) names += (names.empty() ? "" : ", ") + n;
        return "no player named " + inspect::quoted(options.player) + " (" + names + ")";
    }
    if (options.shards < 1 || options.shard < 1 || options.shard > options.shards)
        return "--shard takes I/N with 1 <= I <= N";
    // A new profile opens only the first mission: a later start would end every run in an error.
    if (!options.profilePath && options.mergeFolders.empty() && options.firstMission > 1)
        return "mission " + std::to_string(options.firstMission) +
               " is locked on a new profile: --missions must start at 1, or --profile give one that opened it";
    // The runs take the seeds from --seed upward; past the top they would wrap round to seeds
    // already played.
    if (options.runs > 1 && options.seed > UINT64_MAX - static_cast<std::uint64_t>(options.runs - 1))
        return "--runs " + std::to_string(options.runs) + " from --seed " + std::to_string(options.seed) +
               " would take seeds past 18446744073709551615";
    return {};
}

// The report folder made and tried, the recording's file opened: "" when both can be written.
std::string outputProblem(const AutoplayOptions& options) {
    const bool sharded = options.shards > 1;
    if (options.profilePath && !fs::is_regular_file(*options.profilePath))
        return "no profile file " + inspect::quoted(options.profilePath->string());
    if (sharded && !options.reportFolder) return "--shard needs --report DIR, where the shard keeps its runs for --merge";
    if (options.reportFolder) {
        std::error_code ec;
        fs::create_directories(*options.reportFolder / (sharded ? autoplay::kShardFolder : ""), ec);
        if (!fs::is_directory(*options.reportFolder))
            return "cannot make the report folder " + inspect::quoted(options.reportFolder->string());
        if (const std::string problem = reportFolderProblem(*options.reportFolder); !problem.empty())
            return "cannot write the report in " + inspect::quoted(options.reportFolder->string()) + ": " + problem;
    }
    // Tried without emptying it: an earlier recording stays until a new one replaces it whole.
    if (options.recordPath && !std::ofstream(*options.recordPath, std::ios::binary | std::ios::app))
        return "cannot write the recording to " + inspect::quoted(options.recordPath->string());
    return {};
}

// A run that an error ended before the player could say how it went: still a run, with its reason.
RunResult errorRun(const AutoplayOptions& options, const std::string& tuningHash, std::int32_t index, std::string why) {
    RunResult r;
    r.run = index;
    r.seed = options.seed + static_cast<std::uint64_t>(index - 1);
    r.strategy = options.strategy;
    r.player = options.player;
    r.tuning = tuningHash;
    r.stuckMission = options.firstMission;
    r.error = std::move(why);
    return r;
}

// The closing lines: each stuck run with its reason (an error's went to the error stream), then
// the runs finished, the errors, their days and videos.
void printSummary(const std::vector<RunResult>& runs, const AutoplayOptions& options, std::ostream& out) {
    std::int32_t finished = 0, errors = 0;
    for (const RunResult& r : runs) {
        if (r.finished) ++finished;
        else if (r.end() == RunResult::End::Error) ++errors;
        else out << "run " << r.run << " (seed " << r.seed << ") got stuck at mission " << r.stuckMission << ": " << r.stuck << '\n';
    }
    out << "autoplay: " << finished << " of " << runs.size() << (runs.size() == 1 ? " run" : " runs") << " finished missions "
        << options.firstMission << "-" << options.lastMission << " with the " << options.strategy << " strategy";
    if (errors) out << ", " << errors << (errors == 1 ? " error" : " errors");
    if (!runs.empty()) {
        std::vector<std::int32_t> days;
        std::int64_t videos = 0;
        for (const RunResult& r : runs) {
            days.push_back(r.days);
            videos += r.videos;
        }
        std::sort(days.begin(), days.end());
        out << "; days " << days.front() << "-" << days.back() << ", median " << days[days.size() / 2] << "; videos " << videos;
    }
    out << '\n';
}

}  // namespace

int runAutoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& err) {
    if (options.printTuning) {
        out << tuning::Tuning::defaults().json();
        return 0;
    }
    const autoplay::Variants variants = autoplay::variantsOf(options);
    if (const std::string why = refusal(options, variants); !why.empty()) return fail(err, why);
    if (!options.mergeFolders.empty()) return merge(options, out, err);
    if (const std::string why = outputProblem(options); !why.empty()) return fail(err, why);
    std::string error;
    std::unique_ptr<TemporaryFolder> folder = TemporaryFolder::create(error, "campaign-autoplay");
    if (!folder) return fail(err, error);
    // The runs start from one copy taken now, each from its own copy of it: the runs of -j
    // neither wait for one another's lock nor see the profile change under them.
    AutoplayOptions runOptions = options;
    if (options.profilePath) {
        runOptions.profilePath = folder->path() / "given.db";
        if (!platform::sqlite::copyProfile(*options.profilePath, *runOptions.profilePath, true, error))
            return fail(err, error);
    }
    const autoplay::Progress::Mode mode = options.quiet                ? autoplay::Progress::Mode::Quiet
                                          : isatty(STDOUT_FILENO) == 1 ? autoplay::Progress::Mode::Bar
                                                                       : autoplay::Progress::Mode::Lines;
    autoplay::Progress progress(out, mode, options.firstMission, options.lastMission);

    const std::vector<autoplay::Task> everyTask = autoplay::tasksOf(options, variants.list.size());
    const std::vector<std::size_t> taskNumbers = autoplay::shardTaskNumbers(options, everyTask.size());
    const std::int32_t total = static_cast<std::int32_t>(taskNumbers.size());
    std::vector<Played> played;
    if (options.jobs <= 1) {
        for (std::int32_t i = 1; i <= total; ++i) {
            const autoplay::Task& t = everyTask[taskNumbers[static_cast<std::size_t>(i - 1)] - 1];
            played.push_back(playOne(runOptions, variants.list[t.variant].tuning, t.index, folder->path(),
                                     total == 1 ? &progress : nullptr));
            if (total > 1 && played.back().result) progress.runDone(*played.back().result, i, total);
        }
    } else {
        played = playInProcesses(runOptions, argumentsOf(options), taskNumbers, folder->path(), progress);
    }
    progress.finish();

    int status = 0;
    std::vector<RunResult> runs;
    std::vector<std::pair<std::size_t, RunResult>> runsByTask;
    for (std::size_t i = 0; i < played.size(); ++i) {
        // Every run is counted: one that an error ended is a run with its reason, never a gap.
        Played& p = played[i];
        const autoplay::Task& t = everyTask[taskNumbers[i] - 1];
        if (!p.result) p.result = errorRun(options, variants.list[t.variant].tuning.hash(), t.index, p.error);
        else if (!p.result->error.empty() && p.error.empty())
            p.error = "run " + std::to_string(t.index) + " (seed " + std::to_string(p.result->seed) + "): " + p.result->error;
        if (!p.error.empty()) status = fail(err, p.error);
        runs.push_back(*played[i].result);
        runsByTask.emplace_back(taskNumbers[i], *played[i].result);
    }
    // A recording only of a run that played (an error may end one before any move), into a file
    // whole beside and renamed, so that a failure leaves the earlier one as it was; a device
    // (/dev/stdout) is written as it stands.
    if (options.recordPath && !played.empty() && !played.front().recording.empty()) {
        const fs::path& to = *options.recordPath;
        std::string why;
        std::error_code ec;
        const bool written = fs::exists(to, ec) && !fs::is_regular_file(to, ec) ? writeInPlace(to, played.front().recording)
                                                                                 : writeReplaced(to, played.front().recording, why);
        if (!written) status = fail(err, "cannot write the recording to " + inspect::quoted(to.string()) + (why.empty() ? "" : ": " + why));
    }
    // Runs that all ended in an error say nothing worth a report: the one there is kept.
    const bool allErrors = !runs.empty() && std::all_of(runs.begin(), runs.end(), [](const RunResult& r) {
        return r.end() == RunResult::End::Error;
    });
    std::error_code ec;
    if (options.reportFolder && allErrors && fs::exists(*options.reportFolder / "report.html", ec)) {
        err << "campaign: every run ended in an error: the report in " << inspect::quoted(options.reportFolder->string())
            << " is left as it was\n";
    } else if (options.reportFolder) {
        // The strategies chart compares them all: those not asked for play once, on the first seed.
        std::vector<RunResult> compared = runs, others;
        if (options.shard == 1)
            for (const std::string& name : autoplay::Strategy::names()) {
                if (name == options.strategy) continue;
                AutoplayOptions other = runOptions;
                other.strategy = name;
                other.recordPath.reset();
                Played p = playOne(other, variants.list.front().tuning, 1, folder->path(), nullptr, true);
                if (!p.result || !p.result->error.empty()) continue;
                p.result->run = 0;
                compared.push_back(*p.result);
                others.push_back(*p.result);
            }
        const bool sharded = options.shards > 1;
        const autoplay::ReportFiles files = sharded ? autoplay::shardFiles(options, variants.list, runsByTask, others)
                                                    : autoplay::reportFiles(runs, compared, options, variants.list);
        const fs::path into = sharded ? *options.reportFolder / autoplay::kShardFolder : *options.reportFolder;
        if (std::string why; !writeAll(into, files, why))
            status = fail(err, "cannot write the report in " + inspect::quoted(options.reportFolder->string()) + ": " + why);
    }
    printSummary(runs, options, out);
    if (status == 0 && std::any_of(runs.begin(), runs.end(), [](const RunResult& r) { return !r.finished; })) status = 1;
    return status;
}

std::vector<std::string> argumentsOf(const AutoplayOptions& o) {
    std::vector<std::string> args = {"autoplay", "--strategy", o.strategy, "--missions",
                                     std::to_string(o.firstMission) + "-" + std::to_string(o.lastMission),
                                     "--seed", std::to_string(o.seed), "--runs", std::to_string(o.runs),
                                     "--player", o.player, "--sessions-per-day", std::to_string(o.sessionsPerDay)};
    if (o.days) args.insert(args.end(), {"--days", std::to_string(*o.days)});
    if (o.noVideos) args.push_back("--no-videos");
    if (o.missionsPerDay) args.insert(args.end(), {"--missions-per-day", std::to_string(*o.missionsPerDay)});
    if (o.tuningPath) args.insert(args.end(), {"--tuning", fs::absolute(*o.tuningPath).string()});
    if (o.comparePath) args.insert(args.end(), {"--compare", fs::absolute(*o.comparePath).string()});
    if (o.sweep) args.insert(args.end(), {"--sweep", *o.sweep});
    if (o.recordPath) args.insert(args.end(), {"--record", fs::absolute(*o.recordPath).string()});
    return args;
}

CLI::App* AutoplayCommand::addTo(CLI::App& program) {
    AutoplayOptions& o = options_;
    CLI::App* c = program.add_subcommand(
        "autoplay", "A simulated player plays the campaign from a new profile; exit 0 when it finished, 1 when it got "
                    "stuck, 2 on an error");
    c->add_option("--strategy", o.strategy, "how it spends: none, cheapest, best-weapon, balanced or survival")->default_str("survival");
    c->add_option("--missions", missions_, "the missions to play, A-B (default 1-30)");
    c->add_option("--days", o.days, "stop as stuck once this many days are played")->check(wholeNumberFrom(1));
    c->add_option("--seed", o.seed, "the seed of the player's choices (default 1)")->check(seedNumber());
    c->add_flag("--no-videos", o.noVideos, "a player who never watches a video");
    c->add_option("--runs", o.runs, "runs, with seeds from --seed upward (default 1)")->check(wholeNumberFrom(1));
    c->add_option("-j,--jobs", o.jobs, "play N runs at once, each in a process of its own")->check(wholeNumberFrom(1));
    c->add_option("--report", o.reportFolder, "write report.html, runs.csv, missions.csv, summary.csv and attempts.csv into this folder");
    c->add_option("--record", o.recordPath, "keep the (first) run as a scenario that campaign run replays");
    c->add_option("--profile", o.profilePath, "start each run from its own copy of this profile instead of a new one");
    c->add_flag("--quiet", o.quiet, "print only the summary");
    c->add_flag("--print-tuning", o.printTuning, "write every tunable value with its default, as JSON, and stop");
    c->add_option("--tuning", o.tuningPath, "play with the values of this tuning file (any subset of keys)");
    c->add_option("--player", o.player, "the player model: marksman (the deterministic baseline), novice, average or expert")->default_str("average");
    c->add_option("--missions-per-day", o.missionsPerDay, "play this many missions a day, then come back the next")
        ->check(wholeNumberFrom(1));
    c->add_option("--sessions-per-day", o.sessionsPerDay, "... over this many starts of the app (default 1)")
        ->check(wholeNumberFrom(1));
    c->add_option("--compare", o.comparePath,
                  "play the tuning (or the defaults) and this tuning file on the same seeds, side by side");
    c->add_option("--sweep", o.sweep, "play each value of a tuning key: KEY=V1,V2,... or KEY=FROM:TO:STEP");
    c->add_option("--shard", shard_, "play the I-th of N shares of the runs into --report, for --merge");
    c->add_option("--merge", o.mergeFolders, "make one --report from these shards' report folders");
    // How -j's processes are started; not for people.
    c->add_option("--worker-folder", worker_.folder)->group("");
    c->add_option("--worker-profile", worker_.profile)->group("");
    return c;
}

int AutoplayCommand::run() {
    if (missions_ && !autoplay::parseMissions(*missions_, options_))
        return fail(std::cerr, "--missions takes A-B with 1 <= A <= B <= 30, not \"" + *missions_ + "\"");
    if (shard_) {
        char slash = 0, extra = 0;
        std::istringstream in(*shard_);
        if (!(in >> options_.shard >> slash >> options_.shards) || slash != '/' || (in >> extra))
            return fail(std::cerr, "--shard takes I/N, not \"" + *shard_ + "\"");
    }
    if (worker_.folder) return playAsWorker(options_, autoplay::variantsOf(options_).list, worker_);
    return runAutoplay(options_, std::cout, std::cerr);
}

}  // namespace app
