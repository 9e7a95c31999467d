/*
 * Splits a set of runs into shards, writes each shard as text files, and gathers the shards back
 * into one checked set. Everything rests on task numbers: tasksOf lays the variants' runs out in
 * one fixed order, shardTaskNumbers deals them out, shardFiles puts the number in the file name,
 * and mergeShards rebuilds the same list to know which run each number must be. The options travel
 * in meta.txt, so shardMeta and playedAs are two halves of one format and have to change together.
 * A merge stops at the first disagreement and reports it in its error field.
 */
#include "tools/autoplay/Shards.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <set>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/autoplay/MissionsCsv.h"
#include "tools/autoplay/ReportHtml.h"
#include "tools/autoplay/Strategy.h"
#include "tools/inspect/ValueText.h"
#include "tools/tuning/Tuning.h"

namespace autoplay {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, so a caller cannot tell it from an empty
// file. Binary mode keeps the bytes as written, since metas are compared whole.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What must agree between the shards of one set of runs, and what a merge plays them as: the
// options, and each variant's label and hash (its values in a file of their own).
std::string shardMeta(const AutoplayOptions& o, const std::vector<Variant>& variants) {
    // An unset option is written with nothing after the "=", which playedAs reads back as unset.
    // The shard's own number is left out: it differs between shards, while mergeShards wants the
    // whole text to be equal.
    std::string text = "strategy=" + o.strategy + "\nmissions=" + std::to_string(o.firstMission) + "-" +
                       std::to_string(o.lastMission) + "\nseed=" + std::to_string(o.seed) + "\nruns=" +
                       std::to_string(o.runs) + "\nno_videos=" + (o.noVideos ? "1" : "0") + "\ndays=" +
                       (o.days ? std::to_string(*o.days) : "") + "\nprofile=" + (o.profilePath ? "1" : "0") +
                       "\nplayer=" + o.player + "\nmissions_per_day=" +
                       (o.missionsPerDay ? std::to_string(*o.missionsPerDay) : "") +
                       "\nsessions_per_day=" + std::to_string(o.sessionsPerDay) + "\nshards=" + std::to_string(o.shards) +
                       "\nsweep=" + o.sweep.value_or("") + "\n";
    // playedAs pairs labels with hashes by position, so each variant must write both lines, in the
    // variants' order.
    for (const Variant& v : variants) text += "variant=" + v.label + "\nvariant_hash=" + v.tuning.hash() + "\n";
    return text;
}

// Variants count from 0 in the code and from 1 on disk: variant 0 is in variant-1.json.
std::string variantFile(std::size_t v) { return "variant-" + std::to_string(v + 1) + ".json"; }

// A whole number of a meta line, within its range; nothing for any other text.
template <class T>
std::optional<T> wholeNumber(const std::string& text, T low, T high) {
    // strtoull would also take blanks and a sign, turning "-1" into the largest value, so only
    // digits get through. Twenty of them are enough for the largest 64-bit seed.
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    // strtoull sets errno on overflow but does not clear it, so an old ERANGE would reject a good
    // number. The check matters for seeds: 18446744073709551616 has 20 digits and comes back as
    // the largest value, which the range test alone would let pass.
    errno = 0;
    const unsigned long long n = std::strtoull(text.c_str(), nullptr, 10);
    if (errno == ERANGE || n < static_cast<unsigned long long>(low) || n > static_cast<unsigned long long>(high))
        return std::nullopt;
    return static_cast<T>(n);
}

// The options and variants a shard's meta names, over the merge's own options; the error names
// the first line that does not read.
struct PlayedAs {
    // Fit for use only while error is empty: a line that fails may already have stored a fallback
    // value here.
    AutoplayOptions options;
    std::vector<std::string> labels, hashes;
    std::string error;
};
// Reads what shardMeta wrote, line by line, and stops at the first line that is unknown, repeated
// or out of range. Whether the hashes fit the tunings is left to mergeShards, which has the files.
PlayedAs playedAs(const std::string& meta, const AutoplayOptions& merging) {
    PlayedAs p{merging, {}, {}, {}};
    AutoplayOptions& o = p.options;
    // An empty value below leaves its option untouched, so these start unset; otherwise the
    // merge's own days or sweep would pass for the shards'.
    o.days.reset();
    o.missionsPerDay.reset();
    o.sweep.reset();
    o.profilePath.reset();
    std::set<std::string> seen;
    std::string line;
    for (std::istringstream in(meta); std::getline(in, line);) {
        const std::size_t eq = line.find('=');
        // Only the first "=" splits the line, so a label may hold more of them: "variant=a=b"
        // gives the label "a=b". A line with none leaves ok false and is refused.
        const std::string key = line.substr(0, eq), value = eq == std::string::npos ? "" : line.substr(eq + 1);
        bool ok = eq != std::string::npos;
        if (!ok) {
        } else if (key == "strategy") ok = Strategy::named(value, true) != nullptr, o.strategy = value;
        else if (key == "missions") ok = parseMissions(value, o);
        else if (key == "seed") ok = wholeNumber<std::uint64_t>(value, 0, UINT64_MAX).has_value(), o.seed = wholeNumber<std::uint64_t>(value, 0, UINT64_MAX).value_or(0);
        else if (key == "runs") ok = wholeNumber<std::int32_t>(value, 1, 1000000).has_value(), o.runs = wholeNumber<std::int32_t>(value, 1, 1000000).value_or(0);
        else if (key == "no_videos") ok = value == "0" || value == "1", o.noVideos = value == "1";
        else if (key == "days") {
            if (!value.empty()) ok = wholeNumber<std::int32_t>(value, 1, 100000).has_value(), o.days = wholeNumber<std::int32_t>(value, 1, 100000);
        } else if (key == "profile") {
            ok = value == "0" || value == "1";
            // The meta tells only whether a profile was used, not which, so this text just marks
            // the option as set and is no path to open.
            if (value == "1") o.profilePath = "given";
        } else if (key == "player") ok = !value.empty(), o.player = value;
        else if (key == "missions_per_day") {
            if (!value.empty())
                ok = wholeNumber<std::int32_t>(value, 1, 30).has_value(), o.missionsPerDay = wholeNumber<std::int32_t>(value, 1, 30);
        } else if (key == "sessions_per_day") ok = wholeNumber<std::int32_t>(value, 1, 1000).has_value(), o.sessionsPerDay = wholeNumber<std::int32_t>(value, 1, 1000).value_or(1);
        else if (key == "shards") ok = wholeNumber<std::int32_t>(value, 1, 1000000).has_value(), o.shards = wholeNumber<std::int32_t>(value, 1, 1000000).value_or(1);
        else if (key == "sweep") {
            if (!value.empty()) o.sweep = value;
        } else if (key == "variant") p.labels.push_back(value);
        else if (key == "variant_hash") ok = value.size() == 16, p.hashes.push_back(value);
        else ok = false;
        // A second line for the same option is refused rather than letting the last one win. The
        // variant lines are exempt, as they repeat once per variant.
        if (key != "variant" && key != "variant_hash") ok = ok && seen.insert(key).second;
        if (!ok) {
            p.error = "the line \"" + line.substr(0, 80) + "\" does not read";
            return p;
        }
    }
    // The loop judges only the lines that are there, so a meta cut short is caught here.
    for (const char* required : {"strategy", "missions", "seed", "runs", "player", "shards"})
        if (!seen.count(required)) {
            p.error = std::string("it names no ") + required;
            return p;
        }
    if (p.labels.empty() || p.labels.size() != p.hashes.size()) p.error = "its variants do not read";
    // The merged set counts as one whole, whatever number of shards the meta named; with 1 of 1,
    // shardTaskNumbers would give every task.
    o.shard = 1;
    o.shards = 1;
    return p;
}

// "task-000012.txt" into 12; nothing for any other name, "task-000012.txt.partial" too.
std::optional<std::size_t> taskNumberOf(const std::string& name) {
    // "task-", six digits and ".txt" make 15 characters, so the substr calls stay inside the name.
    // Number 0 is refused, since tasks count from 1.
    if (name.size() != 15 || name.rfind("task-", 0) != 0 || name.substr(11) != ".txt") return std::nullopt;
    const std::optional<std::size_t> n = wholeNumber<std::size_t>(name.substr(5, 6), 1, 999999);
    return n;
}

}  // namespace

