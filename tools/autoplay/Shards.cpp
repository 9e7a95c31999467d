#include "tools/autoplay/Shards.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/autoplay/MissionsCsv.h"
#include "tools/autoplay/ReportHtml.h"
#include "tools/autoplay/Strategy.h"
#include "tools/inspect/ValueText.h"

namespace autoplay {

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What must agree between the shards of one set of runs, and what a merge plays them as: the
// options and the tunings.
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

// The options a shard's meta names, over the merge's own.
AutoplayOptions playedAs(const std::string& meta, AutoplayOptions o) {
    std::string line;
    for (std::istringstream in(meta); std::getline(in, line);) {
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "strategy") o.strategy = value;
        else if (key == "missions") parseMissions(value, o);
        else if (key == "seed") o.seed = std::stoull(value);
        else if (key == "runs") o.runs = std::stoi(value);
        else if (key == "no_videos") o.noVideos = value == "1";
        else if (key == "days" && !value.empty()) o.days = std::stoi(value);
        else if (key == "profile" && value == "1") o.profilePath = "given";
        else if (key == "player") o.player = value;
        else if (key == "missions_per_day" && !value.empty()) o.missionsPerDay = std::stoi(value);
        else if (key == "sessions_per_day") o.sessionsPerDay = std::stoi(value);
    }
    return o;
}

}  // namespace

std::vector<Task> tasksOf(const AutoplayOptions& options, std::size_t variants) {
    std::vector<Task> tasks;
    for (std::size_t v = 0; v < variants; ++v)
        for (std::int32_t i = 1; i <= options.runs; ++i) tasks.push_back({v, i});
    return tasks;
}

std::vector<std::size_t> shardTaskNumbers(const AutoplayOptions& options, std::size_t tasks) {
    std::vector<std::size_t> numbers;
    for (std::size_t t = 0; t < tasks; ++t)
        if (static_cast<std::int32_t>(t % static_cast<std::size_t>(options.shards)) == options.shard - 1)
            numbers.push_back(t + 1);
    return numbers;
}

ReportFiles reportFiles(const std::vector<RunResult>& runs, const std::vector<RunResult>& compared,
                        const AutoplayOptions& options, const std::vector<Variant>& variants) {
    return {{"runs.csv", runsCsv(runs)},
            {"missions.csv", MissionsCsv::write(runs)},
            {"summary.csv", summaryCsv(runs)},
            {"attempts.csv", attemptsCsv(runs)},
            {"report.html", reportHtml(compared, options, variants)}};
}

ReportFiles shardFiles(const AutoplayOptions& options, const std::vector<Variant>& variants,
                       const std::vector<std::pair<std::size_t, RunResult>>& runsByTask,
                       const std::vector<RunResult>& otherStrategies) {
    ReportFiles files = {{"meta.txt", shardMeta(options, variants)}};
    for (const auto& [task, run] : runsByTask) {
        char name[32];
        std::snprintf(name, sizeof name, "task-%06zu.txt", task);
        files.emplace_back(name, runToText(run));
    }
    for (const RunResult& r : otherStrategies) files.emplace_back("compared-" + r.strategy + ".txt", runToText(r));
    return files;
}

MergedShards mergeShards(const AutoplayOptions& options, const std::vector<Variant>& variants) {
    MergedShards merged;
    std::string meta;
    std::map<std::int32_t, RunResult> byTask;
    for (const fs::path& dir : options.mergeFolders) {
        const fs::path shard = dir / kShardFolder;
        if (!fs::is_directory(shard)) {
            merged.error = runner::quoted(dir.string()) + " holds no shard (no " + kShardFolder + " folder)";
            return merged;
        }
        const std::string m = readFile(shard / "meta.txt");
        if (meta.empty()) meta = m;
        if (m != meta) {
            merged.error = "the shard in " + runner::quoted(dir.string()) + " was played with other options";
            return merged;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(shard)) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            const std::string name = file.filename().string();
            const bool task = name.rfind("task-", 0) == 0, compared = name.rfind("compared-", 0) == 0;
            if (!task && !compared) continue;
            std::optional<RunResult> run = runFromText(readFile(file));
            if (task && !run) {
                merged.error = "cannot read " + runner::quoted(file.string());
                return merged;
            }
            if (task) byTask[std::stoi(name.substr(5))] = *run;
            else if (run) merged.compared.push_back(*run);
        }
    }
    merged.options = playedAs(meta, options);
    const std::size_t total = static_cast<std::size_t>(merged.options.runs) * variants.size();
    if (byTask.size() != total) {
        merged.error = "the shards hold " + std::to_string(byTask.size()) + " of the " + std::to_string(total) + " runs";
        return merged;
    }
    for (const auto& [task, run] : byTask) merged.runs.push_back(run);
    std::sort(merged.compared.begin(), merged.compared.end(), [](const RunResult& a, const RunResult& b) {
        const auto& n = Strategy::names();
        return std::find(n.begin(), n.end(), a.strategy) < std::find(n.begin(), n.end(), b.strategy);
    });
    merged.compared.insert(merged.compared.begin(), merged.runs.begin(), merged.runs.end());
    return merged;
}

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

}  // namespace autoplay
