#include "tools/explore/Explorer.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <set>
#include <unordered_map>

#include "tools/explore/ProfileInvariants.h"

namespace explore {

namespace {

// A state holds one count or timer only up to here: past it, more is the same state.
constexpr std::int32_t kCountsUpTo = 10;
constexpr int kDead = 1 << 20;  // a move refused or faulty here: never tried again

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

// A fault's kind, without the frame numbers and amounts that a shorter path changes.
std::string kindOf(const std::string& what) {
    std::string kind = what.substr(0, what.find('\n'));
    kind.erase(std::remove_if(kind.begin(), kind.end(), [](char c) { return c >= '0' && c <= '9'; }), kind.end());
    return kind;
}

// A game as it stood just before the app was started again, and the moves from a fresh start
// that made it: starting the app on it again stands for replaying them all.
struct Checkpoint {
    Snapshot game;
    ProfileInvariants checker;
    Settings settings;
    Path path;
};

// A move that takes longer than this on the machine's clock has hung the game.
constexpr double kHangSeconds = 2;
// The most times a move repeats its first line until the game refuses it.
constexpr std::size_t kMostRepeats = 200;

// One game being walked, with the checker that follows its profile.
class Walker {
public:
    Walker(const SearchOptions& options, const std::vector<std::string>& boot) : options_(options), boot_(boot) {}

    // A fresh start of the app, or one on a checkpoint's game: "" or the fault it showed.
    std::string fresh(const Checkpoint* from = nullptr) {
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
                if (const LineResult result = game_->run(line); result.kind != LineResult::Kind::Done)
                    return "the checkpoint's set-up failed at \"" + line + "\": " + result.message;
        } else {
            game_ = std::make_unique<ExploredGame>(options_.registerScenes);
            checker_ = ProfileInvariants();
            settings_ = Settings();
        }
        for (const std::string& line : boot_) {
            const LineResult result = game_->run(line);
            if (result.kind != LineResult::Kind::Done) return "the start failed at \"" + line + "\": " + result.message;
        }
        return brokenRules("the start");
    }

    Checkpoint checkpoint(Path path) const { return {game_->snapshot(), checker_, settings_, std::move(path)}; }

    // Runs a move: Done, Refused (the game is left as it stood, or may not be) or Fault. A move
    // that repeats its first line comes back as the lines it ran, so that it replays the same.
    LineResult play(Move& move) {
        const auto began = std::chrono::steady_clock::now();
        LineResult outcome = playLines(move);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        if (outcome.kind != LineResult::Kind::Fault && took > kHangSeconds)
            return {LineResult::Kind::Fault, "a hang: \"" + move.lines.front() + "\" ran past the budget of " +
                                                 std::to_string(static_cast<int>(kHangSeconds)) + " s a move"};
        return outcome;
    }
    LineResult play(const Move& move) {
        Move own = move;
        return play(own);
    }

private:
    LineResult playLines(Move& move) {
        std::size_t from = 0;
        if (move.repeatFirst) {
            std::vector<std::string> ran;
            for (std::size_t n = 0; n < kMostRepeats; ++n) {
                LineResult result = game_->run(move.lines.front());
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
            LineResult result = game_->run(move.lines[i], move.listed && i == 0);
            if (result.kind == LineResult::Kind::Fault) {
                result.message = "a game fault at \"" + move.lines[i] + "\": " + result.message;
                return result;
            }
            // A line that cannot act at this state (its wait not met, no enemy left) drops the move.
            if (result.kind == LineResult::Kind::Refused) return result;
        }
        settings_.follow(move);
        if (move.label == "MissionSelectionManager._SwitchButton") checker_.slotsMayBeExchanged();
        if (std::string broken = brokenRules("\"" + move.lines.front() + "\""); !broken.empty())
            return {LineResult::Kind::Fault, broken};
        return {};
    }

public:
    ExploredGame& game() { return *game_; }
    const Settings& settings() const { return settings_; }

private:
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
};

struct State {
    std::string screen;           // its name on the map
    std::size_t parent = 0;       // the state before it on the shortest path known
    std::optional<Move> move;     // the move from there; none for the start
    std::size_t depth = 0;
    std::vector<Move> moves;
    std::vector<int> tried;
    std::size_t untried = 0;
    std::shared_ptr<const Checkpoint> checkpoint;  // the game just before the start that led here
};

class Search {
public:
    explicit Search(const SearchOptions& options)
        : options_(options),
          boot_(options.boot.empty() ? defaultBoot() : options.boot),
          walker_(options_, boot_),
          random_(options.seed) {
        if (!options_.registerScenes) options_.registerScenes = gameScenes();
        result_.handlers = handlersByScene(options_.registerScenes);
        for (const auto& [scene, handlers] : result_.handlers)
            for (const std::string& handler : handlers) {
                sceneOf_.emplace(handler, scene);
                unreached_.insert({scene, handler});
            }
    }

