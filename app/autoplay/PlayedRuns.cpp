#include "app/autoplay/PlayedRuns.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "app/common/ChildProcess.h"
#include "app/common/ProfileFiles.h"
#include "platform/store/SqliteProfileFiles.h"
#include "tools/autoplay/CampaignPlayer.h"
#include "tools/autoplay/MissionsCsv.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// A child's run back to its parent: the result, the error and the recording, each its length
// on a line and its bytes.
std::string framed(const Played& p) {
    std::string text;
    for (const std::string& part : {p.result ? autoplay::runToText(*p.result) : std::string(), p.error, p.recording})
        text += std::to_string(part.size()) + "\n" + part;
    return text;
}

bool unframed(const std::string& text, Played& p) {
    std::string parts[3];
    std::size_t at = 0;
    for (std::string& part : parts) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos) return false;
        const std::string length = text.substr(at, end - at);
        if (length.empty() || length.size() > 12 || length.find_first_not_of("0123456789") != std::string::npos) return false;
        const std::size_t size = std::stoul(length);
        if (end + 1 + size > text.size()) return false;
        part = text.substr(end + 1, size);
        at = end + 1 + size;
    }
    if (!parts[0].empty()) p.result = autoplay::runFromText(parts[0]);
    p.error = parts[1];
    p.recording = parts[2];
    return true;
}

}  // namespace

Played playOne(const autoplay::AutoplayOptions& options, const tuning::Tuning& tuning, std::int32_t index,
               const fs::path& folder, autoplay::Progress* progress, bool inMemory) {
    Played played;
    const fs::path profile = folder / (options.strategy + "-" + tuning.hash() + "-run-" + std::to_string(index) + ".db");
    if (options.profilePath && !inMemory &&
        !platform::sqlite::copyProfile(*options.profilePath, profile, false, played.error))
        return played;
    OpenedProfile opened = inMemory && !options.profilePath ? openMemoryProfile() : openProfileAt(profile);
    if (!opened.store) {
        played.error = opened.error;
        return played;
    }
    const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(index - 1);
    try {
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
    if (!inMemory || options.profilePath) platform::sqlite::removeProfile(profile);
    return played;
}

std::vector<Played> playInProcesses(const autoplay::AutoplayOptions& options, const std::vector<std::string>& arguments,
                                    const std::vector<std::size_t>& taskNumbers, const fs::path& folder,
                                    autoplay::Progress& progress) {
    struct Running {
        std::unique_ptr<ChildProcess> child;
        std::size_t slot;
        std::string received;
    };
    const std::int32_t total = static_cast<std::int32_t>(taskNumbers.size());
    std::vector<Played> played(taskNumbers.size());
    std::vector<Running> running;
    std::size_t next = 0;
    std::int32_t done = 0;
    while (next < taskNumbers.size() || !running.empty()) {
        while (next < taskNumbers.size() && static_cast<std::int32_t>(running.size()) < options.jobs) {
            std::vector<std::string> args = arguments;
            args.insert(args.end(), {"--worker-task", std::to_string(taskNumbers[next]), "--worker-folder", folder.string()});
            if (options.profilePath) args.insert(args.end(), {"--worker-profile", options.profilePath->string()});
            std::string error;
            if (std::unique_ptr<ChildProcess> child = ChildProcess::start(args, error))
                running.push_back({std::move(child), next, {}});
            else
                played[next].error = "cannot start a process for run " + std::to_string(next + 1) + ": " + error;
            ++next;
        }
        if (running.empty()) continue;
        std::vector<pollfd> fds;
        for (const Running& r : running) fds.push_back({r.child->channel(), POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
        for (std::size_t k = fds.size(); k-- > 0;) {
            if (fds[k].revents == 0) continue;
            Running& r = running[k];
            if (r.child->receive(r.received) != ChildProcess::Received::Ended) continue;
            const int status = r.child->wait();
            Played& p = played[r.slot];
            if (!unframed(r.received, p) || (!p.result && p.error.empty()))
                p.error = "run " + std::to_string(r.slot + 1) + " " + endedHow(status);
            ++done;
            if (p.result) progress.runDone(*p.result, done, total);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    return played;
}

int playAsWorker(autoplay::AutoplayOptions options, const std::vector<autoplay::Variant>& variants,
                 const WorkerTask& worker) {
    const std::vector<autoplay::Task> tasks = autoplay::tasksOf(options, variants.size());
    if (!worker.folder || *worker.task < 1 || *worker.task > tasks.size()) return 2;
    options.profilePath = worker.profile;
    const autoplay::Task& t = tasks[*worker.task - 1];
    const std::string text = framed(playOne(options, variants[t.variant].tuning, t.index, *worker.folder, nullptr));
    for (std::size_t at = 0; at < text.size();) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return 2;
        at += static_cast<std::size_t>(n);
    }
    return 0;
}

}  // namespace app
