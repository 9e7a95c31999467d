/*
 * Turns autoplay results into CSV texts and reads one run's text back. The mission, attempt and
 * run tables are built row by row as cells in a fixed column order, with free text passed through
 * quotedCsv and doubles through fixed. runToText chains a header line, the run's missions table, a
 * blank line, its attempts table and an end mark; runFromText takes that apart again and gives
 * nothing when a piece does not fit. The cell order is shared by the column lists, the functions
 * that fill the rows and the indexes in runFromText, so these must change together.
 */
#include "tools/autoplay/MissionsCsv.h"

#include "tools/autoplay/Confidence.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace autoplay {

namespace {

// Wraps the text in quotes and doubles each quote inside it: say "hi" becomes "say ""hi""". A
// newline becomes a space, which is not undone on reading, because the readers here split the text
// by lines first and a row must stay on one.
std::string quotedCsv(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c == '\n' ? ' ' : c;
    }
    return out + "\"";
}

// Undoes quotedCsv, one character at a time. Commas split only outside quotes, so a,"b,c" gives
// two cells. An empty line gives one empty cell, and a comma at the end gives an empty last cell.
std::vector<std::string> splitCsvLine(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // A doubled quote inside a quoted cell stands for one quote; the extra step of i keeps
            // the second from closing the cell.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cells.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cells.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

// The first 19 cells, in the order of `names` in columns(). Strategy goes in unquoted, so it must
// hold no comma, quote or newline; only `bought` is quoted.
std::vector<std::string> cellsOf(const RunResult& run, const MissionRow& m) {
    return {std::to_string(run.run),      std::to_string(run.seed),        run.strategy,
            std::to_string(m.mission),    std::to_string(m.attempts),      std::to_string(m.replays),
            std::to_string(m.stars),      fixed(m.gameSeconds, 2),         std::to_string(m.headShots),
            fixed(m.hitPointsLeft, 1),    std::to_string(m.cashBefore),    std::to_string(m.cashAfter),
            std::to_string(m.goldBefore), std::to_string(m.goldAfter),     std::to_string(m.energyBefore),
            std::to_string(m.energyAfter), std::to_string(m.videos),       quotedCsv(m.bought),
            std::to_string(m.day)};
}

// The columns after the first ones, in the order of ledgerColumnNames().
void appendNewCells(std::vector<std::string>& cells, const RunResult& run, const MissionRow& m) {
    // Cells 19 to 25 of the row, which runFromText reads by those numbers. Player and tuning are
    // unquoted, like the strategy.
    for (const std::string& c : {run.player, run.tuning, std::to_string(m.grenadesBefore), std::to_string(m.grenadesAfter),
                                 std::to_string(m.kitsBefore), std::to_string(m.kitsAfter), fixed(m.playMinutes, 2)})
        cells.push_back(c);
    // The ledger's cells follow its own column list, so a column added there widens the header,
    // the rows and the reading alike.
    for (std::size_t i = 0; i < Ledger::columns().size(); ++i) cells.push_back(std::to_string(m.ledger.amount(i)));
    for (std::size_t h = 0; h < kHoldings; ++h) cells.push_back(std::to_string(m.ledger.other(static_cast<Holding>(h))));
    cells.push_back(m.completed ? "1" : "0");
}

// A run's rows in mission order: the completed missions, then the one it stopped at.
std::vector<const MissionRow*> rowsOf(const RunResult& run) {
    // The pointers lead into the run's own vectors, so they hold only while the run lives and
    // those vectors are not changed.
    std::vector<const MissionRow*> rows;
    for (const MissionRow& m : run.missions) rows.push_back(&m);
    for (const MissionRow& m : run.unfinished) rows.push_back(&m);
    return rows;
}

const char* endWord(const RunResult& run) {
    switch (run.end()) {
        case RunResult::End::Finished: return "finished";
        case RunResult::End::Stuck: return "stuck";
        case RunResult::End::Error: return "error";
    }
    // Reached only by a value outside the three cases.
    return "error";
}

// Used both to write the header of the attempts table and to check it in runFromText. attemptsCsv
// fills its cells in this order.
const std::vector<std::string>& attemptColumns() {
    static const std::vector<std::string> names = {"run", "seed", "strategy", "mission", "attempt", "replay", "outcome",
                                                   "game_seconds", "hp_left", "kills", "head_shots", "player", "tuning"};
    return names;
}

// Adds no quoting: a cell that may hold a comma or a quote must come already quoted.
std::string joined(const std::vector<std::string>& cells) {
    std::string out;
    for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? "," : "") + cells[i];
    return out + '\n';
}

}  // namespace

