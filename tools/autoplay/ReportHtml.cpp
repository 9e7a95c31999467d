#include "tools/autoplay/ReportHtml.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>

#include "tools/autoplay/MissionsCsv.h"
#include "tools/autoplay/SvgChart.h"

namespace autoplay {

namespace {

struct Spread {
    double median = 0, low = 0, high = 0;
};

Spread spreadOf(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    const double median = values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
    return {median, values.front(), values.back()};
}

std::string spreadText(const Spread& s, int decimals) {
    std::string text = fixed(s.median, decimals);
    if (s.high > s.low) text += " <span class=\"s\">(" + fixed(s.low, decimals) + "–" + fixed(s.high, decimals) + ")</span>";
    return text;
}

// Per mission, a value of every run that played it.
std::map<std::int32_t, std::vector<const MissionRow*>> byMission(const std::vector<const RunResult*>& runs) {
    std::map<std::int32_t, std::vector<const MissionRow*>> rows;
    for (const RunResult* r : runs)
        for (const MissionRow& m : r->missions) rows[m.mission].push_back(&m);
    return rows;
}

template <class F>
std::vector<Spread> perMission(const std::map<std::int32_t, std::vector<const MissionRow*>>& rows, std::int32_t first,
                               std::int32_t last, F value) {
    std::vector<Spread> out;
    for (std::int32_t m = first; m <= last; ++m) {
        std::vector<double> values;
        if (auto it = rows.find(m); it != rows.end())
            for (const MissionRow* row : it->second) values.push_back(value(*row));
        out.push_back(spreadOf(values));
    }
    return out;
}

double percentile(std::vector<double> values, double p);

// The legends' words, the same on every chart.
constexpr const char* kMedian = "p50 (median of the runs)";
constexpr const char* kBand = "p10–p90 of the runs";
constexpr const char* kStuckMark = "a run stuck here";

// Each stuck run's mission, where its lines end.
std::vector<const RunResult*> stuckRuns(const std::vector<const RunResult*>& runs, std::int32_t first, std::int32_t last) {
    std::vector<const RunResult*> out;
    for (const RunResult* r : runs)
        if (!r->finished && r->stuckMission >= first && r->stuckMission <= last) out.push_back(r);
    return out;
}

// A currency after each mission: the p50 line and p10–p90 band over the runs that completed it,
// so both end where the last run stopped; a cross at each stuck run's mission, at what it held.
std::string currencyChart(const std::vector<const RunResult*>& runs,
                          const std::map<std::int32_t, std::vector<const MissionRow*>>& rows, std::int32_t first,
                          std::int32_t last, const char* name, const char* colour, int(MissionRow::*after)) {
    SvgChart chart(std::string(name) + " after each mission", "mission", name, 560, 240);
    chart.setX(first, last);
    std::vector<std::pair<double, double>> line;
    std::vector<double> xs, low, high;
    for (std::int32_t m = first; m <= last; ++m) {
        auto it = rows.find(m);
        if (it == rows.end()) break;
        std::vector<double> values;
        for (const MissionRow* row : it->second) values.push_back(row->*after);
        line.emplace_back(m, percentile(values, 0.5));
        xs.push_back(m);
        low.push_back(percentile(values, 0.1));
        high.push_back(percentile(values, 0.9));
    }
    if (runs.size() > 1) chart.band(xs, low, high, colour, kBand);
    chart.line(line, colour, runs.size() > 1 ? kMedian : "");
    std::vector<std::pair<double, double>> stuck;
    for (const RunResult* r : stuckRuns(runs, first, last))
        stuck.emplace_back(r->stuckMission, r->missions.empty() ? 0 : r->missions.back().*after);
    if (!stuck.empty()) chart.marks(stuck, "#b23b3b", kStuckMark);
    return chart.svg();
}

// The attempts each run made at each mission it started, the one it got stuck at included.
std::map<std::int32_t, std::vector<double>> attemptsByMission(const std::vector<const RunResult*>& runs) {
    std::map<std::int32_t, std::vector<double>> out;
    for (const RunResult* r : runs) {
        std::map<std::int32_t, double> count;
        for (const AttemptRow& a : r->attempts)
            if (!a.replay) ++count[a.mission];
        for (const auto& [m, c] : count) out[m].push_back(c);
    }
    return out;
}

std::string wallClockLine() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
    return text;
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const double at = p * static_cast<double>(values.size() - 1);
    const std::size_t low = static_cast<std::size_t>(at);
    const std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

std::string bandText(const std::vector<double>& values, int decimals) {
    return fixed(percentile(values, 0.1), decimals) + " / " + fixed(percentile(values, 0.5), decimals) + " / " +
           fixed(percentile(values, 0.9), decimals);
}

std::string variantsHtml(const std::vector<const RunResult*>& runs, const AutoplayOptions& options,
                         const std::vector<Variant>& variants) {
    std::string h = "<h2>Tunings side by side</h2>\n<p class=\"s\">The same seeds with each tuning; "
                    "p10 / p50 / p90 over the runs. Δ is the difference from the first row's p50.</p>\n"
                    "<table>\n<tr><th>tuning</th><th>hash</th><th>runs</th><th>finished</th><th>stuck at (p50)</th>"
                    "<th>cash at end</th><th>gold at end</th><th>stars</th><th>minutes</th><th>attempts</th>"
                    "<th>Δ minutes</th></tr>\n";
    SvgChart funnel("Runs reaching each mission", "mission", "share of runs %");
    funnel.setX(options.firstMission, options.lastMission);
    funnel.setYHigh(100);
    static const char* colours[] = {"#1f6fb2", "#b23b3b", "#3c8d40", "#8a5cb8", "#c98a1b", "#4a4a4a"};
    double firstMinutes = 0;
    for (std::size_t v = 0; v < variants.size(); ++v) {
        const std::string hash = variants[v].tuning.hash();
        std::vector<double> cash, gold, stars, minutes, attempts, stuckAt;
        std::int32_t count = 0, finished = 0;
        std::vector<std::pair<double, double>> reached;
        for (const RunResult* r : runs) {
            if (r->tuning != hash) continue;
            ++count;
            finished += r->finished ? 1 : 0;
            if (!r->finished) stuckAt.push_back(r->stuckMission);
            const MissionRow* last = r->missions.empty() ? nullptr : &r->missions.back();
            cash.push_back(last ? last->cashAfter : 0);
            gold.push_back(last ? last->goldAfter : 0);
            double s = 0, m = 0, a = 0;
            for (const MissionRow& row : r->missions) s += row.stars, m += row.playMinutes, a += row.attempts;
            stars.push_back(s);
            minutes.push_back(m);
            attempts.push_back(a);
        }
        for (std::int32_t mission = options.firstMission; mission <= options.lastMission; ++mission) {
            std::int32_t reaching = 0;
            for (const RunResult* r : runs)
                if (r->tuning == hash && (r->finished || r->stuckMission >= mission)) ++reaching;
            reached.emplace_back(mission, count ? 100.0 * reaching / count : 0);
        }
        funnel.line(reached, colours[v % 6], variants[v].label);
        const double p50 = percentile(minutes, 0.5);
        if (v == 0) firstMinutes = p50;
        h += "<tr><td class=\"l\">" + escapeHtml(variants[v].label) + "</td><td class=\"l\">" + hash + "</td><td>" +
             std::to_string(count) + "</td><td>" + std::to_string(finished) + "</td><td>" +
             (stuckAt.empty() ? std::string("–") : fixed(percentile(stuckAt, 0.5), 0)) + "</td><td>" + bandText(cash, 0) +
             "</td><td>" + bandText(gold, 0) + "</td><td>" + bandText(stars, 0) + "</td><td>" + bandText(minutes, 1) +
             "</td><td>" + bandText(attempts, 0) + "</td><td>" + (v ? fixed(p50 - firstMinutes, 1) : std::string("")) +
             "</td></tr>\n";
    }
    h += "</table>\n<div class=\"charts\">" + funnel.svg() + "</div>\n";
    return h;
}

std::string tuningsHtml(const std::vector<Variant>& variants) {
    std::string h = "<h2>Tuning</h2>\n";
    for (const Variant& v : variants)
        h += "<details><summary>" + escapeHtml(v.label) + " (hash " + v.tuning.hash() + ")</summary><pre>" +
             escapeHtml(v.tuning.json()) + "</pre></details>\n";
    return h;
}

// The charts and the table of one set of runs: all of them, or one tuning's.
std::string missionsHtml(const std::vector<const RunResult*>& runs, std::int32_t first, std::int32_t last) {
    const auto rows = byMission(runs);
    const bool spread = runs.size() > 1;
    std::string h = "<h3>Currencies over the campaign</h3>\n<div class=\"charts\">\n";
    h += currencyChart(runs, rows, first, last, "Cash", "#2a7d2e", &MissionRow::cashAfter);
    h += currencyChart(runs, rows, first, last, "Gold", "#c99a06", &MissionRow::goldAfter);
    h += currencyChart(runs, rows, first, last, "Energy", "#1f5fb4", &MissionRow::energyAfter);
    h += "</div>\n";

    // Bars at each mission: p50 over the runs that give it a value, whiskers from p10 to p90.
    auto missionBars = [&](const char* title, const char* y, const char* colour, double high,
                           const std::map<std::int32_t, std::vector<double>>& values,
                           const std::vector<std::pair<double, double>>& stuck = {}) {
        SvgChart chart(title, "mission", y, 560, 240);
        std::vector<double> median(static_cast<std::size_t>(first - 1), 0), low = median, highs = median;
        for (std::int32_t m = first; m <= last; ++m) {
            auto it = values.find(m);
            const std::vector<double> none;
            const std::vector<double>& v = it == values.end() ? none : it->second;
            median.push_back(percentile(v, 0.5));
            low.push_back(percentile(v, 0.1));
            highs.push_back(percentile(v, 0.9));
        }
        chart.setX(first - 0.5, last + 0.5);
        if (high > 0) chart.setYHigh(high);
        chart.bars(median, colour, spread ? kMedian : "");
        if (spread) chart.spread(low, highs, kBand);
        if (!stuck.empty()) chart.marks(stuck, "#222", kStuckMark);
        return chart.svg();
    };
    auto ofRows = [&](auto value) {
        std::map<std::int32_t, std::vector<double>> out;
        for (const auto& [m, list] : rows)
            for (const MissionRow* row : list) out[m].push_back(value(*row));
        return out;
    };
    const auto attempts = attemptsByMission(runs);
    std::vector<std::pair<double, double>> stuckAttempts;
    for (const RunResult* r : stuckRuns(runs, first, last)) {
        double n = 0;
        for (const AttemptRow& a : r->attempts) n += !a.replay && a.mission == r->stuckMission ? 1 : 0;
        stuckAttempts.emplace_back(r->stuckMission, n);
    }
    h += "<h3>Per mission</h3>\n<div class=\"charts\">\n";
    h += missionBars("Stars per mission", "stars", "#e0a800", 3, ofRows([](const MissionRow& m) { return double(m.stars); }));
    h += missionBars("Attempts per mission (a stuck run's last mission too)", "attempts", "#b23b3b", 0, attempts,
                     stuckAttempts);
    {
        // Every failed start over all the runs, by how it ended: the bar's height is the sum.
        std::vector<double> failed(static_cast<std::size_t>(last), 0), outOfTime = failed;
        for (const RunResult* r : runs)
            for (const AttemptRow& a : r->attempts)
                if (a.mission >= first && a.mission <= last && a.outcome != "completed") {
                    failed[static_cast<std::size_t>(a.mission - 1)] += 1;
                    if (a.outcome == "out_of_time") outOfTime[static_cast<std::size_t>(a.mission - 1)] += 1;
                }
        SvgChart chart("Failed attempts per mission, all runs", "mission", "failed attempts", 560, 240);
        chart.setX(first - 0.5, last + 0.5);
        chart.bars(failed, "#b23b3b", "died");
        chart.bars(outOfTime, "#e08a2c", "out of time");
        h += chart.svg();
    }
    h += missionBars("Play minutes per mission (menus and failed attempts included)", "minutes", "#4a7bb5", 0,
                     ofRows([](const MissionRow& m) { return m.playMinutes; }));
    h += missionBars("Hit points left at the end of each mission", "hit points", "#3c8d40", 100,
                     ofRows([](const MissionRow& m) { return m.hitPointsLeft; }));
    h += "</div>\n";

    h += "<p class=\"s\">Medians over the runs that completed each mission, the spread (lowest–highest) in brackets; "
         "what was bought is the first run's.</p>\n<table>\n<tr><th>mission</th><th>runs</th><th>attempts</th>"
         "<th>stars</th><th>game s</th><th>minutes</th><th>head shots</th><th>hp left</th><th>cash after</th>"
         "<th>gold after</th><th>energy after</th><th>videos</th><th>day</th><th>bought</th></tr>\n";
    for (std::int32_t m = first; m <= last; ++m) {
        auto it = rows.find(m);
        if (it == rows.end()) continue;
        const std::vector<const MissionRow*>& list = it->second;
        auto col = [&](auto value, int decimals) {
            std::vector<double> values;
            for (const MissionRow* row : list) values.push_back(value(*row));
            return "<td>" + spreadText(spreadOf(values), decimals) + "</td>";
        };
        h += "<tr><td>" + std::to_string(m) + "</td><td>" + std::to_string(list.size()) + "</td>";
        h += col([](const MissionRow& r) { return double(r.attempts); }, 0);
        h += col([](const MissionRow& r) { return double(r.stars); }, 0);
        h += col([](const MissionRow& r) { return r.gameSeconds; }, 1);
        h += col([](const MissionRow& r) { return r.playMinutes; }, 1);
        h += col([](const MissionRow& r) { return double(r.headShots); }, 0);
        h += col([](const MissionRow& r) { return r.hitPointsLeft; }, 0);
        h += col([](const MissionRow& r) { return double(r.cashAfter); }, 0);
        h += col([](const MissionRow& r) { return double(r.goldAfter); }, 0);
        h += col([](const MissionRow& r) { return double(r.energyAfter); }, 0);
        h += col([](const MissionRow& r) { return double(r.videos); }, 0);
        h += col([](const MissionRow& r) { return double(r.day); }, 0);
        h += "<td class=\"l\">" + escapeHtml(list.front()->bought) + "</td></tr>\n";
    }
    for (const RunResult* r : stuckRuns(runs, first, last)) {
        std::int32_t failures = 0;
        for (const AttemptRow& a : r->attempts) failures += !a.replay && a.mission == r->stuckMission ? 1 : 0;
        h += "<tr class=\"stuck\"><td>" + std::to_string(r->stuckMission) + "</td><td class=\"l\" colspan=\"13\">run " +
             std::to_string(r->run) + " (seed " + std::to_string(r->seed) + ") stuck after " + std::to_string(failures) +
             (failures == 1 ? " attempt" : " attempts") + ": " + escapeHtml(r->stuck) + "</td></tr>\n";
    }
    h += "</table>\n";
    return h;
}

// What each value of a sweep led to, against the value: the finish rate, where the stuck runs
// stopped, the currencies, stars and minutes at the end.
std::string sweepHtml(const std::vector<const RunResult*>& runs, const std::vector<Variant>& variants,
                      const std::string& key) {
    std::vector<std::string> values;
    std::vector<double> finishRate;
    std::vector<std::pair<double, double>> stuckMedian;
    struct Measure {
        const char* title;
        const char* y;
        const char* colour;
        std::vector<double> xs, low, mid, high;
    };
    std::vector<Measure> measures = {{"Cash at the end", "cash", "#2a7d2e", {}, {}, {}, {}},
                                     {"Gold at the end", "gold", "#c99a06", {}, {}, {}, {}},
                                     {"Energy at the end", "energy", "#1f5fb4", {}, {}, {}, {}},
                                     {"Stars over the missions played", "stars", "#e0a800", {}, {}, {}, {}},
                                     {"Minutes played (to finish, or until stuck)", "minutes", "#4a7bb5", {}, {}, {}, {}}};
    std::vector<double> anyStuck;
    for (std::size_t v = 0; v < variants.size(); ++v) {
        const std::string& label = variants[v].label;
        const std::size_t eq = label.find('=');
        values.push_back(eq == std::string::npos ? label : label.substr(eq + 1));
        const std::string hash = variants[v].tuning.hash();
        std::vector<std::vector<double>> at(measures.size());
        std::vector<double> stuckAt;
        std::int32_t count = 0, finished = 0;
        for (const RunResult* r : runs) {
            if (r->tuning != hash) continue;
            ++count;
            finished += r->finished ? 1 : 0;
            if (!r->finished) stuckAt.push_back(r->stuckMission);
            const MissionRow* lastRow = r->missions.empty() ? nullptr : &r->missions.back();
            double stars = 0, minutes = 0;
            for (const MissionRow& row : r->missions) stars += row.stars, minutes += row.playMinutes;
            at[0].push_back(lastRow ? lastRow->cashAfter : 0);
            at[1].push_back(lastRow ? lastRow->goldAfter : 0);
            at[2].push_back(lastRow ? lastRow->energyAfter : 0);
            at[3].push_back(stars);
            at[4].push_back(minutes);
        }
        const double x = static_cast<double>(v + 1);
        finishRate.push_back(count ? 100.0 * finished / count : 0);
        if (!stuckAt.empty()) stuckMedian.emplace_back(x, percentile(stuckAt, 0.5));
        for (std::size_t i = 0; i < measures.size(); ++i) {
            measures[i].xs.push_back(x);
            measures[i].low.push_back(percentile(at[i], 0.1));
            measures[i].mid.push_back(percentile(at[i], 0.5));
            measures[i].high.push_back(percentile(at[i], 0.9));
        }
    }
    const double k = static_cast<double>(variants.size());
    std::string h = "<h2>Against " + escapeHtml(key) + "</h2>\n<div class=\"charts\">\n";
    {
        SvgChart chart("Runs that finished", key, "finished %", 560, 240);
        chart.setX(0.5, k + 0.5);
        chart.setYHigh(100);
        chart.setCategories(values);
        chart.bars(finishRate, "#3c8d40", "share of the runs that finished");
        h += chart.svg();
    }
    {
        SvgChart chart("Where the stuck runs stopped (p50 of them; none where all finished)", key, "mission", 560, 240);
        chart.setX(0.5, k + 0.5);
        chart.setCategories(values);
        chart.marks(stuckMedian, "#b23b3b", "p50 of the stuck runs' missions");
        h += chart.svg();
    }
    for (const Measure& m : measures) {
        SvgChart chart(m.title, key, m.y, 560, 240);
        chart.setX(0.5, k + 0.5);
        chart.setCategories(values);
        chart.band(m.xs, m.low, m.high, m.colour, kBand);
        std::vector<std::pair<double, double>> line;
        for (std::size_t i = 0; i < m.xs.size(); ++i) line.emplace_back(m.xs[i], m.mid[i]);
        chart.line(line, m.colour, kMedian);
        chart.marks(line, m.colour, "");
        h += chart.svg();
    }
    return h + "</div>\n";
}

}  // namespace

std::string reportHtml(const std::vector<RunResult>& all, const AutoplayOptions& options,
                       const std::vector<Variant>& variants) {
    std::vector<const RunResult*> runs, comparisons;
    for (const RunResult& r : all) (r.run > 0 ? runs : comparisons).push_back(&r);
    const std::int32_t first = options.firstMission, last = options.lastMission;

    std::string h =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Campaign autoplay report</title>\n"
        "<style>\nbody{font-family:sans-serif;margin:24px;color:#222;max-width:1150px}\n"
        "h1{font-size:22px}h2{font-size:17px;margin-top:28px}h3{font-size:15px}\n.date,.s{color:#777}\n"
        ".charts{display:flex;flex-wrap:wrap;gap:12px}\nsvg{background:#fafafa;border:1px solid #ddd}\n"
        "svg text{font-size:11px;fill:#333}svg text.t{font-size:13px;font-weight:bold}\n"
        "svg .g{stroke:#e2e2e2}svg .a{stroke:#666}\n"
        "table{border-collapse:collapse;font-size:12px}td,th{border:1px solid #ccc;padding:3px 6px;text-align:right}\n"
        "th{background:#eee}td.l{text-align:left}tr.stuck td{background:#fbeaea}\n</style>\n</head>\n<body>\n";
    h += "<h1>Campaign autoplay: missions " + std::to_string(first) + "–" + std::to_string(last) + "</h1>\n";
    h += "<p class=\"date\">Written " + wallClockLine() + "</p>\n";
    std::int32_t finished = 0;
    std::vector<double> days, videos;
    for (const RunResult* r : runs) {
        finished += r->finished ? 1 : 0;
        if (r->finished) days.push_back(r->days);
        videos.push_back(r->videos);
    }
    h += "<p>Strategy <b>" + escapeHtml(options.strategy) + "</b>, player <b>" + escapeHtml(options.player) + "</b>, " +
         std::to_string(runs.size()) + (runs.size() == 1 ? " run" : " runs") + " from seed " +
         std::to_string(options.seed) + ", " + (options.noVideos ? "never watching a video" : "watching the free videos") +
         (options.days ? ", at most " + std::to_string(*options.days) + " days" : std::string()) +
         (options.profilePath ? ", from a copy of a given profile" : ", from a new profile") + ".</p>\n";
    h += "<p><b>" + std::to_string(finished) + " of " + std::to_string(runs.size()) + "</b> finished";
    if (!days.empty()) h += "; days to finish " + spreadText(spreadOf(days), 0);
    h += "; videos watched " + spreadText(spreadOf(videos), 0) + ".</p>\n";
    for (const RunResult* r : runs)
        if (!r->finished)
            h += "<p>Run " + std::to_string(r->run) + " (seed " + std::to_string(r->seed) + ") got stuck at mission " +
                 std::to_string(r->stuckMission) + ": " + escapeHtml(r->stuck) + ".</p>\n";

    if (variants.size() > 1) {
        h += variantsHtml(runs, options, variants);
        if (options.sweep) {
            const std::size_t eq = options.sweep->find('=');
            h += sweepHtml(runs, variants, options.sweep->substr(0, eq));
        }
        // Each tuning's own charts and table: pooled runs of different tunings would say nothing.
        for (const Variant& v : variants) {
            std::vector<const RunResult*> own;
            const std::string hash = v.tuning.hash();
            for (const RunResult* r : runs)
                if (r->tuning == hash) own.push_back(r);
            h += "<h2>Missions with " + escapeHtml(v.label) + "</h2>\n" + missionsHtml(own, first, last);
        }
    } else {
        h += "<h2>Missions</h2>\n" + missionsHtml(runs, first, last);
    }

    h += "<h2>Days and strategies</h2>\n<div class=\"charts\">\n";
    {
        std::map<std::int32_t, int> count;
        for (double d : days) ++count[static_cast<std::int32_t>(d)];
        const std::int32_t most = count.empty() ? 1 : count.rbegin()->first;
        std::vector<double> bars;
        for (std::int32_t d = 1; d <= most; ++d) bars.push_back(count.count(d) ? count[d] : 0);
        SvgChart chart(days.empty() ? "Days to finish: no run finished" : "Days to finish (finished runs)", "days", "runs",
                       360, 260);
        chart.setX(0.5, most + 0.5);
        chart.bars(bars, "#6a4fb3", "");
        h += chart.svg();
    }
    {
        // Each strategy's first stuck mission over its runs; a strategy that always finished
        // reaches past the last mission.
        std::map<std::string, std::vector<double>> reached;
        std::map<std::string, std::int32_t> stuckCount, played;
        for (const RunResult& r : all) {
            reached[r.strategy].push_back(r.finished ? last + 1 : r.stuckMission);
            ++played[r.strategy];
            stuckCount[r.strategy] += r.finished ? 0 : 1;
        }
        std::vector<std::string> names;
        std::vector<double> stuck, done;
        for (const auto& [name, list] : reached) {
            const Spread s = spreadOf(list);
            names.push_back(name + (stuckCount[name] ? " (" + std::to_string(stuckCount[name]) + "/" +
                                                           std::to_string(played[name]) + " stuck)"
                                                     : " (finished)"));
            const bool finishedMostly = s.median > last;
            stuck.push_back(finishedMostly ? 0 : s.median);
            done.push_back(finishedMostly ? last : 0);
        }
        SvgChart chart("Where each strategy first got stuck (median over its runs)", "strategy", "mission", 560, 260);
        chart.setX(0.5, static_cast<double>(names.size()) + 0.5);
        chart.setYHigh(last);
        chart.setCategories(names);
        chart.bars(done, "#3c8d40", "finished");
        chart.bars(stuck, "#b23b3b", "stuck at");
        h += chart.svg();
    }
    h += "</div>\n";
    if (!comparisons.empty())
        h += "<p class=\"s\">The strategies not asked for were played once each on seed " + std::to_string(options.seed) +
             " with the same options, for this chart alone.</p>\n";
    h += tuningsHtml(variants);
    h += "</body>\n</html>\n";
    return h;
}

}  // namespace autoplay
