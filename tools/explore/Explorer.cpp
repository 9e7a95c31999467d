#include "tools/explore/Explorer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <random>
#include <sstream>
#include <tuple>
#include <unordered_map>

#include "tools/explore/Findings.h"
#include "tools/explore/Fingerprint.h"
#include "tools/explore/ProfileInvariants.h"
#include "tools/explore/Trail.h"

namespace explore {

namespace {

// A state holds one count or timer only up to here: past it, more is the same state.
constexpr std::int32_t kCountsUpTo = 10;
constexpr std::uint32_t kNone = UINT32_MAX;
// Checkpoints hold a profile each: past this many, a new start goes back to an older one.
constexpr std::size_t kMostCheckpoints = 1024;
// A state costs about a kilobyte: past this many the search stops, whatever its budget, so
// that a search process stays within a few hundred megabytes.
constexpr std::size_t kMostStates = 300'000;
// The most times a move repeats its first line until the game refuses it.
constexpr std::size_t kMostRepeats = 200;
// Replays a handler's path may take to be shortened, so that a moves budget shortens the same
// on every machine: delta debugging needs a few per move.
std::size_t shortenTries(const Path& path) { return path.size() <= 6 ? 0 : std::min<std::size_t>(120, 3 * path.size()); }

std::string progressKey(const std::vector<platform::StoredEntry>& entries) {
    std::string key;
    for (const platform::StoredEntry& entry : entries) {
        key += entry.key;
        key += '=';
        if (const auto* value = std::get_if<std::int32_t>(&entry.value))
            key += *value > kCountsUpTo ? std::string("many") : std::to_string(*value);
        else key += 't';  // a moment or a name: its being there is what counts
        key += ';';
    }
    return key;
}

std::string lastPart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The map's name of a screen: the scene and the panels whose buttons it shows.
std::string screenName(const Screen& screen) {
    std::vector<std::string> panels;
    for (const ScreenButton& button : screen.buttons) {
        const std::string panel = lastPart(button.panel);
        if (std::find(panels.begin(), panels.end(), panel) == panels.end()) panels.push_back(panel);
    }
    std::string name = screen.scene.empty() ? std::string("(no scene)") : screen.scene;
    if (panels.empty()) return name + ": nothing to press";
    name += ":";
    for (std::size_t i = 0; i < panels.size(); ++i) name += (i ? " + " : " ") + panels[i];
    return name;
}

std::string screenKey(const Screen& screen) {
    std::string key = screen.scene + '|';
    for (const std::string& panel : screen.panels) key += panel + ',';
    key += '|';
    for (const ScreenButton& button : screen.buttons)
        for (const std::string& press : button.presses) key += press + ',';
    key += screen.timeScale > 0 ? "|runs" : "|still";
    return key;
}

// The seconds of game time a move lets pass by its waits, if that is all it is known to take.
std::optional<double> waitedSeconds(const Move& move) {
    double seconds = 0;
    for (const std::string& line : move.lines) {
        if (line.rfind("wait ", 0) != 0) continue;
        char* end = nullptr;
        const double value = std::strtod(line.c_str() + 5, &end);
        if (end == line.c_str() + 5 || *end != '\0') return std::nullopt;  // "wait until", "wait 3s"
        seconds += value;
    }
    return seconds;
}

Move waitOf(double seconds) {
    std::ostringstream text;
    text << "wait " << std::round(seconds * 1000) / 1000;
    return {.label = text.str(), .lines = {text.str()}, .onlyTime = true};
}

// A game as it stood just before the app was started again, and the moves from a fresh start
// that made it: starting the app on it again stands for replaying them all.
struct Checkpoint {
    Snapshot game;
    ProfileInvariants checker;
    Settings settings;
    std::vector<std::uint32_t> path;  // interned moves
};

struct Played {
    LineResult result;
    bool changed = false;  // a press or callback that changed what the player sees or the profile
};

// One game being walked, with the checker that follows its profile and the moves from a
// fresh start that made it (what the trail shows when the process dies).
class Walker {
public:
    Walker(const SearchOptions& options, const std::vector<std::string>& boot) : options_(options), boot_(boot) {}

    // A fresh start of the app, or one on a checkpoint's game whose path is given: "" or the
    // fault it showed.
    std::string fresh(const Checkpoint* from = nullptr, Path pathOfCheckpoint = {}) {
        path_ = std::move(pathOfCheckpoint);
        writeTrail();
        if (from) {
            game_ = std::make_unique<ExploredGame>(options_.registerScenes, from->game);
            checker_ = from->checker;
            settings_ = from->settings;
            const Settings start;
            std::vector<std::string> setUp;
            if (settings_.video != start.video) setUp.push_back("host video " + settings_.video);
            if (settings_.network != start.network) setUp.push_back("device network " + settings_.network);
            if (settings_.language != start.language) setUp.push_back("device language " + settings_.language);
            for (const std::string& line : setUp)
                if (const LineResult result = runLine(line); result.kind != LineResult::Kind::Done)
                    return "the checkpoint's set-up failed at \"" + line + "\": " + result.message;
        } else {
            game_ = std::make_unique<ExploredGame>(options_.registerScenes);
            checker_ = ProfileInvariants();
            settings_ = Settings();
        }
        for (const std::string& line : boot_) {
            const LineResult result = runLine(line);
            if (result.kind != LineResult::Kind::Done) return "the start failed at \"" + line + "\": " + result.message;
        }
        return brokenRules("the start");
    }

    Checkpoint checkpoint() const { return {game_->snapshot(), checker_, settings_, {}}; }