    SearchResult run() {
        const auto began = std::chrono::steady_clock::now();
        auto spent = [&] {
            if (options_.moves) return result_.moves >= *options_.moves;
            if (result_.moves % 32 != 0) return false;
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() >= options_.seconds;
        };
        if (std::string fault = walker_.fresh(); !fault.empty()) {
            result_.faults.push_back({fault, {}});
            return finish(began);
        }
        current_ = enter(std::nullopt, 0);
        while (!spent()) step();
        return finish(began);
    }

private:
    SearchResult finish(std::chrono::steady_clock::time_point began) {
        // A handler's path is the walk that first ran it, or the shortest path known to the state
        // it was pressed in: the shorter of them that replays from a fresh start is kept (a walk
        // restored from a checkpoint, or a state the abstraction merged, may not replay).
        for (auto it = result_.reached.begin(); it != result_.reached.end();) {
            std::vector<Path> candidates;
            if (const auto best = shortest_.find(it->first); best != shortest_.end()) {
                Path path = pathTo(best->second.first);
                path.push_back(best->second.second);
                if (path.size() < it->second.size()) candidates.push_back(std::move(path));
            }
            candidates.push_back(std::move(it->second));
            const auto replaying = std::find_if(candidates.begin(), candidates.end(), [&](const Path& p) { return replays(p); });
            if (replaying == candidates.end()) {
                result_.unreplayed.insert(it->first);
                it = result_.reached.erase(it);
                continue;
            }
            it->second = std::move(*replaying);
            ++it;
        }
        result_.states = states_.size();
        result_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        return std::move(result_);
    }

    bool replays(const Path& path) const {
        Walker check(options_, boot_);
        if (!check.fresh().empty()) return false;
        for (const Move& move : path)
            if (check.play(move).kind != LineResult::Kind::Done) return false;
        return true;
    }

    std::uint64_t draw(std::uint64_t n) { return n == 0 ? 0 : random_() % n; }

    // The state the game shows now, entered by `move` from `from`; a new one is added.
    std::size_t enter(const std::optional<Move>& move, std::size_t from) {
        const Screen screen = walker_.game().screen();
        const std::string key = screenKey(screen) + '|' + walker_.settings().key() + '|' + progressKey(walker_.game().profile());
        const std::string name = screenName(screen);
        result_.screens.emplace(name, screen.scene);
        for (const ScreenButton& button : screen.buttons)
            for (const std::string& press : button.presses)
                result_.shown.emplace(std::make_pair(screen.scene, press.substr(6)), name);
        if (move && states_[from].screen != name) result_.edges.emplace(std::make_pair(states_[from].screen, name), move->label);
        const auto [at, added] = index_.emplace(key, states_.size());
        if (!added) {
            State& known = states_[at->second];
            if (move && states_[from].depth + 1 < known.depth) {
                known.parent = from;
                known.move = move;
                known.depth = states_[from].depth + 1;
            }
            return at->second;
        }
        State state;
        state.screen = name;
        state.parent = from;
        state.move = move;
        state.depth = move ? states_[from].depth + 1 : 0;
        state.moves = movesOn(screen, walker_.settings(), boot_);
        if (move && move->listed)
            if (std::optional<Move> again = repeated(*move, screen)) state.moves.push_back(std::move(*again));
        state.tried.assign(state.moves.size(), 0);
        state.untried = state.moves.size();
        states_.push_back(std::move(state));
        if (states_.back().depth < options_.longestPath) open_.push_back(states_.size() - 1);
        return states_.size() - 1;
    }

    std::size_t unreachedRuns(const Move& move, const std::string& scene) const {
        std::size_t count = 0;
        for (const std::string& handler : move.runs) count += unreached_.contains({sceneFor(handler, scene), handler});
        return count;
    }

    std::string sceneFor(const std::string& handler, const std::string& scene) const {
        if (unreached_.contains({scene, handler}) || result_.handlers.count(scene) == 0) return scene;
        const auto [first, last] = sceneOf_.equal_range(handler);
        for (auto it = first; it != last; ++it)
            if (it->second == scene) return scene;
        return first == last ? scene : first->second;
    }

