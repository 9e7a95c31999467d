/*
 * Builds the whole HTML report as one growing string, with charts inserted as inline SVG.
 * reportHtml() separates the asked-for runs from the comparison runs, writes the headline, and
 * then takes one of two paths: several variants get a comparison, an optional sweep section and
 * one mission section per tuning, while a single variant gets one mission section. The helpers
 * each return a finished fragment, and the numbers come from ReportStats and Confidence. Runs are
 * passed around as pointers into the caller's vector, so that vector must outlive the call. Runs
 * are matched to variants by tuning hash, not by label.
 */
#include "tools/autoplay/ReportHtml.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>

#include "tools/autoplay/Confidence.h"
#include "tools/autoplay/MissionsCsv.h"
#include "tools/autoplay/ReportStats.h"
#include "tools/autoplay/SvgChart.h"

namespace autoplay {

namespace {

// Writes the median, then the lowest and highest value in brackets. When all values agree the
// brackets are left out, so a single run shows a bare number: 3 rather than 3 (3–3).
std::string spreadText(const Spread& s, int decimals) {
    std::string text = fixed(s.median, decimals);
    if (s.high > s.low) text += " <span class=\"s\">(" + fixed(s.low, decimals) + "–" + fixed(s.high, decimals) + ")</span>";
    return text;
}

// "(75 %, 95 % interval 53–89 %)": a share of the runs with its Wilson interval.
std::string shareWithInterval(std::int32_t successes, std::int32_t trials) {
    // The max keeps the share's division defined when there are no trials; it then reads 0 %.
    const Interval i = wilson(successes, trials);
    return "<span class=\"s\">(" + fixed(100.0 * successes / std::max(trials, 1), 0) + " %, 95 % interval " +
           fixed(100 * i.low, 0) + "–" + fixed(100 * i.high, 0) + " %)</span>";
}

// Only a positive value needs a sign added here, as a negative number brings its own. scale
// converts the unit: a share difference of 0.12 with scale 100 and unit " points" starts "+12
// points". The value and both ends of the interval take the same scale, so they stay comparable.
std::string differenceText(const Difference& d, double scale, int decimals, const char* unit) {
    return (d.value > 0 ? "+" : "") + fixed(scale * d.value, decimals) + unit + " (" + fixed(scale * d.interval.low, decimals) +
           " to " + fixed(scale * d.interval.high, decimals) + unit + ")";
}

// The legends' words, the same on every chart.
constexpr const char* kMedian = "p50 (median of the runs)";
constexpr const char* kBand = "p10–p90 of the runs";
constexpr const char* kStuckMark = "a run stuck here";

// A currency after each mission: the p50 line and p10–p90 band over the runs that completed it,
// so both end where the last run stopped; a cross at each stuck run's mission, at what it held.
std::string currencyChart(const std::vector<const RunResult*>& runs, const MissionRows& rows, std::int32_t first,
                          std::int32_t last, const char* name, const char* colour, int(MissionRow::*after)) {
    SvgChart chart(std::string(name) + " after each mission", "mission", name, 560, 240);
    chart.setX(first, last);
    // One call gathers the line, the band and the crosses, so all three use the same rows and the
    // same currency field. The field is chosen by the caller through a pointer to member.
    const HoldingLine held = holdingLine(runs, rows, first, last, after);
    // With a single run p10, p50 and p90 are the same number, so the band and the legend that
    // explains the median are left out.
    if (runs.size() > 1) chart.band(held.xs, held.low, held.high, colour, kBand);
    chart.line(held.median, colour, runs.size() > 1 ? kMedian : "");
    if (!held.stuck.empty()) chart.marks(held.stuck, "#b23b3b", kStuckMark);
    return chart.svg();
}

std::string wallClockLine() {
    // Taken in UTC, so the text doesn't depend on the time zone of the machine that writes the
    // report. gmtime_r fills the local struct rather than a shared static one.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
    return text;
}

// p10 / p50 / p90 in one cell. The values 10, 20, 30 and 40 give 13 / 25 / 37, since percentile()
// interpolates between neighbours; an empty list gives three zeros.
std::string bandText(const std::vector<double>& values, int decimals) {
    return fixed(percentile(values, 0.1), decimals) + " / " + fixed(percentile(values, 0.5), decimals) + " / " +
           fixed(percentile(values, 0.9), decimals);
}

// Two tables and the funnel chart for several tunings. The first variant is the baseline of both
// tables, so variants must not be empty and its order matters: moving another tuning to the front
// changes every difference shown.
std::string variantsHtml(const std::vector<const RunResult*>& runs, const AutoplayOptions& options,
                         const std::vector<Variant>& variants) {
    std::string h = "<h2>Tunings side by side</h2>\n<p class=\"s\">The same seeds with each tuning; "
                    "p10 / p50 / p90 over the runs. Δ is the difference from the first row's p50.</p>\n"
                    "<table>\n<tr><th>tuning</th><th>hash</th><th>runs</th><th>finished</th><th>stuck at (p50)</th>"
                    "<th>cash at end</th><th>gold at end</th><th>stars</th><th>minutes</th><th>attempts</th>"
                    "<th>Δ minutes</th></tr>\n";
    SvgChart funnel("Runs reaching each mission", "mission", "share of runs %");
    funnel.setX(options.firstMission, options.lastMission);
    // Shares are percentages, so the axis is fixed at 100 and doesn't shrink to the highest line.
    funnel.setYHigh(100);
    static const char* colours[] = {"#1f6fb2", "#b23b3b", "#3c8d40", "#8a5cb8", "#c98a1b", "#4a4a4a"};
    double firstMinutes = 0;
    for (std::size_t v = 0; v < variants.size(); ++v) {
        const std::string hash = variants[v].tuning.hash();
        const VariantOutcome o = outcomeOf(runs, hash);
        // There are six colours; the modulo makes a seventh variant reuse the first colour instead
        // of reading past the array.
        funnel.line(reachedShares(runs, hash, options.firstMission, options.lastMission), colours[v % 6],
                    variants[v].label);
        const double p50 = percentile(o.minutes, 0.5);
        // Kept from the first pass for the last column of the later rows. The first row leaves
        // that cell blank, as it would only be compared with itself.
        if (v == 0) firstMinutes = p50;
        // A dash stands for no unfinished run. percentile() would return 0 for the empty list,
        // which would read as a mission number.
        h += "<tr><td class=\"l\">" + escapeHtml(variants[v].label) + "</td><td class=\"l\">" + hash + "</td><td>" +
             std::to_string(o.count) + "</td><td>" + std::to_string(o.finished) + "</td><td>" +
             (o.stuckAt.empty() ? std::string("–") : fixed(percentile(o.stuckAt, 0.5), 0)) + "</td><td>" +
             bandText(o.cash, 0) + "</td><td>" + bandText(o.gold, 0) + "</td><td>" + bandText(o.stars, 0) + "</td><td>" +
             bandText(o.minutes, 1) + "</td><td>" + bandText(o.attempts, 0) + "</td><td>" +
             (v ? fixed(p50 - firstMinutes, 1) : std::string("")) + "</td></tr>\n";
    }
    h += "</table>\n";
    // Each variant against the first, with how sure the difference is.
    const VariantOutcome base = outcomeOf(runs, variants.front().tuning.hash());
    h += "<h3>Against " + escapeHtml(variants.front().label) + "</h3>\n<table>\n<tr><th>tuning</th><th>finished</th>"
         "<th>Δ finished (95 % interval)</th><th>beyond chance?</th><th>runs each to tell a Δ this size</th>"
         "<th>Δ cash at end</th><th>Δ minutes</th><th>Δ days</th></tr>\n";
    for (std::size_t v = 0; v < variants.size(); ++v) {
        const VariantOutcome o = outcomeOf(runs, variants[v].tuning.hash());
        // The first two cells are written for the baseline too; only the comparison cells after
        // them differ.
        h += "<tr><td class=\"l\">" + escapeHtml(variants[v].label) + "</td><td>" + std::to_string(o.finished) + " of " +
             std::to_string(o.count) + " " + shareWithInterval(o.finished, o.count) + "</td>";
        if (v == 0) {
            // Six columns remain of the table's eight after the tuning and finished cells. The
            // span has to follow if a column is added or removed.
            h += "<td colspan=\"6\" class=\"l\">the baseline</td></tr>\n";
            continue;
        }
        const Difference rate = shareDifference(o.finished, o.count, base.finished, base.count);
        // The finish shares of this variant and the baseline, as fractions from 0 to 1. A side
        // without runs counts as 0 instead of dividing by zero.
        const double pa = o.count ? static_cast<double>(o.finished) / o.count : 0;
        const double pb = base.count ? static_cast<double>(base.finished) / base.count : 0;
        // May hold no number, in which case the cell shows a dash.
        const std::optional<std::int64_t> need = runsToTell(pa, pb);
        // These compare means, while the first table's minutes column subtracts medians. The two
        // can differ for the same pair: one very long run moves a mean but hardly a median.
        const Difference cash = meanDifference(o.cash, base.cash), minutes = meanDifference(o.minutes, base.minutes);
        const Difference days = meanDifference(o.days, base.days);
        h += "<td>" + differenceText(rate, 100, 0, " points") + "</td><td class=\"l\">" +
             (rate.beyondChance() ? "<b>yes</b>" : "no: within chance") + "</td><td>" +
             (need ? std::to_string(*need) : std::string("–")) + "</td><td>" + differenceText(cash, 1, 0, "") +
             (cash.beyondChance() ? " *" : "") + "</td><td>" + differenceText(minutes, 1, 1, "") +
             (minutes.beyondChance() ? " *" : "") + "</td><td>" + differenceText(days, 1, 1, "") +
             (days.beyondChance() ? " *" : "") + "</td></tr>\n";
    }
    h += "</table>\n<p class=\"s\">Differences of means with Welch's 95 % interval; * marks one beyond chance. "
         "The finish rate's difference has Newcombe's interval; the runs to tell it assume 80 % power.</p>\n";
    // The funnel was filled during the first loop, one line per variant, and is only rendered here
    // so that it stands below both tables.
    h += "<div class=\"charts\">" + funnel.svg() + "</div>\n";
    return h;
}

// One collapsed block per variant with its full JSON, so a hash seen in the tables can be traced
// to the values behind it. Label and JSON are escaped because characters such as < or & would
// otherwise be read as markup.
std::string tuningsHtml(const std::vector<Variant>& variants) {
    std::string h = "<h2>Tuning</h2>\n";
    for (const Variant& v : variants)
        h += "<details><summary>" + escapeHtml(v.label) + " (hash " + v.tuning.hash() + ")</summary><pre>" +
             escapeHtml(v.tuning.json()) + "</pre></details>\n";
    return h;
}

// The charts and the table of one set of runs: all of them, or one tuning's.
std::string missionsHtml(const std::vector<const RunResult*>& runs, std::int32_t first, std::int32_t last) {
    // The rows are pointers into the runs' own mission lists, grouped by mission number and kept
    // in the order of the runs. The charts and the table below share this one grouping.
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
        // The bands are padded with zeros for the missions before first, so the slot at index m -
        // 1 belongs to mission m. The half-mission margins on the x axis leave room for the full
        // width of the outer bars.
        const MissionBands b = missionBands(values, first, last);
        chart.setX(first - 0.5, last + 0.5);
        // A high of 0 means no fixed top. Stars pass 3 and hit points 100, so those charts keep
        // the same scale from report to report.
        if (high > 0) chart.setYHigh(high);
        chart.bars(b.median, colour, spread ? kMedian : "");
        if (spread) chart.spread(b.low, b.high, kBand);
        if (!stuck.empty()) chart.marks(stuck, "#222", kStuckMark);
        return chart.svg();
    };
    // Accepts a plain function pointer, so the lambdas handed to it can't capture anything.
    auto ofRows = [&](double (*value)(const MissionRow&)) { return valuesByMission(rows, value); };
    // Counted from the attempt rows instead of the mission rows, because a stuck run has attempts
    // on its last mission without having completed it. The crosses show how many it made there.
    const auto attempts = attemptsByMission(runs);
    const Points stuckAttemptMarks = stuckAttempts(runs, first, last);
    h += "<h3>Per mission</h3>\n<div class=\"charts\">\n";
    h += missionBars("Stars per mission", "stars", "#e0a800", 3, ofRows([](const MissionRow& m) { return double(m.stars); }));
    h += missionBars("Attempts per mission (a stuck run's last mission too)", "attempts", "#b23b3b", 0, attempts,
                     stuckAttemptMarks);
    {
        // Every failed start over all the runs, by how it ended: the bar's height is the sum.
        const FailedStarts f = failedStarts(runs, first, last);
        SvgChart chart("Failed attempts per mission, all runs", "mission", "failed attempts", 560, 240);
        chart.setX(first - 0.5, last + 0.5);
        // The failed counts already include those out of time, and the second series covers its
        // part of the same bar. With 5 failures, 2 of them out of time, 3 remain visible as died.
        chart.bars(f.failed, "#b23b3b", "died");
        chart.bars(f.outOfTime, "#e08a2c", "out of time");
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
        // A mission without any row gets no table line, and the loop goes on to the next one. The
        // currency charts differ here: they stop at the first such mission.
        if (it == rows.end()) continue;
        const std::vector<const MissionRow*>& list = it->second;
        // One table cell: reads a value from each run's row for this mission and writes the median
        // with its range. The cells must be added in the order of the header above.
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
        // The front of the list is the first run, in run order, that has a row for this mission,
        // which needn't be the same run on every line.
        h += "<td class=\"l\">" + escapeHtml(list.front()->bought) + "</td></tr>\n";
    }
    // Stuck runs follow after all the mission lines, not beside their mission. The mission cell
    // plus a span of 13 fills the table's 14 columns.
    for (const RunResult* r : stuckRuns(runs, first, last)) {
        std::int32_t failures = 0;
        // Replays of earlier missions and starts of other missions are left out, so the number is
        // the tries at the mission that stopped the run.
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
    std::vector<double> finishRate, finishLow, finishHigh;
    std::vector<std::pair<double, double>> stuckMedian;
    // One chart's labels and its points. The four lists grow together, one entry per variant, so
    // index i means the same variant in each of them.
    struct Measure {
        const char* title;
        const char* y;
        const char* colour;
        std::vector<double> xs, low, mid, high;
    };
    // The order must match the list of outcome vectors in the loop below, which is paired with
    // this one by index. A measure added here needs its vector added there at the same place.
    std::vector<Measure> measures = {{"Cash at the end", "cash", "#2a7d2e", {}, {}, {}, {}},
                                     {"Gold at the end", "gold", "#c99a06", {}, {}, {}, {}},
                                     {"Energy at the end", "energy", "#1f5fb4", {}, {}, {}, {}},
                                     {"Stars over the missions played", "stars", "#e0a800", {}, {}, {}, {}},
                                     {"Minutes played (to finish, or until stuck)", "minutes", "#4a7bb5", {}, {}, {}, {}}};
    for (std::size_t v = 0; v < variants.size(); ++v) {
        const std::string& label = variants[v].label;
        const std::size_t eq = label.find('=');
        // A label of the form key=value is cut to the value, as the key already names the axis. A
        // label without an equals sign is used whole.
        values.push_back(eq == std::string::npos ? label : label.substr(eq + 1));
        const VariantOutcome o = outcomeOf(runs, variants[v].tuning.hash());
        const std::vector<const std::vector<double>*> at = {&o.cash, &o.gold, &o.energy, &o.stars, &o.minutes};
        // Variants sit at 1, 2, 3 and so on, whatever their values are. Values 1, 2 and 10 are
        // therefore drawn evenly spaced, and the category names carry the real numbers.
        const double x = static_cast<double>(v + 1);
        finishRate.push_back(o.count ? 100.0 * o.finished / o.count : 0);
        const Interval rate = wilson(o.finished, o.count);
        finishLow.push_back(100 * rate.low);
        finishHigh.push_back(100 * rate.high);
        // A variant with no unfinished run adds no point, so its place on the chart stays empty
        // instead of showing mission 0.
        if (!o.stuckAt.empty()) stuckMedian.emplace_back(x, percentile(o.stuckAt, 0.5));
        for (std::size_t i = 0; i < measures.size(); ++i) {
            measures[i].xs.push_back(x);
            measures[i].low.push_back(percentile(*at[i], 0.1));
            measures[i].mid.push_back(percentile(*at[i], 0.5));
            measures[i].high.push_back(percentile(*at[i], 0.9));
        }
    }
    const double k = static_cast<double>(variants.size());
    std::string h = "<h2>Against " + escapeHtml(key) + "</h2>\n<div class=\"charts\">\n";
    {
        SvgChart chart("Runs that finished", key, "finished %", 560, 240);
        // Half a unit on each side centres the categories: three variants give an axis from 0.5 to
        // 3.5.
        chart.setX(0.5, k + 0.5);
        chart.setYHigh(100);
        chart.setCategories(values);
        chart.bars(finishRate, "#3c8d40", "share of the runs that finished");
        chart.spread(finishLow, finishHigh, "95 % interval");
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
        // The points are marked on top of the line, as only they are measured. The empty legend
        // keeps the median from being listed twice.
        chart.marks(line, m.colour, "");
        h += chart.svg();
    }
    return h + "</div>\n";
}

}  // namespace

std::string reportHtml(const std::vector<RunResult>& all, const AutoplayOptions& options,
                       const std::vector<Variant>& variants) {
    std::vector<const RunResult*> runs, comparisons;
    // Runs numbered from 1 are those asked for; the others serve only the strategies chart near
    // the end. Keeping them apart stops them from changing the headline, the finish rate or the
    // mission tables.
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
    // Computed over the asked-for runs only. Its days list holds finished runs alone and is used
    // again for the histogram below.
    const Headline headline = headlineOf(runs);
    const std::vector<double>& days = headline.days;
    h += "<p>Strategy <b>" + escapeHtml(options.strategy) + "</b>, player <b>" + escapeHtml(options.player) + "</b>, " +
         std::to_string(runs.size()) + (runs.size() == 1 ? " run" : " runs") + " from seed " +
         std::to_string(options.seed) + ", " + (options.noVideos ? "never watching a video" : "watching the free videos") +
         (options.days ? ", at most " + std::to_string(*options.days) + " days" : std::string()) +
         (options.profilePath ? ", from a copy of a given profile" : ", from a new profile") + ".</p>\n";
    h += "<p><b>" + std::to_string(headline.finished) + " of " + std::to_string(runs.size()) + "</b> finished";
    if (headline.errors) h += ", <b>" + std::to_string(headline.errors) + (headline.errors == 1 ? " error" : " errors") + "</b>";
    if (!runs.empty()) h += " " + shareWithInterval(headline.finished, static_cast<std::int32_t>(runs.size()));
    if (!days.empty()) {
        const Interval d = medianInterval(days);
        h += "; days to finish " + spreadText(spreadOf(days), 0) + " <span class=\"s\">(median's 95 % interval " +
             fixed(d.low, 0) + "–" + fixed(d.high, 0) + ")</span>";
    }
    h += "; videos watched " + spreadText(spreadOf(headline.videos), 0) + ".</p>\n";
    // A width for more runs is only worth giving when there is a spread of runs; the check also
    // keeps the division below from having zero runs.
    if (runs.size() > 1) {
        const double share = static_cast<double>(headline.finished) / static_cast<double>(runs.size());
        h += "<p class=\"s\">The interval is where the finish rate of many more runs would lie, 95 times in 100; "
             "to know it within ±5 points would take about " + std::to_string(runsForWidth(share, 0.05)) + " runs.</p>\n";
    }
    // The error test comes first, so a run that ended in an error is described by its error text
    // and not also as stuck. Finished runs get no line.
    for (const RunResult* r : runs)
        if (r->end() == RunResult::End::Error)
            h += "<p>Run " + std::to_string(r->run) + " (seed " + std::to_string(r->seed) + ") stopped by an error at mission " +
                 std::to_string(r->stuckMission) + ": " + escapeHtml(r->error) + ".</p>\n";
        else if (!r->finished)
            h += "<p>Run " + std::to_string(r->run) + " (seed " + std::to_string(r->seed) + ") got stuck at mission " +
                 std::to_string(r->stuckMission) + ": " + escapeHtml(r->stuck) + ".</p>\n";
    // Returns early, so this branch has to close the body and the document itself. The tunings are
    // still listed, as they may help to explain the errors.
    if (!runs.empty() && headline.errors == static_cast<std::int32_t>(runs.size())) {
        h += "<p>Every run ended in an error: there is nothing to chart.</p>\n" + tuningsHtml(variants) + "</body>\n</html>\n";
        return h;
    }

    if (variants.size() > 1) {
        h += variantsHtml(runs, options, variants);
        if (options.sweep) {
            // Only the part before the equals sign is the key. Without one, substr takes the whole
            // text.
            const std::size_t eq = options.sweep->find('=');
            h += sweepHtml(runs, variants, options.sweep->substr(0, eq));
        }
        // Each tuning's own charts and table: pooled runs of different tunings would say nothing.
        for (const Variant& v : variants) {
            // Selected by hash, so two variants with the same tuning under different labels would
            // show the same runs.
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
        // The bars start at day 1 and run to the longest finish. With no finished run there is
        // still one bar of height 0, which keeps the axis from being empty.
        const std::vector<double> bars = daysHistogram(days);
        const double most = static_cast<double>(bars.size());
        SvgChart chart(days.empty() ? "Days to finish: no run finished" : "Days to finish (finished runs)", "days", "runs",
                       360, 260);
        chart.setX(0.5, most + 0.5);
        chart.bars(bars, "#6a4fb3", "");
        h += chart.svg();
    }
    {
        // Each strategy's first stuck mission over its runs; a strategy that always finished
        // reaches past the last mission.
        std::vector<std::string> names;
        // Two series over the same strategies: each strategy puts its height in one and 0 in the
        // other, so a single bar shows, coloured by result.
        std::vector<double> stuck, done;
        for (const StrategyReach& s : strategyReach(all, last)) {
            names.push_back(s.strategy + (s.stuck ? " (" + std::to_string(s.stuck) + "/" + std::to_string(s.played) + " stuck)"
                                                  : " (finished)"));
            // A finished run counts as last + 1, so the median passes last when more than half the
            // runs finished. With last 60, reaches of 61, 61 and 20 have median 61 and draw a full
            // green bar, though the name still says 1/3 stuck. An even split averages the middle
            // two: 61 and 40 give 50.5, a stuck bar.
            const bool finishedMostly = s.reached.median > last;
            stuck.push_back(finishedMostly ? 0 : s.reached.median);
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