    // Runs a move: Done, Refused (the game is left as it stood, or may not be) or Fault. A move
    // that repeats its first line comes back as the lines it ran, so that it replays the same.
    // `effect`: whether to find out if the move changed the game.
    Played play(Move& move, bool effect = false) {
        Trail* trail = Trail::current();
        if (trail) {
            if (trail->owner() != this) writeTrail();
            trail->append(move);
        }
        Played played;
        std::uint64_t before = 0;
        bool refused = false;
        if (effect) {
            refused = move.listed && game_->pressRefused(move.lines.front());
            if (!refused) before = game_->fingerprint();
        }
        played.result = playLines(move, effect && !refused ? &before : nullptr, played.changed);
        if (played.result.kind == LineResult::Kind::Done) path_.push_back(move);
        else if (trail) writeTrail();  // the move did not happen: the trail goes back to the path
        return played;
    }
    LineResult replay(const Move& move) {
        Move own = move;
        return play(own).result;
    }

    ExploredGame& game() { return *game_; }
    const Settings& settings() const { return settings_; }
    const Path& path() const { return path_; }

private:
    void writeTrail() {
        Trail* trail = Trail::current();
        if (!trail) return;
        std::vector<const Move*> moves;
        moves.reserve(path_.size());
        for (const Move& move : path_) moves.push_back(&move);
        trail->reset(boot_, moves, this);
    }

    LineResult runLine(const std::string& line, bool listed = false) {
        if (Trail* trail = Trail::current()) trail->running();
        return game_->run(line, listed);
    }

    LineResult playLines(Move& move, const std::uint64_t* before, bool& changed) {
        std::size_t from = 0;
        if (move.repeatFirst) {
            std::vector<std::string> ran;
            for (std::size_t n = 0; n < kMostRepeats; ++n) {
                LineResult result = runLine(move.lines.front());
                if (result.kind == LineResult::Kind::Fault) {
                    result.message = "a game fault at \"" + move.lines.front() + "\": " + result.message;
                    return result;
                }
                if (result.kind == LineResult::Kind::Refused) {
                    if (ran.empty()) return result;
                    break;
                }
                ran.push_back(move.lines.front());
            }
            from = ran.size();
            ran.insert(ran.end(), move.lines.begin() + 1, move.lines.end());
            move.lines = std::move(ran);
            move.repeatFirst = false;
        }
        for (std::size_t i = from; i < move.lines.size(); ++i) {
            LineResult result = runLine(move.lines[i], move.listed && i == 0);
            if (result.kind == LineResult::Kind::Fault) {
                result.message = "a game fault at \"" + move.lines[i] + "\": " + result.message;
                return result;
            }
            // A line that cannot act at this state (its wait not met, no enemy left) drops the move.
            if (result.kind == LineResult::Kind::Refused) return result;
            // Right after the press or callback itself, before time runs on and timers change.
            if (i == 0 && before) changed = game_->fingerprint() != *before;
        }
        settings_.follow(move);
        if (move.label == "MissionSelectionManager._SwitchButton") checker_.slotsMayBeExchanged();
        if (std::string broken = brokenRules("\"" + move.lines.front() + "\""); !broken.empty())
            return {LineResult::Kind::Fault, broken};
        return {};
    }

    std::string brokenRules(const std::string& after) {
        const std::vector<std::string> broken = checker_.check(game_->profile());
        if (broken.empty()) return {};
        std::string text = "the profile breaks its rules after " + after + ":";
        for (const std::string& rule : broken) text += " " + rule + ";";
        return text;
    }