    Path pathTo(std::size_t state) const {
        Path path;
        for (std::size_t at = state; states_[at].move; at = states_[at].parent) path.push_back(*states_[at].move);
        std::reverse(path.begin(), path.end());
        return path;
    }

    // Back to a known state: from the last start of the app on its path, the game kept just
    // before that start is started again and the moves since are replayed; without one, the
    // whole path from a fresh start (the engine is deterministic).
    void restore(std::size_t state) {
        std::vector<std::size_t> since;
        std::size_t at = state;
        while (states_[at].move && !states_[at].checkpoint) {
            since.push_back(at);
            at = states_[at].parent;
        }
        const Checkpoint* from = states_[at].checkpoint.get();
        walker_.fresh(from);
        walk_ = from ? from->path : Path();
        walkStart_ = walk_.size();
        for (auto it = since.rbegin(); it != since.rend(); ++it) {
            Move move = *states_[*it].move;
            result_.replayedLines += static_cast<std::int64_t>(move.lines.size());
            if (walker_.play(move).kind != LineResult::Kind::Done) break;  // the abstraction merged unlike games
            walk_.push_back(move);
            at = enter(move, at);
        }
        current_ = at;
    }

    // A state with moves not tried yet: one whose moves run unreached handlers, else one of the
    // newest or any, drawn by the seed.
    std::optional<std::size_t> frontier() {
        // States all tried leave the list as it is looked at, so a look costs the open ones only.
        std::erase_if(open_, [&](std::size_t i) { return states_[i].untried == 0; });
        if (open_.empty()) return std::nullopt;
        // The newest open states are looked through for a move that runs an unreached handler.
        const std::size_t newest = std::min<std::size_t>(open_.size(), 256);
        for (std::size_t k = 0; k < newest; ++k) {
            const std::size_t i = open_[open_.size() - 1 - k];
            for (std::size_t m = 0; m < states_[i].moves.size(); ++m)
                if (states_[i].tried[m] == 0 && unreachedRuns(states_[i].moves[m], sceneOfState(i)) > 0) return i;
        }
        if (draw(2) == 0) return open_[open_.size() - 1 - draw(std::min<std::size_t>(open_.size(), 16))];
        return open_[draw(open_.size())];
    }

    std::string sceneOfState(std::size_t state) const { return result_.screens.at(states_[state].screen); }

    std::size_t choose(State& state, const std::string& scene, bool& nothingNew) {
        std::size_t best = 0;
        std::int64_t bestScore = INT64_MIN;
        for (std::size_t i = 0; i < state.moves.size(); ++i) {
            if (state.tried[i] >= kDead) continue;
            const std::int64_t score = 10'000 * static_cast<std::int64_t>(unreachedRuns(state.moves[i], scene)) +
                                       (state.tried[i] == 0 ? 1000 : 0) - 10 * state.tried[i] +
                                       static_cast<std::int64_t>(draw(100));
            if (score > bestScore) {
                bestScore = score;
                best = i;
            }
        }
        nothingNew = bestScore < 1000;
        return best;
    }

    void step() {
        State* state = &states_[current_];
        const std::string scene = sceneOfState(current_);
        bool nothingNew = false;
        std::size_t pick = choose(*state, scene, nothingNew);
        if (bestDead(*state) || walk_.size() - walkStart_ >= options_.longestPath || (nothingNew && draw(100) < 60)) {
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
            for (std::size_t i = 0; i < state->moves.size(); ++i)
                if (state->moves[i].onward && state->tried[i] < kDead) onward.push_back(i);
            if (!onward.empty() && draw(100) < 80) pick = onward[draw(onward.size())];
        }
        if (state->tried[pick] >= kDead) {  // every move here is dead and no state is open
            restore(0);
            ++result_.moves;
            return;
        }
        restoresInARow_ = 0;
        Move move = state->moves[pick];
        if (state->tried[pick] == 0) --state->untried;
        ++state->tried[pick];
        ++result_.moves;
        std::optional<Checkpoint> before;
        if (move.label == "restart") before = walker_.checkpoint(walk_);
        const LineResult outcome = walker_.play(move);
        if (outcome.kind != LineResult::Kind::Done) {
            states_[current_].tried[pick] = kDead;
            if (outcome.kind == LineResult::Kind::Fault) keepFault(outcome.message, move);
            restore(current_);
            return;
        }
        walk_.push_back(move);
        for (const std::string& handler : move.runs) {
            const std::pair<std::string, std::string> key{sceneFor(handler, scene), handler};
            unreached_.erase(key);
            auto [at, added] = result_.reached.emplace(key, walk_);
            if (!added && walk_.size() < at->second.size()) at->second = walk_;
            auto [best, first] = shortest_.emplace(key, std::make_pair(current_, move));
            if (!first && states_[current_].depth < states_[best->second.first].depth) best->second = {current_, move};
        }
        const std::size_t from = current_;
        current_ = enter(move, from);
        if (before && current_ != from && !states_[current_].checkpoint) {
            before->path.push_back(move);
            states_[current_].checkpoint = std::make_shared<const Checkpoint>(std::move(*before));
        }
    }

