#include "app/autoplay/AutoplayCommand.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "tools/autoplay/CampaignPlayer.h"
#include "tools/autoplay/MissionsCsv.h"
#include "tools/autoplay/Progress.h"
#include "tools/autoplay/ReportHtml.h"
#include "app/runner/ProfileOpener.h"
#include "app/runner/TemporaryFolder.h"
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

bool writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

// One run on a profile file of its own in `folder`: a new one, or a copy of --profile; or, for a
// run that only the report's comparison needs and that starts new, on a profile in memory.
Played playOne(const AutoplayOptions& options, std::int32_t index, const fs::path& folder, Progress* progress,
               bool inMemory = false) {
    Played played;
    const fs::path profile = folder / (options.strategy + "-run-" + std::to_string(index) + ".db");
    std::error_code ec;
    if (options.profilePath && !inMemory && !copyProfile(*options.profilePath, profile, false, played.error))
        return played;
    runner::OpenedProfile opened =
        inMemory && !options.profilePath ? runner::openMemoryProfile() : runner::openProfileAt(profile);
    if (!opened.store) {
        played.error = opened.error;
        return played;
    }
    const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(index - 1);
    try {
        CampaignPlayer player(options, seed, std::move(opened.store));
        RunProgress hooks;
        if (progress) {
            hooks.attempt = [&](std::int32_t m, std::int32_t a, std::int32_t d) { progress->attempt(index, m, a, d); };
            hooks.missionDone = [&](const MissionRow& row) { progress->missionDone(index, row); };
        }
        RunResult result = player.play(hooks);
        result.run = index;
        result.seed = seed;
        if (options.recordPath && index == 1) played.recording = player.recording();
        played.result = std::move(result);
    } catch (const std::exception& e) {
        played.error = std::string("run ") + std::to_string(index) + " (seed " + std::to_string(seed) + "): " + e.what();
    }
    return played;
}

// The runs of -j: each in a process of its own, at most `jobs` at once, handing its run back
// through a file; the runs come back in their own order whatever order they end in.
std::vector<Played> playInProcesses(const AutoplayOptions& options, const fs::path& folder, Progress& progress) {
    std::vector<Played> played(static_cast<std::size_t>(options.runs));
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
            const fs::path base = folder / ("run-" + std::to_string(index));
            p.result = runFromText(readFile(base.string() + ".result"));
            p.error = readFile(base.string() + ".error");
            p.recording = readFile(base.string() + ".scn");
            if (!p.result && p.error.empty())
                p.error = "run " + std::to_string(index) + " ended with status " + std::to_string(status);
            ++done;
            if (p.result) progress.runDone(*p.result, done, options.runs);
            break;
        }
        return true;
    };
    while (next <= options.runs || !running.empty()) {
        while (next <= options.runs && static_cast<std::int32_t>(running.size()) < options.jobs) {
            std::cout.flush();
            std::cerr.flush();
            const pid_t child = ::fork();
            if (child == 0) {
                Played p = playOne(options, next, folder, nullptr);
                const fs::path base = folder / ("run-" + std::to_string(next));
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

int runAutoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& err) {
    if (!Strategy::named(options.strategy, true)) {
        err << "campaign: no strategy named " << runner::quoted(options.strategy) << " (none, cheapest, best-weapon or balanced)\n";
        return 2;
    }
    if (options.profilePath && !fs::is_regular_file(*options.profilePath)) {
        err << "campaign: no profile file " << runner::quoted(options.profilePath->string()) << '\n';
        return 2;
    }
    if (options.reportFolder) {
        std::error_code ec;
        fs::create_directories(*options.reportFolder, ec);
        if (!fs::is_directory(*options.reportFolder)) {
            err << "campaign: cannot make the report folder " << runner::quoted(options.reportFolder->string()) << '\n';
            return 2;
        }
    }
    if (options.recordPath && !std::ofstream(*options.recordPath, std::ios::binary | std::ios::trunc)) {
        err << "campaign: cannot write the recording to " << runner::quoted(options.recordPath->string()) << '\n';
        return 2;
    }
    std::string error;
    std::unique_ptr<runner::TemporaryFolder> folder = runner::TemporaryFolder::create(error);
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

    std::vector<Played> played;
    if (options.jobs <= 1) {
        for (std::int32_t i = 1; i <= options.runs; ++i) {
            played.push_back(playOne(runOptions, i, folder->path(), options.runs == 1 ? &progress : nullptr));
            if (options.runs > 1 && played.back().result) progress.runDone(*played.back().result, i, options.runs);
        }
    } else {
        played = playInProcesses(runOptions, folder->path(), progress);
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
    if (options.recordPath && !played.empty() && !writeFile(*options.recordPath, played.front().recording)) {
        err << "campaign: cannot write the recording to " << runner::quoted(options.recordPath->string()) << '\n';
        status = 2;
    }
    if (options.reportFolder) {
        // The strategies chart compares all four: those not asked for play once, on the first seed.
        std::vector<RunResult> compared = runs;
        for (const std::string& name : Strategy::names()) {
            if (name == options.strategy) continue;
            AutoplayOptions other = runOptions;
            other.strategy = name;
            other.recordPath.reset();
            Played p = playOne(other, 1, folder->path(), nullptr, true);
            if (!p.result) continue;
            p.result->run = 0;
            compared.push_back(*p.result);
        }
        const bool csv = writeFile(*options.reportFolder / "missions.csv", MissionsCsv::write(runs)) &&
                         writeFile(*options.reportFolder / "summary.csv", summaryCsv(runs));
        const bool html = writeFile(*options.reportFolder / "report.html", reportHtml(compared, options));
        if (!csv || !html) {
            err << "campaign: cannot write the report in " << runner::quoted(options.reportFolder->string()) << '\n';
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
    out << "autoplay: " << finished << " of " << options.runs << (options.runs == 1 ? " run" : " runs") << " finished missions "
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
