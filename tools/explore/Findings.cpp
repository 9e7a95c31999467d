/*
 * Turns a search's findings into lines of text and folds such lines back into a SearchResult. Each
 * record starts with a one-letter tag, followed by its fields. Four control characters separate
 * the nested levels: fields in a record, items in a field, parts of a move, and strings in a part.
 * The record builders write one finding each, and applyRecord picks by the tag which member of the
 * result to update. Serializing runs the builders over a whole result, and deserializing applies
 * the lines one by one to an empty result, so both directions must agree on tags, field order and
 * separators.
 */
#include "tools/explore/Findings.h"

#include <iomanip>
#include <sstream>

namespace explore {

namespace {

// Separators no line of the explorer's own holds.
constexpr char kField = '\x1f', kItem = '\x1e', kPart = '\x1d', kLine = '\x1c';

// Gives one part more than there are separators, so empty parts keep their place and empty text
// gives one empty string, not an empty list. Callers that need an empty list test for empty text
// first.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(by, from)) != std::string::npos; from = at + 1) parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

std::string join(const std::vector<std::string>& parts, char by) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) text += by;
        text += parts[i];
    }
    return text;
}

// The separator goes in only once the text is non-empty, so the first field must not be empty or
// the later ones would shift. The one-letter tag ensures that.
std::string record(std::initializer_list<std::string> fields) {
    std::string text;
    for (const std::string& field : fields) {
        if (!text.empty()) text += kField;
        text += field;
    }
    return text;
}

// A move's named flags, a letter each when set.
std::string flagsOf(const Move& m) {
    std::string flags;
    if (m.listed) flags += 'l';
    if (m.onward) flags += 'o';
    if (m.repeatFirst) flags += 'r';
    if (m.restarts) flags += 's';
    if (m.onlyTime) flags += 't';
    return flags;
}

// A move becomes label, lines, runs and flags, in that order. A listed move "Play" with lines
// "press Play" and "wait 0.2" and runs "Play" gives four parts: "Play", the two lines joined by
// kLine, "Play" and "l".
std::string movesText(const Path& path) {
    std::vector<std::string> moves;
    for (const Move& m : path)
        moves.push_back(m.label + kPart + join(m.lines, kLine) + kPart + join(m.runs, kLine) + kPart + flagsOf(m));
    return join(moves, kItem);
}

// The reverse of movesText: flags are looked up by letter, so their order is free, but each letter
// must match the one flagsOf writes. An item without exactly four parts is left out of the path.
Path pathOf(const std::string& text) {
    Path path;
    if (text.empty()) return path;
    for (const std::string& item : split(text, kItem)) {
        const std::vector<std::string> parts = split(item, kPart);
        if (parts.size() != 4) continue;
        const std::string& flags = parts[3];
        path.push_back({.label = parts[0],
                        .lines = split(parts[1], kLine),
                        .runs = parts[2].empty() ? std::vector<std::string>{} : split(parts[2], kLine),
                        .listed = flags.find('l') != std::string::npos,
                        .onward = flags.find('o') != std::string::npos,
                        .repeatFirst = flags.find('r') != std::string::npos,
                        .restarts = flags.find('s') != std::string::npos,
                        .onlyTime = flags.find('t') != std::string::npos});
    }
    return path;
}

// applyRecord compares against these same words and reads any other word as Failed.
std::string endingName(Ending ending) {
    return ending == Ending::Crashed ? "crashed" : ending == Ending::Hung ? "hung" : "failed";
}

}  // namespace

std::string handlersRecord(const std::string& scene, const std::vector<std::string>& handlers) {
    return record({"H", scene, join(handlers, kItem)});
}
std::string reachedRecord(const HandlerKey& key, const Path& path) { return record({"R", key.first, key.second, movesText(path)}); }
std::string effectiveRecord(const HandlerKey& key) { return record({"V", key.first, key.second}); }
std::string unreplayedRecord(const HandlerKey& key) { return record({"U", key.first, key.second}); }
std::string shownRecord(const HandlerKey& key, const std::string& screen) { return record({"S", key.first, key.second, screen}); }
std::string screenRecord(const std::string& screen, const std::string& scene) { return record({"N", screen, scene}); }
std::string edgeRecord(const std::pair<std::string, std::string>& ends, const std::string& label) {
    return record({"E", ends.first, ends.second, label});
}
std::string faultRecord(const Fault& fault) {
    std::string what = fault.what;
    // A newline would end the record early, as records are read a line at a time. kPart can stand
    // in for it here because this field is never split into parts; applyRecord turns it back.
    for (char& c : what) c = c == '\n' ? kPart : c;
    return record({"F", what, movesText(fault.path), endingName(fault.ending), std::to_string(fault.signal)});
}
std::string countsRecord(const SearchResult& r) {
    std::ostringstream seconds;
    // 17 significant digits are enough for a double to come back from text as the same value.
    seconds << std::setprecision(17) << r.seconds;
    return record({"C", std::to_string(r.moves), std::to_string(r.replayedLines), std::to_string(r.states), seconds.str(),
                   r.partial ? "partial" : "whole"});
}