    static bool bestDead(const State& state) {
        return std::all_of(state.tried.begin(), state.tried.end(), [](int t) { return t >= kDead; });
    }

    void keepFault(const std::string& what, const Move& move) {
        const std::string kind = kindOf(what);
        if (!faultKinds_.insert(kind).second || result_.faults.size() >= options_.mostFaults) return;
        Path path = walk_;
        path.push_back(move);
        result_.faults.push_back({what, std::move(path)});
    }

    SearchOptions options_;
    std::vector<std::string> boot_;
    Walker walker_;
    std::mt19937_64 random_;
    SearchResult result_;
    std::vector<State> states_;
    std::vector<std::size_t> open_;  // states with moves not tried yet, oldest first (some may be all tried)
    std::unordered_map<std::string, std::size_t> index_;
    std::multimap<std::string, std::string> sceneOf_;  // handler: the scenes that build it
    std::set<std::pair<std::string, std::string>> unreached_;
    std::set<std::string> faultKinds_;
    std::map<std::pair<std::string, std::string>, std::pair<std::size_t, Move>> shortest_;  // handler: state and press
    std::size_t current_ = 0;
    Path walk_;  // the moves since the last fresh start
    std::size_t walkStart_ = 0;
    int restoresInARow_ = 0;  // of them, those the checkpoint gone back to had made
};

}  // namespace

std::size_t SearchResult::handlerCount() const {
    std::size_t count = 0;
    for (const auto& [scene, handlers] : this->handlers) count += handlers.size();
    return count;
}

void SearchResult::merge(const SearchResult& other) {
    if (handlers.empty()) handlers = other.handlers;
    for (const auto& [key, path] : other.reached) {
        auto [at, added] = reached.emplace(key, path);
        if (!added && path.size() < at->second.size()) at->second = path;
    }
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
}

std::vector<std::string> linesOf(const std::vector<std::string>& boot, const Path& path) {
    std::vector<std::string> lines = boot.empty() ? defaultBoot() : boot;
    for (const Move& move : path) lines.insert(lines.end(), move.lines.begin(), move.lines.end());
    return lines;
}

bool showsFault(const SearchOptions& options, const Path& path, const std::string& what) {
    SearchOptions own = options;
    if (!own.registerScenes) own.registerScenes = gameScenes();
    const std::vector<std::string> boot = own.boot.empty() ? defaultBoot() : own.boot;
    Walker walker(own, boot);
    const std::string kind = kindOf(what);
    if (std::string fault = walker.fresh(); !fault.empty()) return kindOf(fault) == kind;
    for (const Move& move : path) {
        const LineResult result = walker.play(move);
        if (result.kind == LineResult::Kind::Fault) return kindOf(result.message) == kind;
        if (result.kind == LineResult::Kind::Refused) return false;
    }
    return false;
}

Path shrinkFault(const SearchOptions& options, const Path& path, const std::string& what) {
    // Delta debugging: drop ever smaller chunks of moves while the fault still shows.
    Path current = path;
    std::size_t chunks = 2;
    while (current.size() >= 2) {
        const std::size_t size = (current.size() + chunks - 1) / chunks;
        bool dropped = false;
        for (std::size_t start = 0; start < current.size(); start += size) {
            Path without(current.begin(), current.begin() + static_cast<std::ptrdiff_t>(start));
            without.insert(without.end(), current.begin() + static_cast<std::ptrdiff_t>(std::min(start + size, current.size())),
                           current.end());
            if (showsFault(options, without, what)) {
                current = std::move(without);
                chunks = std::max<std::size_t>(chunks - 1, 2);
                dropped = true;
                break;
            }
        }
        if (dropped) continue;
        if (size == 1) break;
        chunks = std::min(chunks * 2, current.size());
    }
    return current;
}

SearchResult search(const SearchOptions& options) { return Search(options).run(); }

}  // namespace explore