// A value that would round to zero is set to plain zero first: with one decimal, -0.04 is below
// the limit of 0.05 and prints "0.0", while -0.06 prints "-0.1".
std::string fixed(double value, int decimals) {
    if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;  // no "-0.0"
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

const std::vector<std::string>& MissionsCsv::columns() {
    static const std::vector<std::string> names = {
        "run",        "seed",      "strategy",    "mission",     "attempts",     "replays",     "stars",
        "game_seconds", "head_shots", "hp_left",   "cash_before", "cash_after",   "gold_before", "gold_after",
        "energy_before", "energy_after", "videos", "bought",      "day"};
    // Built once, on the first call: the 19 names, seven more, the ledger's columns, one "other_"
    // column per holding, and `completed` last. runFromText relies on that last place, as it takes
    // `completed` from the back of the row.
    static const std::vector<std::string> all = [] {
        std::vector<std::string> list = names;
        for (const char* c : {"player", "tuning", "grenades_before", "grenades_after", "kits_before", "kits_after",
                              "play_minutes"})
            list.emplace_back(c);
        for (const Ledger::Column& c : Ledger::columns()) list.emplace_back(c.name);
        for (const char* h : Ledger::holdingNames()) list.push_back(std::string("other_") + h);
        list.emplace_back("completed");
        return list;
    }();
    return all;
}

std::string attemptsCsv(const std::vector<RunResult>& runs) {
    std::string out = joined(attemptColumns());
    for (const RunResult& run : runs)
        for (const AttemptRow& a : run.attempts)
            out += joined({std::to_string(run.run), std::to_string(run.seed), run.strategy, std::to_string(a.mission),
                           std::to_string(a.attempt), a.replay ? "1" : "0", a.outcome, fixed(a.gameSeconds, 2),
                           fixed(a.hitPointsLeft, 1), std::to_string(a.kills), std::to_string(a.headShots), run.player,
                           run.tuning});
    return out;
}

std::string MissionsCsv::write(const std::vector<RunResult>& runs) {
    std::string out;
    for (std::size_t i = 0; i < columns().size(); ++i) out += (i ? "," : "") + columns()[i];
    out += '\n';
    for (const RunResult& run : runs)
        for (const MissionRow* row : rowsOf(run)) {
            const MissionRow& m = *row;
            std::vector<std::string> cells = cellsOf(run, m);
            appendNewCells(cells, run, m);
            for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? "," : "") + cells[i];
            out += '\n';
        }
    return out;
}

// Strict about shape and blind to content: the header must match columns() name for name and in
// order, and a single row with another number of cells rejects the whole text. Numbers are not
// checked here; they stay text until runFromText converts them.
std::optional<std::vector<std::vector<std::string>>> MissionsCsv::read(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || splitCsvLine(line) != columns()) return std::nullopt;
    std::vector<std::vector<std::string>> rows;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::vector<std::string> cells = splitCsvLine(line);
        if (cells.size() != columns().size()) return std::nullopt;
        rows.push_back(std::move(cells));
    }
    return rows;
}