    const SearchOptions& options_;
    const std::vector<std::string>& boot_;
    std::unique_ptr<ExploredGame> game_;
    ProfileInvariants checker_;
    Settings settings_;
    Path path_;
};

bool replays(const SearchOptions& options, const std::vector<std::string>& boot, const Path& path) {
    Walker check(options, boot);
    if (!check.fresh().empty()) return false;
    for (const Move& move : path)
        if (check.replay(move).kind != LineResult::Kind::Done) return false;
    return true;
}

// The path without its loops: a stretch of moves after which the player sees the same and the
// profile and settings are as they were before it (the language switched there and back, a
// shop opened and shut) is cut, the last move kept. What the game keeps out of sight may still
// differ, so the caller checks the result.
// `texts`: whether what the texts say (timers among them) must be the same too.
Path withoutLoops(const SearchOptions& options, const std::vector<std::string>& boot, const Path& path, bool texts) {
    if (path.size() < 3) return path;
    Walker walker(options, boot);
    if (!walker.fresh().empty()) return path;
    auto seen = [&] { return fingerprintOf(walker.settings().key(), walker.game().fingerprint(texts)); };
    std::vector<std::size_t> kept;                     // indices into path
    std::vector<std::uint64_t> after{seen()};          // after[k]: the game after kept[0..k)
    std::unordered_map<std::uint64_t, std::size_t> at{{after[0], 0}};
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        if (walker.replay(path[i]).kind != LineResult::Kind::Done) return path;
        kept.push_back(i);
        const std::uint64_t now = seen();
        if (const auto loop = at.find(now); loop != at.end()) {
            for (std::size_t k = loop->second + 1; k < after.size(); ++k) at.erase(after[k]);
            kept.resize(loop->second);
            after.resize(loop->second + 1);
            continue;
        }
        at.emplace(now, after.size());
        after.push_back(now);
    }
    Path cut;
    for (std::size_t i : kept) cut.push_back(path[i]);
    cut.push_back(path.back());
    return cut;
}

// The moves the search has made, each kept once: states refer to them by number.
class MoveTable {
public:
    std::uint32_t intern(const Move& move) {
        std::string key = move.label;
        for (const std::string& line : move.lines) key += '\x1f' + line;
        key += move.repeatFirst ? "\x1er" : "\x1e";
        const auto [at, added] = ids_.emplace(std::move(key), static_cast<std::uint32_t>(moves_.size()));
        if (added) moves_.push_back(move);
        return at->second;
    }
    const Move& operator[](std::uint32_t id) const { return moves_[id]; }

private:
    std::deque<Move> moves_;  // a deque keeps references to the moves valid as it grows
    std::unordered_map<std::string, std::uint32_t> ids_;
};

// A move that can be made in a state: which, what it led to, how often it was tried.
struct Slot {
    std::uint32_t move = kNone;
    std::uint32_t next = kNone;  // the state it led to, the last time it was made
    std::uint32_t made = kNone;  // the move as it ran then (a repeated first line as often as it ran)
    std::uint16_t tried = 0;
    bool dead = false;           // refused or faulty here: never tried again
};

// A state as the search keeps it: no copy of the game, only its key's hash (in the index), the
// shortest known way to it (a parent and a move) and its moves.
struct State {
    std::uint32_t screen = 0;          // the map's screen it shows
    std::uint32_t parent = 0;
    std::uint32_t move = kNone;        // from the parent; none for the start
    std::uint32_t depth = 0;
    std::uint32_t checkpoint = kNone;  // the game just before the start that led here
    std::uint32_t untried = 0;
    std::vector<Slot> slots;
};

class Search {
public:
    Search(const SearchOptions& options, FindingsSink* sink)
        : options_(options),
          boot_(options.boot.empty() ? defaultBoot() : options.boot),
          walker_(options_, boot_),
          random_(options.seed),
          sink_(sink) {
        if (!options_.registerScenes) options_.registerScenes = gameScenes();
        result_.handlers = handlersByScene(options_.registerScenes);
        for (const auto& [scene, handlers] : result_.handlers) {
            send(handlersRecord(scene, handlers));
            for (const std::string& handler : handlers) {
                sceneOf_.emplace(handler, scene);
                unreached_.insert({scene, handler});
            }
        }
    }

    SearchResult run() {
        const auto began = Clock::now();
        auto spent = [&] {
            if (states_.size() >= kMostStates) return true;
            if (options_.moves) return result_.moves >= *options_.moves;
            if (result_.moves % 32 != 0) return false;
            const auto now = Clock::now();
            if (options_.searchUntil) return now >= *options_.searchUntil;
            return std::chrono::duration<double>(now - began).count() >= options_.seconds;
        };
        if (std::string fault = walker_.fresh(); !fault.empty()) {
            result_.faults.push_back({fault, {}});
            send(faultRecord(result_.faults.back()));
            return finish(began);
        }
        current_ = enter(kNone, 0);
        while (!spent()) step();
        return finish(began);
    }

private:
    void send(const std::string& record) {
        if (sink_) sink_->found(record);
    }

    SearchResult finish(Clock::time_point began) {
        result_.seconds = std::chrono::duration<double>(Clock::now() - began).count();
        result_.states = states_.size();
        send(countsRecord(result_));
        shrinkFaults();  // first: a fault file matters more than a shorter path
        if (options_.shortenPaths) shortenPaths();
        result_.states = states_.size();
        send(countsRecord(result_));
        return std::move(result_);
    }

    bool shortenTimeLeft() const { return !options_.shortenUntil || Clock::now() < *options_.shortenUntil; }