// Task number n is entry n - 1. With 2 variants of 3 runs, task 5 is entry 4: variant 1, run 2.
// Changing this order would change what the numbers in existing shard files mean.
std::vector<Task> tasksOf(const AutoplayOptions& options, std::size_t variants) {
    std::vector<Task> tasks;
    for (std::size_t v = 0; v < variants; ++v)
        for (std::int32_t i = 1; i <= options.runs; ++i) tasks.push_back({v, i});
    return tasks;
}

std::vector<std::size_t> shardTaskNumbers(const AutoplayOptions& options, std::size_t tasks) {
    std::vector<std::size_t> numbers;
    // Deals the tasks out in turn: of 7 tasks in 3 shards, shard 2 takes t = 1 and 4, which are
    // tasks 2 and 5. Each task falls to exactly one shard, provided shards is at least 1 and shard
    // lies between 1 and shards.
    for (std::size_t t = 0; t < tasks; ++t)
        if (static_cast<std::int32_t>(t % static_cast<std::size_t>(options.shards)) == options.shard - 1)
            numbers.push_back(t + 1);
    return numbers;
}

ReportFiles reportFiles(const std::vector<RunResult>& runs, const std::vector<RunResult>& compared,
                        const AutoplayOptions& options, const std::vector<Variant>& variants) {
    // The tables cover the runs alone; the other strategies' runs reach only the HTML page.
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
    for (std::size_t v = 0; v < variants.size(); ++v) files.emplace_back(variantFile(v), variants[v].tuning.json());
    for (const auto& [task, run] : runsByTask) {
        // Large enough for any size_t: 5 characters, up to 20 digits, 4 characters and the closing
        // zero make 30.
        char name[32];
        std::snprintf(name, sizeof name, "task-%06zu.txt", task);
        files.emplace_back(name, runToText(run));
    }
    // The strategy is the whole of the name, so otherStrategies should hold one run of each.
    for (const RunResult& r : otherStrategies) files.emplace_back("compared-" + r.strategy + ".txt", runToText(r));
    return files;
}

