#include "app/autoplay/AutoplayCommand.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <fstream>
#include <map>
#include <iostream>
#include <sstream>
#include <vector>

#include "tools/autoplay/CampaignPlayer.h"
#include "tools/autoplay/MissionsCsv.h"
#include "tools/autoplay/Progress.h"
#include "tools/autoplay/ReportHtml.h"
#include "tools/tuning/Tuning.h"
#include "tools/autoplay/Variants.h"
#include "app/common/ProfileFiles.h"
#include "app/common/ReplacedFile.h"
#include "app/common/TemporaryFolder.h"
#include "tools/inspect/ValueText.h"
#include "platform/store/SqliteProfileLock.h"
#include "platform/store/SqliteStore.h"

namespace autoplay {

namespace fs = std::filesystem;

namespace {

struct Played {
    std::optional<RunResult> result;
    std::string error;
    std::string recording;
};

bool copyProfile(const fs::path& from, const fs::path& to, bool lock, std::string& error);

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A report's file written whole or not at all; the reason is kept for the message.
bool writeFile(const fs::path& path, const std::string& text, std::string* why = nullptr) {
    std::string error;
    if (app::writeReplaced(path, text, error)) return true;
    if (why) *why = error;
    return false;
}

// Written where it is named, as a file or not (a recording may go to /dev/stdout).
bool writeInPlace(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

// A run's profile and what SQLite kept beside it, once the run is over: disk use stays that
// of the runs in play, however many there are.
void removeProfileFiles(const fs::path& profile) {
    std::error_code ec;
    for (const char* side : {"", "-wal", "-shm", "-journal"}) fs::remove(profile.string() + side, ec);
}

// One run on a profile file of its own in `folder`: a new one, or a copy of --profile; or, for a
// run that only the report's comparison needs and that starts new, on a profile in memory.
Played playOne(const AutoplayOptions& options, const tuning::Tuning& tuning, std::int32_t index, const fs::path& folder,
               Progress* progress, bool inMemory = false) {
    Played played;
    const fs::path profile = folder / (options.strategy + "-" + tuning.hash() + "-run-" + std::to_string(index) + ".db");
    std::error_code ec;
    if (options.profilePath && !inMemory && !copyProfile(*options.profilePath, profile, false, played.error))
        return played;
    app::OpenedProfile opened =
        inMemory && !options.profilePath ? app::openMemoryProfile() : app::openProfileAt(profile);
    if (!opened.store) {
        played.error = opened.error;
        return played;
    }
    const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(index - 1);
    try {
        const tuning::TunedCatalogues tuned(tuning);
        CampaignPlayer player(options, seed, std::move(opened.store), tuning);
        RunProgress hooks;
        if (progress) {
            hooks.attempt = [&](std::int32_t m, std::int32_t a, std::int32_t d) { progress->attempt(index, m, a, d); };
            hooks.missionDone = [&](const MissionRow& row) { progress->missionDone(index, row); };
        }
        RunResult result = player.play(hooks);
        result.run = index;
        result.seed = seed;
        result.tuning = tuning.hash();
        if (options.recordPath && index == 1) played.recording = player.recording();
        played.result = std::move(result);
    } catch (const std::exception& e) {
        played.error = std::string("run ") + std::to_string(index) + " (seed " + std::to_string(seed) + "): " + e.what();
    }
    if (!inMemory || options.profilePath) removeProfileFiles(profile);
    return played;
}

// The runs of -j: each in a process of its own, at most `jobs` at once, handing its run back
// through a file; the runs come back in their own order whatever order they end in.
struct Task {
    std::size_t variant;
    std::int32_t index;
};

std::vector<Played> playInProcesses(const AutoplayOptions& options, const std::vector<Variant>& variants,
                                    const std::vector<Task>& tasks, const fs::path& folder, Progress& progress) {
    const std::int32_t total = static_cast<std::int32_t>(tasks.size());
    std::vector<Played> played(tasks.size());
    std::vector<std::pair<pid_t, std::int32_t>> running;
    std::int32_t next = 1, done = 0;
    auto reap = [&] {
        int status = 0;
        const pid_t child = ::wait(&status);
        if (child < 0) return false;
        for (std::size_t i = 0; i < running.size(); ++i) {
            if (running[i].first != child) continue;
            const std::int32_t index = running[i].second;
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            Played& p = played[static_cast<std::size_t>(index - 1)];
            const fs::path base = folder / ("task-" + std::to_string(index));
            p.result = runFromText(readFile(base.string() + ".result"));
            p.error = readFile(base.string() + ".error");
            p.recording = readFile(base.string() + ".scn");
            std::error_code ec;
            for (const char* kind : {".result", ".error", ".scn"}) fs::remove(base.string() + kind, ec);
            if (!p.result && p.error.empty())
                p.error = "run " + std::to_string(index) + " ended with status " + std::to_string(status);
            ++done;
            if (p.result) progress.runDone(*p.result, done, total);
            break;
        }
        return true;
    };
    while (next <= total || !running.empty()) {
        while (next <= total && static_cast<std::int32_t>(running.size()) < options.jobs) {
            std::cout.flush();
            std::cerr.flush();
            const pid_t child = ::fork();
            if (child == 0) {
                const Task& t = tasks[static_cast<std::size_t>(next - 1)];
                Played p = playOne(options, variants[t.variant].tuning, t.index, folder, nullptr);
                const fs::path base = folder / ("task-" + std::to_string(next));
                if (p.result) writeFile(base.string() + ".result", runToText(*p.result));
                if (!p.error.empty()) writeFile(base.string() + ".error", p.error);
                if (!p.recording.empty()) writeFile(base.string() + ".scn", p.recording);
                std::exit(0);
            }
            if (child < 0) {
                played[static_cast<std::size_t>(next - 1)].error = "cannot start a process for run " + std::to_string(next);
            } else {
                running.emplace_back(child, next);
            }
            ++next;
        }
        if (!running.empty() && !reap()) break;
    }
    return played;
}

// The given profile as it stands, into `to`: the file with its write-ahead log, which holds
// what a game that was killed had committed last. With `lock` the file is locked meanwhile, as
// a game locks it, so that a campaign playing it cannot be caught half-way through a save.
bool copyProfile(const fs::path& from, const fs::path& to, bool lock, std::string& error) {
    platform::sqlite::FileDescriptor file(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) {
        error = "cannot open the profile " + runner::quoted(from.string());
        return false;
    }
    std::string why;
    switch (lock ? platform::sqlite::lockExclusively(file, why) : platform::sqlite::LockOutcome::Locked) {
        case platform::sqlite::LockOutcome::Locked: break;
        case platform::sqlite::LockOutcome::HeldElsewhere:
            error = "the profile " + runner::quoted(from.string()) + " is open in another campaign";
            return false;
        case platform::sqlite::LockOutcome::Failed:
            error = "cannot lock the profile " + runner::quoted(from.string()) + ": " + why;
            return false;
    }
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    for (const char* side : {"-wal", "-journal"}) {
        const fs::path beside = from.string() + side;
        if (!ec && fs::exists(beside))
            fs::copy_file(beside, to.string() + side, fs::copy_options::overwrite_existing, ec);
    }
    if (ec) error = "cannot copy the profile " + runner::quoted(from.string()) + ": " + ec.message();
    return !ec;
}

}  // namespace

bool parseMissions(const std::string& text, AutoplayOptions& options) {
    std::int32_t a = 0, b = 0;
    char dash = 0, extra = 0;
    std::istringstream in(text);
    if (!(in >> a)) return false;
    if (in >> dash) {
        if (dash != '-' || !(in >> b) || (in >> extra)) return false;
    } else {
        b = a;
    }
    if (a < 1 || b > 30 || a > b) return false;
    options.firstMission = a;
    options.lastMission = b;
    return true;
}

namespace {

// The folder a shard keeps its runs in, inside its --report folder, for --merge to gather.
constexpr const char* kShardFolder = "shard";

// What must agree between the shards of one set of runs: the options and the tunings.
std::string shardMeta(const AutoplayOptions& o, const std::vector<Variant>& variants) {
    std::string text = "strategy=" + o.strategy + "\nmissions=" + std::to_string(o.firstMission) + "-" +
                       std::to_string(o.lastMission) + "\nseed=" + std::to_string(o.seed) + "\nruns=" +
                       std::to_string(o.runs) + "\nno_videos=" + (o.noVideos ? "1" : "0") + "\ndays=" +
                       (o.days ? std::to_string(*o.days) : "") + "\nprofile=" + (o.profilePath ? "1" : "0") +
                       "\nplayer=" + o.player + "\nmissions_per_day=" +
                       (o.missionsPerDay ? std::to_string(*o.missionsPerDay) : "") +
                       "\nsessions_per_day=" + std::to_string(o.sessionsPerDay) + "\nshards=" + std::to_string(o.shards) + "\n";
    for (const Variant& v : variants) text += "variant=" + v.label + "\n";
    return text;
}

std::vector<Task> tasksOf(const AutoplayOptions& options, std::size_t variants) {
    std::vector<Task> tasks;
    for (std::size_t v = 0; v < variants; ++v)
        for (std::int32_t i = 1; i <= options.runs; ++i) tasks.push_back({v, i});
    return tasks;
}

bool writeReport(const fs::path& folder, const std::vector<RunResult>& runs, const std::vector<RunResult>& compared,
                 const AutoplayOptions& options, const std::vector<Variant>& variants, std::string& why) {
    return writeFile(folder / "missions.csv", MissionsCsv::write(runs), &why) &&
           writeFile(folder / "summary.csv", summaryCsv(runs), &why) &&
           writeFile(folder / "attempts.csv", attemptsCsv(runs), &why) &&
           writeFile(folder / "report.html", reportHtml(compared, options, variants), &why);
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

// One report from the shards' folders: their runs in the order one machine plays them.
int mergeShards(const AutoplayOptions& options, const std::vector<Variant>& variants, std::ostream& out,
                std::ostream& err) {
    if (!options.reportFolder) {
        err << "campaign: --merge needs --report OUT\n";
        return 2;
    }
    std::string meta;
    std::map<std::int32_t, RunResult> byTask;
    std::vector<RunResult> compared;
    for (const fs::path& dir : options.mergeFolders) {
        const fs::path shard = dir / kShardFolder;
        if (!fs::is_directory(shard)) {
            err << "campaign: " << runner::quoted(dir.string()) << " holds no shard (no " << kShardFolder << " folder)\n";
            return 2;
        }
        const std::string m = readFile(shard / "meta.txt");
        if (meta.empty()) meta = m;
        if (m != meta) {
            err << "campaign: the shard in " << runner::quoted(dir.string()) << " was played with other options\n";
            return 2;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(shard)) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            const std::string name = file.filename().string();
            std::optional<RunResult> run;
            if (name.rfind("task-", 0) == 0 || name.rfind("compared-", 0) == 0) run = runFromText(readFile(file));
            if (name.rfind("task-", 0) == 0) {
                if (!run) {
                    err << "campaign: cannot read " << runner::quoted(file.string()) << '\n';
                    return 2;
                }
                byTask[std::stoi(name.substr(5))] = *run;
            } else if (name.rfind("compared-", 0) == 0 && run) {
                compared.push_back(*run);
            }
        }
    }
    AutoplayOptions o = options;
    for (std::istringstream in(meta); std::getline(in, meta);) {
        const std::size_t eq = meta.find('=');
        const std::string key = meta.substr(0, eq), value = meta.substr(eq + 1);
        if (key == "strategy") o.strategy = value;
        else if (key == "missions") parseMissions(value, o);
        else if (key == "seed") o.seed = std::stoull(value);
        else if (key == "runs") o.runs = std::stoi(value);
        else if (key == "no_videos") o.noVideos = value == "1";
        else if (key == "days" && !value.empty()) o.days = std::stoi(value);
        else if (key == "profile" && value == "1") o.profilePath = "given";
    }
    const std::size_t total = static_cast<std::size_t>(o.runs) * variants.size();
    if (byTask.size() != total) {
        err << "campaign: the shards hold " << byTask.size() << " of the " << total << " runs\n";
        return 2;
    }
    std::vector<RunResult> runs;
    for (const auto& [task, run] : byTask) runs.push_back(run);
    std::vector<RunResult> all = runs;
    std::sort(compared.begin(), compared.end(), [](const RunResult& a, const RunResult& b) {
        const auto& n = Strategy::names();
        return std::find(n.begin(), n.end(), a.strategy) < std::find(n.begin(), n.end(), b.strategy);
    });
    all.insert(all.end(), compared.begin(), compared.end());
    std::error_code ec;
    fs::create_directories(*options.reportFolder, ec);
    if (std::string why; !writeReport(*options.reportFolder, runs, all, o, variants, why)) {
        err << "campaign: cannot write the report in " << runner::quoted(options.reportFolder->string()) << ": " << why
            << '\n';
        return 2;
    }
    out << "autoplay: merged " << runs.size() << " runs from " << options.mergeFolders.size() << " shards\n";
    return 0;
}

}  // namespace

int runAutoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& err) {
    if (options.printTuning) {
        out << tuning::Tuning::defaults().json();
        return 0;
    }
    if (!Strategy::named(options.strategy, true)) {
        err << "campaign: no strategy named " << runner::quoted(options.strategy) << " (none, cheapest, best-weapon or balanced)\n";
        return 2;
    }
    const Variants variants = variantsOf(options);
    if (!variants.error.empty()) {
        err << "campaign: " << variants.error << '\n';
        return 2;
    }
    if (!variants.list.front().tuning.player(options.player)) {
        std::string names;
        for (const std::string& n : variants.list.front().tuning.playerNames()) names += (names.empty() ? "" : ", ") + n;
        err << "campaign: no player named " << runner::quoted(options.player) << " (" << names << ")\n";
        return 2;
    }
    if (options.shards < 1 || options.shard < 1 || options.shard > options.shards) {
        err << "campaign: --shard takes I/N with 1 <= I <= N\n";
        return 2;
    }
    // The runs take the seeds from --seed upward; past the top they would wrap round to seeds
    // already played.
    if (options.runs > 1 && options.seed > UINT64_MAX - static_cast<std::uint64_t>(options.runs - 1)) {
        err << "campaign: --runs " << options.runs << " from --seed " << options.seed
            << " would take seeds past 18446744073709551615\n";
        return 2;
    }
    if (!options.mergeFolders.empty()) return mergeShards(options, variants.list, out, err);
    if (options.profilePath && !fs::is_regular_file(*options.profilePath)) {
        err << "campaign: no profile file " << runner::quoted(options.profilePath->string()) << '\n';
        return 2;
    }
    const bool sharded = options.shards > 1;
    if (sharded && !options.reportFolder) {
        err << "campaign: --shard needs --report DIR, where the shard keeps its runs for --merge\n";
        return 2;
    }
    if (options.reportFolder) {
        std::error_code ec;
        fs::create_directories(*options.reportFolder / (sharded ? kShardFolder : ""), ec);
        if (!fs::is_directory(*options.reportFolder)) {
            err << "campaign: cannot make the report folder " << runner::quoted(options.reportFolder->string()) << '\n';
            return 2;
        }
        if (const std::string problem = reportFolderProblem(*options.reportFolder); !problem.empty()) {
            err << "campaign: cannot write the report in " << runner::quoted(options.reportFolder->string()) << ": "
                << problem << '\n';
            return 2;
        }
    }
    if (options.recordPath && !std::ofstream(*options.recordPath, std::ios::binary | std::ios::trunc)) {
        err << "campaign: cannot write the recording to " << runner::quoted(options.recordPath->string()) << '\n';
        return 2;
    }
    std::string error;
    std::unique_ptr<app::TemporaryFolder> folder = app::TemporaryFolder::create(error);
    if (!folder) {
        err << "campaign: " << error << '\n';
        return 2;
    }
    // The runs start from one copy taken now, each from its own copy of it: the runs of -j
    // neither wait for one another's lock nor see the profile change under them.
    AutoplayOptions runOptions = options;
    if (options.profilePath) {
        runOptions.profilePath = folder->path() / "given.db";
        if (!copyProfile(*options.profilePath, *runOptions.profilePath, true, error)) {
            err << "campaign: " << error << '\n';
            return 2;
        }
    }
    const Progress::Mode mode = options.quiet               ? Progress::Mode::Quiet
                                : isatty(STDOUT_FILENO) == 1 ? Progress::Mode::Bar
                                                             : Progress::Mode::Lines;
    Progress progress(out, mode, options.firstMission, options.lastMission);

    // A shard plays every shards-th run of the whole set, so that the shards share the slow
    // late missions and the stuck runs alike.
    const std::vector<Task> everyTask = tasksOf(options, variants.list.size());
    std::vector<Task> tasks;
    std::vector<std::size_t> taskNumbers;
    for (std::size_t t = 0; t < everyTask.size(); ++t)
        if (static_cast<std::int32_t>(t % static_cast<std::size_t>(options.shards)) == options.shard - 1) {
            tasks.push_back(everyTask[t]);
            taskNumbers.push_back(t + 1);
        }
    const std::int32_t total = static_cast<std::int32_t>(tasks.size());
    std::vector<Played> played;
    if (options.jobs <= 1) {
        for (std::int32_t i = 1; i <= total; ++i) {
            const Task& t = tasks[static_cast<std::size_t>(i - 1)];
            played.push_back(playOne(runOptions, variants.list[t.variant].tuning, t.index, folder->path(),
                                     total == 1 ? &progress : nullptr));
            if (total > 1 && played.back().result) progress.runDone(*played.back().result, i, total);
        }
    } else {
        played = playInProcesses(runOptions, variants.list, tasks, folder->path(), progress);
    }
    progress.finish();

    int status = 0;
    std::vector<RunResult> runs;
    for (const Played& p : played) {
        if (!p.error.empty()) {
            err << "campaign: " << p.error << '\n';
            status = 2;
        }
        if (p.result) runs.push_back(*p.result);
    }
    if (options.recordPath && !played.empty() && !writeInPlace(*options.recordPath, played.front().recording)) {
        err << "campaign: cannot write the recording to " << runner::quoted(options.recordPath->string()) << '\n';
        status = 2;
    }
    if (options.reportFolder) {
        // The strategies chart compares all four: those not asked for play once, on the first seed.
        std::vector<RunResult> compared = runs, others;
        if (options.shard == 1)
            for (const std::string& name : Strategy::names()) {
                if (name == options.strategy) continue;
                AutoplayOptions other = runOptions;
                other.strategy = name;
                other.recordPath.reset();
                Played p = playOne(other, variants.list.front().tuning, 1, folder->path(), nullptr, true);
                if (!p.result) continue;
                p.result->run = 0;
                compared.push_back(*p.result);
                others.push_back(*p.result);
            }
        bool written = true;
        std::string why;
        if (sharded) {
            const fs::path shard = *options.reportFolder / kShardFolder;
            written = writeFile(shard / "meta.txt", shardMeta(options, variants.list), &why);
            for (std::size_t i = 0; i < played.size(); ++i)
                if (played[i].result) {
                    char name[32];
                    std::snprintf(name, sizeof name, "task-%06zu.txt", taskNumbers[i]);
                    written = written && writeFile(shard / name, runToText(*played[i].result), &why);
                }
            for (const RunResult& r : others)
                written = written && writeFile(shard / ("compared-" + r.strategy + ".txt"), runToText(r), &why);
        } else {
            written = writeReport(*options.reportFolder, runs, compared, options, variants.list, why);
        }
        if (!written) {
            err << "campaign: cannot write the report in " << runner::quoted(options.reportFolder->string()) << ": "
                << why << '\n';
            status = 2;
        }
    }
    std::int32_t finished = 0;
    for (const RunResult& r : runs) {
        if (r.finished) {
            ++finished;
            continue;
        }
        out << "run " << r.run << " (seed " << r.seed << ") got stuck at mission " << r.stuckMission << ": " << r.stuck << '\n';
        if (status == 0) status = 1;
    }
    out << "autoplay: " << finished << " of " << runs.size() << (runs.size() == 1 ? " run" : " runs") << " finished missions "
        << options.firstMission << "-" << options.lastMission << " with the " << options.strategy << " strategy";
    if (!runs.empty()) {
        std::vector<std::int32_t> days;
        std::int64_t videos = 0;
        for (const RunResult& r : runs) {
            days.push_back(r.days);
            videos += r.videos;
        }
        std::sort(days.begin(), days.end());
        out << "; days " << days.front() << "-" << days.back() << ", median " << days[days.size() / 2] << "; videos "
            << videos;
    }
    out << '\n';
    return status;
}

}  // namespace autoplay