    // Each handler's path: the shortest over every move seen between states (breadth first from
    // the start), if it replays, else the one found; then delta-debugged.
    void shortenPaths() {
        std::vector<std::uint32_t> distance(states_.size(), kNone), via(states_.size(), kNone), from(states_.size(), kNone);
        std::deque<std::uint32_t> queue{0};
        if (!states_.empty()) distance[0] = 0;
        while (!queue.empty()) {
            const std::uint32_t at = queue.front();
            queue.pop_front();
            for (const Slot& slot : states_[at].slots) {
                if (slot.dead || slot.next == kNone || distance[slot.next] != kNone) continue;
                distance[slot.next] = distance[at] + 1;
                via[slot.next] = slot.made;
                from[slot.next] = at;
                queue.push_back(slot.next);
            }
        }
        // Per handler, the nearest state with a press of it that ran.
        std::map<HandlerKey, std::pair<std::uint32_t, std::uint32_t>> nearest;  // state, move
        for (std::uint32_t s = 0; s < states_.size(); ++s) {
            if (distance[s] == kNone) continue;
            const std::string& scene = screenScene_[states_[s].screen];
            for (const Slot& slot : states_[s].slots) {
                if (slot.dead || slot.next == kNone) continue;
                for (const std::string& handler : moves_[slot.made].runs) {
                    const HandlerKey key{sceneFor(handler, scene), handler};
                    auto [at, added] = nearest.emplace(key, std::make_pair(s, slot.made));
                    if (!added && distance[s] < distance[at->second.first]) at->second = {s, slot.made};
                }
            }
        }
        // The same over screens alone, whatever the profile under them: shorter still, and
        // kept when it replays.
        const std::size_t screens = screenNames_.size();
        std::vector<std::uint32_t> screenDistance(screens, kNone), screenVia(screens, kNone), screenFrom(screens, kNone);
        // (depth of the state it was made in, move, to screen): the move made nearest the start
        // first, as the likeliest to act the same from a fresh start.
        std::vector<std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>>> screenEdges(screens);
        for (const State& state : states_)
            for (const Slot& slot : state.slots)
                if (!slot.dead && slot.next != kNone && states_[slot.next].screen != state.screen)
                    screenEdges[state.screen].push_back({state.depth, slot.made, states_[slot.next].screen});
        for (auto& edges : screenEdges) std::stable_sort(edges.begin(), edges.end());
        if (!states_.empty()) {
            std::deque<std::uint32_t> open{states_[0].screen};
            screenDistance[states_[0].screen] = 0;
            while (!open.empty()) {
                const std::uint32_t at = open.front();
                open.pop_front();
                for (const auto& [depth, move, to] : screenEdges[at]) {
                    if (screenDistance[to] != kNone) continue;
                    screenDistance[to] = screenDistance[at] + 1;
                    screenVia[to] = move;
                    screenFrom[to] = at;
                    open.push_back(to);
                }
            }
        }
        std::map<HandlerKey, std::pair<std::uint32_t, std::uint32_t>> nearestScreen;  // screen, move
        for (const State& state : states_) {
            if (screenDistance[state.screen] == kNone) continue;
            const std::string& scene = screenScene_[state.screen];
            for (const Slot& slot : state.slots) {
                if (slot.dead || slot.next == kNone) continue;
                for (const std::string& handler : moves_[slot.made].runs) {
                    const HandlerKey key{sceneFor(handler, scene), handler};
                    auto [at, added] = nearestScreen.emplace(key, std::make_pair(state.screen, slot.made));
                    if (!added && screenDistance[state.screen] < screenDistance[at->second.first]) at->second = {state.screen, slot.made};
                }
            }
        }
        // Pass by pass, the cheapest first, as far as the time goes.
        std::vector<std::pair<const HandlerKey, Path>*> order;
        for (auto& entry : result_.reached) order.push_back(&entry);
        std::set<HandlerKey> changed;
        // A handler pressed on a screen: the shortest path of a press that led to that screen
        // (or to the one before it, then the wait that led on), then its own press. Twice over,
        // the shortest first, so that short ways build on each other.
        std::map<std::string, std::vector<std::pair<std::string, std::string>>> ledTo;  // screen: (from, label)
        for (const auto& [ends, label] : result_.edges) ledTo[ends.second].push_back({ends.first, label});
        // The ways known to a screen, shortest first: a press's path that led into it, or the
        // path of a press made on the screen before it and the wait that then led on (a press
        // that starts a level shows the same screen until the wait).
        auto waysTo = [&](const std::string& screen) {
            std::vector<Path> ways;
            for (const auto& [from, label] : ledTo[screen]) {
                const bool waits = label.rfind("wait ", 0) == 0;
                for (const auto& [key, other] : result_.reached) {
                    if (!waits && key.second == label) ways.push_back(other);
                    if (waits)
                        if (const auto on = result_.shown.find(key); on != result_.shown.end() && on->second == from) {
                            ways.push_back(other);
                            ways.back().push_back({.label = label, .lines = {label}, .onlyTime = true});
                        }
                }
            }
            std::stable_sort(ways.begin(), ways.end(), [](const Path& a, const Path& b) { return a.size() < b.size(); });
            if (ways.size() > 12) ways.resize(12);
            return ways;
        };
        for (int round = 0; round < 2; ++round) {
            std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->second.size() < b->second.size(); });
            for (auto* entry : order) {
                if (!shortenTimeLeft()) break;
                Path& path = entry->second;
                const auto shown = result_.shown.find(entry->first);
                if (shown == result_.shown.end() || path.size() < 3) continue;
                for (Path joined : waysTo(shown->second)) {
                    if (joined.size() + 1 >= path.size()) break;
                    joined.push_back(path.back());
                    if (replays(options_, boot_, joined)) {
                        path = std::move(joined);
                        changed.insert(entry->first);
                        break;
                    }
                }
            }
        }
        // Then the paths over the graph of states, then the loops cut, the shortest paths first.
        for (auto* entry : order) {
            if (!shortenTimeLeft()) break;
            const HandlerKey& key = entry->first;
            Path& path = entry->second;
            const std::size_t before = path.size();
            if (const auto at = nearestScreen.find(key);
                at != nearestScreen.end() && screenDistance[at->second.first] + 1 < path.size()) {
                Path coarse;
                for (std::uint32_t sc = at->second.first; screenFrom[sc] != kNone; sc = screenFrom[sc]) coarse.push_back(moves_[screenVia[sc]]);
                std::reverse(coarse.begin(), coarse.end());
                coarse.push_back(moves_[at->second.second]);
                if (replays(options_, boot_, coarse)) path = std::move(coarse);
            }
            if (const auto at = nearest.find(key); at != nearest.end() && distance[at->second.first] + 1 < path.size()) {
                Path bfs;
                for (std::uint32_t s = at->second.first; from[s] != kNone; s = from[s]) bfs.push_back(moves_[via[s]]);
                std::reverse(bfs.begin(), bfs.end());
                bfs.push_back(moves_[at->second.second]);
                if (replays(options_, boot_, bfs)) path = std::move(bfs);
            }
            if (path.size() < before) changed.insert(key);
        }
        std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->second.size() < b->second.size(); });
        for (auto* entry : order) {
            if (!shortenTimeLeft()) break;
            Path& path = entry->second;
            for (bool texts : {false, true}) {
                if (path.size() <= 2) break;
                Path cut = withoutLoops(options_, boot_, path, texts);
                if (cut.size() < path.size() && replays(options_, boot_, cut)) {
                    path = std::move(cut);
                    changed.insert(entry->first);
                }
            }
        }
        std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->second.size() > b->second.size(); });
        for (auto* entry : order) {
            if (!shortenTimeLeft() || replaysLeft_ == 0) break;
            const std::string handler = entry->first.second;
            Path& path = entry->second;
            Path shorter = shorten(
                path,
                [&](const Path& candidate) {
                    if (replaysLeft_ == 0) return false;
                    --replaysLeft_;
                    return !candidate.empty() &&
                           std::find(candidate.back().runs.begin(), candidate.back().runs.end(), handler) !=
                               candidate.back().runs.end() &&
                           replays(options_, boot_, candidate);
                },
                shortenTries(path), options_.shortenUntil);
            if (shorter.size() < path.size()) {
                path = std::move(shorter);
                changed.insert(entry->first);
            }
        }
        for (const HandlerKey& key : changed) send(reachedRecord(key, result_.reached.at(key)));
    }

    void shrinkFaults() {
        for (Fault& fault : result_.faults) {
            if (fault.path.empty() || !shortenTimeLeft()) continue;
            const std::string kind = kindOf(fault.what);
            fault.path = shorten(
                fault.path, [&](const Path& candidate) { return showsFault(options_, candidate, fault.what); },
                400, options_.shortenUntil);
            send(faultRecord(fault));
        }
    }

    std::uint64_t draw(std::uint64_t n) { return n == 0 ? 0 : random_() % n; }

    std::uint32_t screenId(const std::string& name, const std::string& scene) {
        const auto [at, added] = screenIds_.emplace(name, static_cast<std::uint32_t>(screenScene_.size()));
        if (added) {
            screenScene_.push_back(scene);
            screenNames_.push_back(name);
            result_.screens.emplace(name, scene);
            send(screenRecord(name, scene));
        }
        return at->second;
    }

    // The state the game shows now, entered by `move` from `from`; a new one is added.
    std::uint32_t enter(std::uint32_t move, std::uint32_t from) {
        const Screen screen = walker_.game().screen();
        std::uint64_t key = fingerprintOf(screenKey(screen));
        key = fingerprintOf(walker_.settings().key(), key);
        key = fingerprintOf(progressKey(walker_.game().profile()), key);
        const std::uint32_t screen_ = screenId(screenName(screen), screen.scene);
        if (!shownScreens_.contains(screen_)) {
            shownScreens_.insert(screen_);
            for (const ScreenButton& button : screen.buttons)
                for (const std::string& press : button.presses)
                    if (result_.shown.emplace(HandlerKey{screen.scene, press.substr(6)}, screenNames_[screen_]).second)
                        send(shownRecord({screen.scene, press.substr(6)}, screenNames_[screen_]));
        }
        if (move != kNone && states_[from].screen != screen_) {
            const auto ends = std::make_pair(screenNames_[states_[from].screen], screenNames_[screen_]);
            if (result_.edges.emplace(ends, moves_[move].label).second) send(edgeRecord(ends, moves_[move].label));
        }
        const auto [at, added] = index_.emplace(key, static_cast<std::uint32_t>(states_.size()));
        if (!added) {
            State& known = states_[at->second];
            if (move != kNone && states_[from].depth + 1 < known.depth) {
                known.parent = from;
                known.move = move;
                known.depth = states_[from].depth + 1;
            }
            return at->second;
        }
        State state;
        state.screen = screen_;
        state.parent = from;
        state.move = move;
        state.depth = move != kNone ? states_[from].depth + 1 : 0;
        for (const Move& each : movesOn(screen, walker_.settings(), boot_))
            if (!options_.avoided.contains(each.lines.front())) state.slots.push_back({.move = moves_.intern(each)});
        if (move != kNone && moves_[move].listed)
            if (std::optional<Move> again = repeated(moves_[move], screen))
                state.slots.push_back({.move = moves_.intern(*again)});
        state.slots.shrink_to_fit();
        state.untried = static_cast<std::uint32_t>(state.slots.size());
        states_.push_back(std::move(state));
        if (states_.back().depth < options_.longestPath) open_.push_back(static_cast<std::uint32_t>(states_.size() - 1));
        if (Trail* trail = Trail::current()) trail->countStates(states_.size());
        return static_cast<std::uint32_t>(states_.size() - 1);
    }

    std::size_t unreachedRuns(const Move& move, const std::string& scene) const {
        std::size_t count = 0;
        for (const std::string& handler : move.runs) count += unreached_.contains({sceneFor(handler, scene), handler});
        return count;
    }

    bool ineffectiveRuns(const Move& move, const std::string& scene) const {
        for (const std::string& handler : move.runs)
            if (!result_.effective.contains({sceneFor(handler, scene), handler})) return true;
        return false;
    }

    std::string sceneFor(const std::string& handler, const std::string& scene) const {
        if (unreached_.contains({scene, handler}) || result_.handlers.count(scene) == 0) return scene;
        const auto [first, last] = sceneOf_.equal_range(handler);
        for (auto it = first; it != last; ++it)
            if (it->second == scene) return scene;
        return first == last ? scene : first->second;
    }

    Path pathTo(std::uint32_t state) const {
        Path path;
        for (std::uint32_t at = state; states_[at].move != kNone; at = states_[at].parent) path.push_back(moves_[states_[at].move]);
        std::reverse(path.begin(), path.end());
        return path;
    }

    // Back to a known state: from the last start of the app on its path, the game kept just
    // before that start is started again and the moves since are replayed; without one, the
    // whole path from a fresh start (the engine is deterministic).
    void restore(std::uint32_t state) {
        std::vector<std::uint32_t> since;
        std::uint32_t at = state;
        while (states_[at].move != kNone && states_[at].checkpoint == kNone) {
            since.push_back(at);
            at = states_[at].parent;
        }
        const Checkpoint* from = states_[at].checkpoint != kNone ? &checkpoints_[states_[at].checkpoint] : nullptr;
        Path prefix;
        if (from)
            for (std::uint32_t id : from->path) prefix.push_back(moves_[id]);
        walker_.fresh(from, std::move(prefix));
        walkCheckpoint_ = states_[at].checkpoint;
        walkStart_ = walker_.path().size();
        for (auto it = since.rbegin(); it != since.rend(); ++it) {
            Move move = moves_[states_[*it].move];
            result_.replayedLines += static_cast<std::int64_t>(move.lines.size());
            if (walker_.play(move).result.kind != LineResult::Kind::Done) break;  // the abstraction merged unlike games
            at = enter(states_[*it].move, at);
        }
        current_ = at;
    }

    // A state with moves not tried yet: one whose moves run unreached handlers, else one of the
    // newest or any, drawn by the seed.
    std::optional<std::uint32_t> frontier() {
        // States all tried leave the list as it is looked at, so a look costs the open ones only.
        std::erase_if(open_, [&](std::uint32_t i) { return states_[i].untried == 0; });
        if (open_.empty()) return std::nullopt;
        // The newest open states are looked through for a move that runs an unreached handler.
        const std::size_t newest = std::min<std::size_t>(open_.size(), 256);
        for (std::size_t k = 0; k < newest; ++k) {
            const std::uint32_t i = open_[open_.size() - 1 - k];
            const std::string& scene = screenScene_[states_[i].screen];
            for (const Slot& slot : states_[i].slots)
                if (slot.tried == 0 && unreachedRuns(moves_[slot.move], scene) > 0) return i;
        }
        if (draw(2) == 0) return open_[open_.size() - 1 - draw(std::min<std::size_t>(open_.size(), 16))];
        return open_[draw(open_.size())];
    }

    std::size_t choose(const State& state, const std::string& scene, bool& nothingNew) {
        std::size_t best = 0;
        std::int64_t bestScore = INT64_MIN;
        for (std::size_t i = 0; i < state.slots.size(); ++i) {
            const Slot& slot = state.slots[i];
            if (slot.dead) continue;
            const std::int64_t score = 10'000 * static_cast<std::int64_t>(unreachedRuns(moves_[slot.move], scene)) +
                                       (slot.tried == 0 ? 1000 : 0) - 10 * slot.tried +
                                       static_cast<std::int64_t>(draw(100));
            if (score > bestScore) {
                bestScore = score;
                best = i;
            }
        }
        nothingNew = bestScore < 1000;
        return best;
    }

    static bool allDead(const State& state) {
        return std::all_of(state.slots.begin(), state.slots.end(), [](const Slot& s) { return s.dead; });
    }

    void step() {
        const State& state = states_[current_];
        const std::string scene = screenScene_[state.screen];
        bool nothingNew = false;
        std::size_t pick = choose(state, scene, nothingNew);
        if (allDead(state) || walker_.path().size() - walkStart_ >= options_.longestPath || (nothingNew && draw(100) < 60)) {
            // Going back makes no move: past a few in a row the search presses on from here.
            if (const auto target = restoresInARow_ < 64 ? frontier() : std::nullopt) {
                ++restoresInARow_;
                restore(*target);
                return;
            }
        }
        if (nothingNew) {
            // Nothing new in reach here: on through the mission, else a random move.
            std::vector<std::size_t> onward;
            for (std::size_t i = 0; i < state.slots.size(); ++i)
                if (moves_[state.slots[i].move].onward && !state.slots[i].dead) onward.push_back(i);
            if (!onward.empty() && draw(100) < 80) pick = onward[draw(onward.size())];
        }
        ++result_.moves;
        if (Trail* trail = Trail::current()) trail->countMove();
        if (state.slots.empty() || state.slots[pick].dead) {  // every move here is dead and no state is open
            restore(0);
            return;
        }
        restoresInARow_ = 0;
        const std::uint32_t from = current_;
        Slot& slot = states_[from].slots[pick];
        Move move = moves_[slot.move];
        if (slot.tried == 0) --states_[from].untried;
        if (slot.tried < UINT16_MAX) ++slot.tried;
        std::optional<Checkpoint> before;
        if (move.restarts && checkpoints_.size() < kMostCheckpoints) before = walker_.checkpoint();
        const Path walked = before ? walker_.path() : Path();
        const bool wantEffect = !move.runs.empty() && ineffectiveRuns(move, scene);
        const Played played = walker_.play(move, wantEffect);
        if (played.result.kind != LineResult::Kind::Done) {
            states_[from].slots[pick].dead = true;
            if (played.result.kind == LineResult::Kind::Fault) keepFault(played.result.message, move);
            restore(from);
            return;
        }
        // A move whose first line repeated is kept as the lines it ran.
        const std::uint32_t made = move.lines == moves_[slot.move].lines ? slot.move : moves_.intern(move);
        std::vector<HandlerKey> pathless;
        for (const std::string& handler : move.runs) {
            const HandlerKey key{sceneFor(handler, scene), handler};
            if (played.changed && result_.effective.insert(key).second) send(effectiveRecord(key));
            if (unreached_.erase(key) || !result_.reached.contains(key)) pathless.push_back(key);
        }
        current_ = enter(made, from);
        states_[from].slots[pick].next = current_;
        states_[from].slots[pick].made = made;
        if (before && current_ != from && states_[current_].checkpoint == kNone) {
            for (const Move& m : walked) before->path.push_back(moves_.intern(m));
            before->path.push_back(made);
            states_[current_].checkpoint = static_cast<std::uint32_t>(checkpoints_.size());
            checkpoints_.push_back(std::move(*before));
        }
        if (pathless.empty()) return;
        // A replay is a run of its own, and one process holds one run of the game: the walk
        // goes back to where it stood after.
        const Path walk = walker_.path();
        bool replayed = false;
        for (const HandlerKey& key : pathless) replayed = keepPath(key, from, made, walk) || replayed;
        if (replayed) resume(walk);
    }

    // The game as the walk left it, made again: from the checkpoint the walk started on, its
    // moves since (a state's shortest path may lead to a game the abstraction merged with it).
    void resume(const Path& walk) {
        const Checkpoint* from = walkCheckpoint_ != kNone ? &checkpoints_[walkCheckpoint_] : nullptr;
        walker_.fresh(from, Path(walk.begin(), walk.begin() + static_cast<std::ptrdiff_t>(walkStart_)));
        for (std::size_t i = walkStart_; i < walk.size(); ++i) {
            Move move = walk[i];
            result_.replayedLines += static_cast<std::int64_t>(move.lines.size());
            if (walker_.play(move).result.kind != LineResult::Kind::Done) break;
        }
    }

    // A handler run without a path kept yet: the shorter of the walk that ran it and the shortest
    // known path to its state, whichever replays from a fresh start (a walk restored from a
    // checkpoint, or a state the abstraction merged, may not). Whether it replayed anything.
    bool keepPath(const HandlerKey& key, std::uint32_t state, std::uint32_t move, const Path& walk) {
        Path known = pathTo(state);
        known.push_back(moves_[move]);
        // A handler whose paths did not replay is tried again only by a shorter one, so that
        // its every press does not cost a replay.
        const std::size_t shortest = std::min(known.size(), walk.size());
        if (const auto tried = triedLength_.find(key); tried != triedLength_.end() && shortest >= tried->second) return false;
        triedLength_[key] = shortest;
        // The shorter first, its loops cut (a long walk is mostly wandering); then as it was.
        const Path& first = walk.size() < known.size() ? walk : known;
        std::vector<const Path*> candidates{&first, &(&first == &walk ? known : walk)};
        Path loose, strict;
        if (first.size() > 8) {
            strict = withoutLoops(options_, boot_, first, true);
            if (strict.size() < first.size()) candidates.insert(candidates.begin(), &strict);
            loose = withoutLoops(options_, boot_, first, false);
            if (loose.size() < strict.size()) candidates.insert(candidates.begin(), &loose);
        }
        for (const Path* path : candidates)
            if (replays(options_, boot_, *path)) {
                result_.reached.emplace(key, *path);
                result_.unreplayed.erase(key);
                send(reachedRecord(key, *path));
                return true;
            }
        if (result_.unreplayed.insert(key).second) send(unreplayedRecord(key));
        return true;
    }

    void keepFault(const std::string& what, const Move& move) {
        const std::string kind = kindOf(what);
        if (!faultKinds_.insert(kind).second || result_.faults.size() >= options_.mostFaults) return;
        Path path = walker_.path();
        path.push_back(move);
        result_.faults.push_back({what, std::move(path)});
        send(faultRecord(result_.faults.back()));
    }

    SearchOptions options_;
    std::vector<std::string> boot_;
    Walker walker_;
    std::mt19937_64 random_;
    FindingsSink* sink_;
    SearchResult result_;
    MoveTable moves_;
    std::vector<State> states_;
    std::vector<Checkpoint> checkpoints_;
    std::vector<std::uint32_t> open_;  // states with moves not tried yet, oldest first (some may be all tried)
    std::unordered_map<std::uint64_t, std::uint32_t> index_;  // a state key's hash: the state
    std::unordered_map<std::string, std::uint32_t> screenIds_;
    std::vector<std::string> screenScene_, screenNames_;
    std::set<std::uint32_t> shownScreens_;
    std::multimap<std::string, std::string> sceneOf_;  // handler: the scenes that build it
    std::set<HandlerKey> unreached_;
    std::set<std::string> faultKinds_;
    // A moves budget pays for the shortening in replays: one for every 200 of its moves.
    std::size_t replaysLeft_ = options_.moves ? static_cast<std::size_t>(*options_.moves / 200) : SIZE_MAX;
    std::map<HandlerKey, std::size_t> triedLength_;  // unreplayed: the shortest path tried
    std::uint32_t current_ = 0;
    std::size_t walkStart_ = 0;                // the moves of the walk that the checkpoint stands for
    std::uint32_t walkCheckpoint_ = kNone;     // the checkpoint the walk started on
    int restoresInARow_ = 0;  // of them, those the checkpoint gone back to had made
};

}  // namespace