// Groups the rows by tuning, then by mission from 1 to 30; rows of other missions do not appear. A
// mission that no run of the tuning played gets no line.
std::string summaryCsv(const std::vector<RunResult>& runs) {
    struct Measure {
        const char* name;
        double (*of)(const MissionRow&);
        int decimals;
    };
    // Each measure gives three columns. The header and the rows both loop over this table, so a
    // new entry here adds its columns to both.
    static const Measure measures[] = {
        {"attempts", [](const MissionRow& m) { return double(m.attempts); }, 1},
        {"stars", [](const MissionRow& m) { return double(m.stars); }, 1},
        {"game_seconds", [](const MissionRow& m) { return m.gameSeconds; }, 2},
        {"head_shots", [](const MissionRow& m) { return double(m.headShots); }, 1},
        {"hp_left", [](const MissionRow& m) { return m.hitPointsLeft; }, 1},
        {"cash_after", [](const MissionRow& m) { return double(m.cashAfter); }, 1},
        {"gold_after", [](const MissionRow& m) { return double(m.goldAfter); }, 1},
        {"energy_after", [](const MissionRow& m) { return double(m.energyAfter); }, 1},
        {"day", [](const MissionRow& m) { return double(m.day); }, 1},
    };
    std::string out = "mission,runs,playing,completed,stopped_here,completed_share,completed_low,completed_high";
    for (const Measure& m : measures) {
        const std::string name = m.name;
        out += "," + name + "_median," + name + "_min," + name + "_max";
    }
    out += ",tuning\n";
    // A block of rows per tuning, in the order the runs name them.
    std::vector<std::string> tunings;
    for (const RunResult& r : runs)
        if (std::find(tunings.begin(), tunings.end(), r.tuning) == tunings.end()) tunings.push_back(r.tuning);
    for (const std::string& tuning : tunings)
    for (std::int32_t mission = 1; mission <= 30; ++mission) {
        // Every run of the tuning counts: those that played the mission, completed or stopped at it, give its values.
        std::vector<const MissionRow*> rows;
        // `all` counts the tuning's runs even when they never reached this mission, while
        // completed and stopped count rows. With 10 runs, 8 rows and 6 of them completed, the line
        // has 10, 8, 6, 2 and a share of 0.7500.
        std::int32_t all = 0, completed = 0, stopped = 0;
        for (const RunResult& r : runs) {
            if (r.tuning != tuning) continue;
            ++all;
            for (const MissionRow* m : rowsOf(r))
                if (m->mission == mission) {
                    rows.push_back(m);
                    (m->completed ? completed : stopped) += 1;
                }
        }
        // Also keeps the share's division and the median below from working on an empty list.
        if (rows.empty()) continue;
        out += std::to_string(mission) + "," + std::to_string(all) + "," + std::to_string(rows.size()) + "," +
               std::to_string(completed) + "," + std::to_string(stopped);
        // The share of those that played it who completed it, with its 95 % (Wilson) interval.
        const Interval share = wilson(completed, static_cast<std::int32_t>(rows.size()));
        out += "," + fixed(static_cast<double>(completed) / static_cast<double>(rows.size()), 4) + "," +
               fixed(share.low, 4) + "," + fixed(share.high, 4);
        for (const Measure& m : measures) {
            std::vector<double> values;
            for (const MissionRow* row : rows) values.push_back(m.of(*row));
            std::sort(values.begin(), values.end());
            const std::size_t mid = values.size() / 2;
            // An odd count takes the middle value, an even one the mean of the two middle ones: 1,
            // 2, 4, 9 gives mid 2 and (2 + 4) / 2 = 3. The sort above also puts the lowest and
            // highest at the ends.
            const double median = values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
            out += "," + fixed(median, m.decimals) + "," + fixed(values.front(), m.decimals) + "," +
                   fixed(values.back(), m.decimals);
        }
        out += "," + tuning + '\n';
    }
    return out;
}

// Closes the text of a run, so that runFromText can tell a whole one from one cut short.
constexpr const char* kRunTextEnd = "end of run\n";

std::string runsCsv(const std::vector<RunResult>& runs) {
    std::string out = "run,seed,strategy,player,tuning,end,mission,missions_completed,days,videos,moves,reason\n";
    for (const RunResult& r : runs) {
        // A finished run is listed with its last completed mission, or 0 when it has none; any
        // other with the mission it got stuck at. In the reason column an error's text goes before
        // a stuck one.
        const std::int32_t last = r.missions.empty() ? 0 : r.missions.back().mission;
        out += joined({std::to_string(r.run), std::to_string(r.seed), r.strategy, r.player, r.tuning, endWord(r),
                       std::to_string(r.finished ? last : r.stuckMission), std::to_string(r.missions.size()),
                       std::to_string(r.days), std::to_string(r.videos), std::to_string(r.moves),
                       quotedCsv(!r.error.empty() ? r.error : r.stuck)});
    }
    return out;
}

// The first line holds the 12 fields that runFromText reads by index. Doubles travel at the
// tables' precision, so 12.3456 game seconds come back as 12.35.
std::string runToText(const RunResult& run) {
    std::string out = std::to_string(run.run) + "," + std::to_string(run.seed) + "," + run.strategy + "," +
                      (run.finished ? "1" : "0") + "," + std::to_string(run.stuckMission) + "," +
                      std::to_string(run.days) + "," + std::to_string(run.videos) + "," + std::to_string(run.moves) +
                      "," + quotedCsv(run.stuck) + "," + run.player + "," + run.tuning + "," + quotedCsv(run.error) + "\n";
    return out + MissionsCsv::write({run}) + "\n" + attemptsCsv({run}) + kRunTextEnd;
}