MergedShards mergeShards(const AutoplayOptions& options) {
    MergedShards merged;
    std::string meta;
    std::map<std::size_t, RunResult> byTask;
    std::map<std::size_t, std::string> taskShard;
    // Returns a copy of what was gathered so far with the error set, so callers must look at error
    // before using the runs.
    auto refuse = [&](std::string why) {
        merged.error = std::move(why);
        return merged;
    };
    for (const fs::path& dir : options.mergeFolders) {
        const fs::path shard = dir / kShardFolder;
        const std::string where = inspect::quoted(dir.string());
        if (!fs::is_directory(shard)) return refuse(where + " holds no shard (no " + kShardFolder + " folder)");
        if (!fs::is_regular_file(shard / "meta.txt")) return refuse("the shard in " + where + " has no meta.txt: it cannot say how it was played");
        const std::string m = readFile(shard / "meta.txt");
        // Only the first folder gets here: an empty meta is refused by playedAs, so meta is never
        // empty afterwards. The variants are read from this shard alone, and the others must name
        // the same hashes.
        if (meta.empty()) {
            meta = m;
            const PlayedAs as = playedAs(meta, options);
            if (!as.error.empty()) return refuse("the shard in " + where + " has a meta.txt that does not read: " + as.error);
            merged.options = as.options;
            // The tunings as the shards played them, each read back to the hash its runs carry.
            for (std::size_t v = 0; v < as.labels.size(); ++v) {
                // The hash is worked out again from the values read, so a tuning file that was
                // edited or mixed up does not pass under the meta's hash.
                tuning::TuningRead read = tuning::readTuning(readFile(shard / variantFile(v)), tuning::Tuning::defaults());
                if (!read.tuning || read.tuning->hash() != as.hashes[v])
                    return refuse("the shard in " + where + " holds no tuning of hash " + as.hashes[v] + " for " +
                                  inspect::quoted(as.labels[v]));
                merged.variants.push_back({as.labels[v], *read.tuning});
            }
        }
        if (m != meta) return refuse("the shard in " + where + " was played with other options or tunings");
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(shard)) files.push_back(entry.path());
        // Directory order is unspecified; sorting makes the same folders give the same result and
        // the same first error.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            const std::string name = file.filename().string();
            const bool compared = name.rfind("compared-", 0) == 0;
            if (name.rfind("task-", 0) != 0 && !compared) continue;
            const std::optional<std::size_t> task = compared ? std::nullopt : taskNumberOf(name);
            // A name that starts like a task but is not one, such as a leftover ".partial", stops
            // the merge instead of being passed over. Other files, meta.txt and the tunings among
            // them, were skipped above.
            if (!compared && !task) return refuse(inspect::quoted(file.string()) + " is no task file of a shard (task-NNNNNN.txt)");
            std::optional<RunResult> run = runFromText(readFile(file));
            if (!run) return refuse("cannot read " + inspect::quoted(file.string()) + ": it is not a whole run");
            if (compared) {
                // These runs have no task number and do not count towards the full set.
                merged.compared.push_back(*run);
                continue;
            }
            // Happens, for instance, when the same folder is given twice.
            if (byTask.count(*task))
                return refuse("task " + std::to_string(*task) + " is in two shards: " + taskShard[*task] + " and " + where);
            taskShard[*task] = where;
            byTask[*task] = *run;
        }
    }
    const AutoplayOptions& o = merged.options;
    const std::vector<Task> tasks = tasksOf(o, merged.variants.size());
    // The keys are distinct and start at 1, so the right count with no key above it means exactly
    // the tasks 1 to N. Six runs numbered up to 7 would have a gap. This also keeps tasks[task -
    // 1] in bounds below.
    if (byTask.size() != tasks.size() || (!byTask.empty() && byTask.rbegin()->first > tasks.size()))
        return refuse("the shards hold " + std::to_string(byTask.size()) + " of the " + std::to_string(tasks.size()) + " runs");
    // Each run must be the one its task plays: its seed, tuning, player and strategy.
    for (const auto& [task, run] : byTask) {
        const Task& t = tasks[task - 1];
        // Each variant starts again from the same seed: with seed 100, run 3 of every variant has
        // seed 102.
        const std::uint64_t seed = o.seed + static_cast<std::uint64_t>(t.index - 1);
        if (run.seed != seed || run.run != t.index || run.tuning != merged.variants[t.variant].tuning.hash() ||
            run.player != o.player || run.strategy != o.strategy)
            return refuse("task " + std::to_string(task) + " in " + taskShard[task] + " is not the run its shard's meta.txt names (seed " +
                          std::to_string(run.seed) + ", tuning " + run.tuning + "; expected seed " + std::to_string(seed) +
                          ", tuning " + merged.variants[t.variant].tuning.hash() + ")");
        // The map goes by task number, so the runs come out in task order whatever the order of
        // the folders.
        merged.runs.push_back(run);
    }
    // Sorted before the main runs are put in front, so that only the other strategies' runs move.
    // A strategy missing from names() finds the end and goes last.
    std::sort(merged.compared.begin(), merged.compared.end(), [](const RunResult& a, const RunResult& b) {
        const auto& n = Strategy::names();
        return std::find(n.begin(), n.end(), a.strategy) < std::find(n.begin(), n.end(), b.strategy);
    });
    merged.compared.insert(merged.compared.begin(), merged.runs.begin(), merged.runs.end());
    return merged;
}

// Also reads the missions line of a meta, so it must accept the "A-B" that shardMeta writes. The
// options change only on success.
bool parseMissions(const std::string& text, AutoplayOptions& options) {
    std::int32_t a = 0, b = 0;
    char dash = 0, extra = 0;
    std::istringstream in(text);
    if (!(in >> a)) return false;
    // "7" leaves nothing to read here and becomes 7 to 7. In "3-9x" the x is read as extra and
    // refuses the text.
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