std::string kindOf(const std::string& what) {
    std::string kind = what.substr(0, what.find('\n'));
    kind.erase(std::remove_if(kind.begin(), kind.end(), [](char c) { return c >= '0' && c <= '9'; }), kind.end());
    return kind;
}

std::size_t SearchResult::handlerCount() const {
    std::size_t count = 0;
    for (const auto& [scene, list] : handlers) count += list.size();
    return count;
}

std::size_t SearchResult::reachedCount() const {
    std::size_t count = 0;
    for (const auto& [scene, list] : handlers)
        for (const std::string& handler : list) count += reached.contains({scene, handler});
    return count;
}

std::size_t SearchResult::effectiveCount() const {
    std::size_t count = 0;
    for (const auto& [scene, list] : handlers)
        for (const std::string& handler : list)
            count += reached.contains({scene, handler}) && effective.contains({scene, handler});
    return count;
}

void SearchResult::merge(const SearchResult& other) {
    if (handlers.empty()) handlers = other.handlers;
    for (const auto& [key, path] : other.reached) {
        auto [at, added] = reached.emplace(key, path);
        if (!added && path.size() < at->second.size()) at->second = path;
    }
    effective.insert(other.effective.begin(), other.effective.end());
    unreplayed.insert(other.unreplayed.begin(), other.unreplayed.end());
    std::erase_if(unreplayed, [&](const auto& key) { return reached.contains(key); });
    shown.insert(other.shown.begin(), other.shown.end());
    screens.insert(other.screens.begin(), other.screens.end());
    edges.insert(other.edges.begin(), other.edges.end());
    for (const Fault& fault : other.faults) {
        const auto same = std::find_if(faults.begin(), faults.end(),
                                       [&](const Fault& f) { return kindOf(f.what) == kindOf(fault.what); });
        if (same == faults.end()) faults.push_back(fault);
        else if (fault.path.size() < same->path.size()) *same = fault;
    }
    moves += other.moves;
    replayedLines += other.replayedLines;
    states += other.states;
    seconds = std::max(seconds, other.seconds);
    partial = partial || other.partial;
}