std::optional<RunResult> runFromText(const std::string& whole) {
    // A text cut anywhere, at a line's end too, lacks its last line.
    const std::string_view last = kRunTextEnd;
    if (whole.size() < last.size() + 1 || whole.compare(whole.size() - last.size(), last.size(), last) != 0 ||
        whole[whole.size() - last.size() - 1] != '\n')
        return std::nullopt;
    const std::string text = whole.substr(0, whole.size() - last.size());
    const std::size_t end = text.find('\n');
    if (end == std::string::npos) return std::nullopt;
    const std::vector<std::string> head = splitCsvLine(text.substr(0, end));
    if (head.size() != 12) return std::nullopt;
    // The missions table ends with a newline and runToText adds another, so the first empty line
    // is the border between the tables. It can't come earlier, since quotedCsv leaves no newline
    // in a cell.
    const std::size_t split = text.find("\n\n", end);
    if (split == std::string::npos) return std::nullopt;
    // The length split - end takes in the newline at `split`, which ends the table's last row.
    auto rows = MissionsCsv::read(text.substr(end + 1, split - end));
    if (!rows) return std::nullopt;
    // The std::sto... calls throw on text that is no number or is out of range; the catch below
    // turns that into no result, so a half-filled run never gets out.
    try {
        RunResult run;
        run.run = std::stoi(head[0]);
        run.seed = std::stoull(head[1]);
        run.strategy = head[2];
        run.finished = head[3] == "1";
        run.stuckMission = std::stoi(head[4]);
        run.days = std::stoi(head[5]);
        run.videos = std::stoi(head[6]);
        run.moves = std::stoll(head[7]);
        run.stuck = head[8];
        run.player = head[9];
        run.tuning = head[10];
        run.error = head[11];
        // read() has checked the width of each row, so the fixed indexes exist. Cells 0 to 2, 19
        // and 20 are passed over, as they repeat what the header line gave the run.
        for (const auto& r : *rows) {
            MissionRow m;
            m.mission = std::stoi(r[3]);
            m.attempts = std::stoi(r[4]);
            m.replays = std::stoi(r[5]);
            m.stars = std::stoi(r[6]);
            m.gameSeconds = std::stod(r[7]);
            m.headShots = std::stoi(r[8]);
            m.hitPointsLeft = std::stod(r[9]);
            m.cashBefore = std::stoi(r[10]);
            m.cashAfter = std::stoi(r[11]);
            m.goldBefore = std::stoi(r[12]);
            m.goldAfter = std::stoi(r[13]);
            m.energyBefore = std::stoi(r[14]);
            m.energyAfter = std::stoi(r[15]);
            m.videos = std::stoi(r[16]);
            m.bought = r[17];
            m.day = std::stoi(r[18]);
            m.grenadesBefore = std::stoi(r[21]);
            m.grenadesAfter = std::stoi(r[22]);
            m.kitsBefore = std::stoi(r[23]);
            m.kitsAfter = std::stoi(r[24]);
            m.playMinutes = std::stod(r[25]);
            // The ledger starts after the 19 first cells and the seven added ones: 19 + 7 = 26. A
            // column put in before it must move this number.
            const std::size_t ledgerAt = 26;
            for (std::size_t i = 0; i < Ledger::columns().size(); ++i)
                m.ledger.setAmount(i, std::stoi(r[ledgerAt + i]));
            for (std::size_t h = 0; h < kHoldings; ++h)
                m.ledger.setOther(static_cast<Holding>(h), std::stoi(r[ledgerAt + Ledger::columns().size() + h]));
            // write() puts both kinds of row in one table, and this flag sends each back to its
            // own list in the order it was written.
            m.completed = r.back() == "1";
            (m.completed ? run.missions : run.unfinished).push_back(m);
        }
        // Skips the two newlines at the border, so the first line read is the attempts header.
        std::istringstream attempts(text.substr(split + 2));
        std::string line;
        std::getline(attempts, line);
        if (splitCsvLine(line) != attemptColumns()) return std::nullopt;
        while (std::getline(attempts, line)) {
            if (line.empty()) continue;
            const std::vector<std::string> c = splitCsvLine(line);
            if (c.size() != attemptColumns().size()) return std::nullopt;
            AttemptRow a;
            a.mission = std::stoi(c[3]);
            a.attempt = std::stoi(c[4]);
            a.replay = c[5] == "1";
            a.outcome = c[6];
            a.gameSeconds = std::stod(c[7]);
            a.hitPointsLeft = std::stod(c[8]);
            a.kills = std::stoi(c[9]);
            a.headShots = std::stoi(c[10]);
            run.attempts.push_back(a);
        }
        return run;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace autoplay