bool applyRecord(SearchResult& r, const std::string& line) {
    const std::vector<std::string> f = split(line, kField);
    // The tag must be exactly one character, so an empty line, which splits into one empty field,
    // is refused here.
    if (f.empty() || f[0].size() != 1) return false;
    try {
        switch (f[0][0]) {
            // The right side is evaluated first, so when the list field is missing, at() throws
            // before the scene gets an entry.
            case 'H': r.handlers[f.at(1)] = f.at(2).empty() ? std::vector<std::string>{} : split(f.at(2), kItem); break;
            case 'R':
                r.reached[{f.at(1), f.at(2)}] = pathOf(f.at(3));
                // Together with the check under 'U', this keeps a handler out of unreplayed once
                // it has a path, whichever of the two records comes first.
                r.unreplayed.erase({f.at(1), f.at(2)});
                break;
            case 'V': r.effective.insert({f.at(1), f.at(2)}); break;
            case 'U':
                if (!r.reached.contains({f.at(1), f.at(2)})) r.unreplayed.insert({f.at(1), f.at(2)});
                break;
            // emplace keeps the first screen recorded for a handler, and 'E' likewise keeps an
            // edge's first label, while 'N' overwrites.
            case 'S': r.shown.emplace(HandlerKey{f.at(1), f.at(2)}, f.at(3)); break;
            case 'N': r.screens[f.at(1)] = f.at(2); break;
            case 'E': r.edges.emplace(std::make_pair(f.at(1), f.at(2)), f.at(3)); break;
            case 'F': {
                std::string what = f.at(1);
                for (char& c : what) c = c == kPart ? '\n' : c;
                Fault fault{what, pathOf(f.at(2)),
                            f.at(3) == "crashed" ? Ending::Crashed : f.at(3) == "hung" ? Ending::Hung : Ending::Failed,
                            std::stoi(f.at(4))};
                // A fault shrunk since replaces the one first sent.
                auto same = std::find_if(r.faults.begin(), r.faults.end(),
                                         [&](const Fault& known) { return kindOf(known.what) == kindOf(what); });
                // A replaced fault keeps its place in the list, and its path, ending and signal
                // change along with its text.
                if (same == r.faults.end()) r.faults.push_back(std::move(fault));
                else *same = std::move(fault);
                break;
            }
            case 'C':
                r.moves = std::stoll(f.at(1));
                r.replayedLines = std::stoll(f.at(2));
                r.states = std::stoull(f.at(3));
                r.seconds = std::stod(f.at(4));
                r.partial = f.at(5) == "partial";
                break;
            default: return false;
        }
    } catch (const std::exception&) {
        // A missing field makes at() throw and a malformed number makes the conversion throw; both
        // end here as a refused record.
        return false;
    }
    return true;
}

std::string serialize(const SearchResult& r) {
    std::string text;
    auto add = [&](const std::string& line) { text += line + '\n'; };
    for (const auto& [scene, handlers] : r.handlers) add(handlersRecord(scene, handlers));
    for (const auto& [key, path] : r.reached) add(reachedRecord(key, path));
    for (const auto& key : r.effective) add(effectiveRecord(key));
    for (const auto& key : r.unreplayed) add(unreplayedRecord(key));
    for (const auto& [key, screen] : r.shown) add(shownRecord(key, screen));
    for (const auto& [screen, scene] : r.screens) add(screenRecord(screen, scene));
    for (const auto& [ends, label] : r.edges) add(edgeRecord(ends, label));
    for (const Fault& f : r.faults) add(faultRecord(f));
    add(countsRecord(r));
    return text;
}

// A refused line is skipped and reading goes on, so one cut record does not cost the ones after
// it. Empty text gives a default result.
SearchResult deserialize(const std::string& text) {
    SearchResult r;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) applyRecord(r, line);
    return r;
}

}  // namespace explore