std::vector<std::string> linesOf(const std::vector<std::string>& boot, const Path& path) {
    std::vector<std::string> lines = boot.empty() ? defaultBoot() : boot;
    for (const Move& move : path) lines.insert(lines.end(), move.lines.begin(), move.lines.end());
    return lines;
}

LineResult replayPath(const SearchOptions& options, const Path& path) {
    SearchOptions own = options;
    if (!own.registerScenes) own.registerScenes = gameScenes();
    const std::vector<std::string> boot = own.boot.empty() ? defaultBoot() : own.boot;
    Walker walker(own, boot);
    if (std::string fault = walker.fresh(); !fault.empty()) return {LineResult::Kind::Fault, fault};
    for (const Move& move : path)
        if (LineResult result = walker.replay(move); result.kind != LineResult::Kind::Done) return result;
    return {};
}

bool showsFault(const SearchOptions& options, const Path& path, const std::string& what) {
    SearchOptions own = options;
    if (!own.registerScenes) own.registerScenes = gameScenes();
    const std::vector<std::string> boot = own.boot.empty() ? defaultBoot() : own.boot;
    Walker walker(own, boot);
    const std::string kind = kindOf(what);
    if (std::string fault = walker.fresh(); !fault.empty()) return kindOf(fault) == kind;
    for (const Move& move : path) {
        const LineResult result = walker.replay(move);
        if (result.kind == LineResult::Kind::Fault) return kindOf(result.message) == kind;
        if (result.kind == LineResult::Kind::Refused) return false;
    }
    return false;
}

Path shorten(const Path& path, const std::function<bool(const Path&)>& holds, std::size_t mostTries,
             std::optional<Clock::time_point> until) {
    std::size_t tries = 0;
    auto test = [&](const Path& candidate) {
        if (tries >= mostTries || (until && Clock::now() >= *until)) return false;
        ++tries;
        return holds(candidate);
    };
    // Delta debugging: drop ever smaller chunks of moves while it still holds; the last move,
    // the one that shows what is kept, stays.
    Path current = path;
    std::size_t chunks = 2;
    while (current.size() >= 2 && tries < mostTries) {
        const std::size_t body = current.size() - 1;
        chunks = std::min(chunks, body);
        const std::size_t size = (body + chunks - 1) / chunks;
        bool dropped = false;
        for (std::size_t start = 0; start < body; start += size) {
            Path without(current.begin(), current.begin() + static_cast<std::ptrdiff_t>(start));
            without.insert(without.end(), current.begin() + static_cast<std::ptrdiff_t>(std::min(start + size, body)),
                           current.end());
            if (test(without)) {
                current = std::move(without);
                chunks = std::max<std::size_t>(chunks - 1, 2);
                dropped = true;
                break;
            }
        }
        if (dropped) continue;
        if (size == 1) break;
        chunks = std::min(chunks * 2, body);
    }
    // A move kept only for the time it lets pass becomes a wait, and waits in a row one wait.
    for (std::size_t i = 0; i + 1 < current.size(); ++i) {
        if (current[i].onlyTime) continue;
        const std::optional<double> seconds = waitedSeconds(current[i]);
        if (!seconds || current[i].restarts) continue;
        Path candidate = current;
        candidate[i] = waitOf(*seconds);
        if (*seconds == 0) candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(i));
        if (test(candidate)) {
            current = std::move(candidate);
            if (*seconds == 0) --i;
        }
    }
    for (std::size_t i = 0; i + 2 < current.size();) {
        const std::optional<double> a = waitedSeconds(current[i]), b = waitedSeconds(current[i + 1]);
        if (!(current[i].onlyTime && current[i + 1].onlyTime && a && b)) {
            ++i;
            continue;
        }
        Path candidate = current;
        candidate[i] = waitOf(*a + *b);
        candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(i + 1));
        if (test(candidate)) current = std::move(candidate);
        else ++i;
    }
    return current;
}

Path shrinkFault(const SearchOptions& options, const Path& path, const std::string& what) {
    return shorten(path, [&](const Path& candidate) { return showsFault(options, candidate, what); }, SIZE_MAX);
}

SearchResult search(const SearchOptions& options, FindingsSink* sink) { return Search(options, sink).run(); }

}  // namespace explore
