#include "tests/reliability/Monkey.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#include "tools/prompt/PromptSession.h"
#include "tools/script/GameSession.h"
#include "platform/store/SqliteStore.h"
#include "profile/SceneNames.h"
#include "scenes/Scenes.h"
#include "tests/reliability/CommittedStates.h"
#include "tools/explore/ProfileInvariants.h"

namespace monkey {

using explore::ProfileInvariants;

namespace fs = std::filesystem;

namespace {

// The exit status of a session's child that found a fault (and said what on stderr).
constexpr int kFaultStatus = 3;
constexpr std::size_t kMovesRemembered = 12;

// The few words the monkey types that are not read off the screen.
constexpr std::array<std::string_view, 13> kFpsActions{
    "fps kill",       "fps kill head", "fps kill at 40", "fps shoot body 20", "fps shoot head 60",
    "fps hurt 15",    "fps hurt 60",   "fps zoom on",    "fps zoom off",      "fps aim head",
    "fps aim nothing", "fps fire",     "fps grenade"};
// The buttons that lead on through the campaign: to a mission, through it, to the next one,
// and to what the menu pays out. The monkey is drawn to them now and then, so that a bounded
// session gets past the first panels.
constexpr std::array<std::string_view, 12> kOnwards{
    "._PlayButton",   "._LevelButton",     "._StartButton",       "._NextButton",  "._RestartButton",
    "._ResumeButton", "._CollectButton",   "._CollectFirstTimeRewardButton", "._ReceiveDailyRewardButton",
    "._SpinButton",   "._FreeButton",      "._SkipButton"};
constexpr std::array<std::string_view, 7> kHostAnswers{
    "host video watched", "host video failed", "host video silent", "host channel empty",
    "host channel silent", "host send callMsg \"reward\"", "host send callFail \"closed\""};

// Errors a player's line may rightly get: an fps action with no one to shoot or no such
// weapon, a host message with no receiver on screen. Any other error is the game's fault,
// and so is any error of a press the screen listed.
constexpr std::array<std::string_view, 5> kPlayersMistakes{
    ": no player in play", ": no living enemy came into play", " is not carried", "no receiver for host send ",
    "SECONDS must be more than 0 and at most 1"};

// Frame steps from the usual to ones far past the longest a frame may take: those must be
// refused, never run (a step of 2147483647 s once ran one physics step per 0.02 s of it).
constexpr std::array<std::string_view, 6> kFrameSteps{"0.0166667", "0.02", "0.25", "1", "1.5", "2147483647"};

// Counts the game pays out or sells, set near the top of their range: a reward or a purchase
// there must neither wrap nor take money for goods it cannot add.
constexpr std::array<std::string_view, 5> kCountsNearTheTop{"GOLD", "CASH", "ENERGY", "GRENADE", "HEALTHKIT"};

std::string trimmed(const std::string& line) {
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : line.substr(first);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class Player {
public:
    Player(std::uint64_t seed, std::ostream* trace, script::SceneRegistration registerScenes)
        : random_(seed), trace_(trace), registerScenes_(std::move(registerScenes)) {}

    // What the session got to, for its line in the run's report.
    std::string summary() const {
        std::string scenes;
        for (const auto& scene : scenes_) scenes += (scenes.empty() ? "" : " ") + scene;
        return std::to_string(starts_) + " starts, " + std::to_string(presses_) + " presses, " +
               std::to_string(fpsActions_) + " fps actions, " + std::to_string(mistakes_) +
               " refused lines; scenes " + scenes + "; missions unlocked up to " + std::to_string(highestMission_);
    }

    std::string play(int moves, const fs::path& profile) {
        const int starts = 1 + pick(3);
        std::vector<platform::StoredEntry> left;
        for (int start = 0; start < starts; ++start) {
            const int share = start + 1 == starts ? moves : moves / (starts - start);
            moves -= share;
            if (std::string fault = playOnce(share, profile, start, left); !fault.empty()) return fault;
        }
        return {};
    }

private:
    int pick(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return pick(100) < percent; }

    // One start of the game on the profile, `moves` moves, and the exit commit.
    std::string playOnce(int moves, const fs::path& profile, int start, std::vector<platform::StoredEntry>& left) {
        ++starts_;
        auto opened = platform::SqliteStore::open(profile);
        if (!opened.store) return "start " + std::to_string(start + 1) + ": " + opened.error;
        if (start > 0 && !killtest::sameEntries(opened.store->entries(), left))
            return "start " + std::to_string(start + 1) + ": the profile on disk is not what the last start left: " +
                   killtest::describeEntries(opened.store->entries()) + "\ninstead of " + killtest::describeEntries(left);
        platform::SqliteStore* store = opened.store.get();
        script::GameSession session(std::move(opened.store), registerScenes_);
        std::ostringstream shown;
        prompt::PromptSession prompt(session, shown, false);
        prompt.boot();
        screen_ = linesOf(shown.str());
        if (std::string fault = faultIn(screen_, "the start"); !fault.empty()) return fault;

        for (int move = 0; move < moves; ++move) {
            const std::string line = nextMove(session.engine().activeSceneName(), session.engine().timeScale());
            remember(line);
            if (trace_) *trace_ << session.engine().activeSceneName() << "> " << line << '\n';
            shown.str("");
            if (!prompt.handle(line)) return "the prompt left at \"" + line + "\"";
            const std::vector<std::string> output = linesOf(shown.str());
            if (std::string fault = faultIn(output, line); !fault.empty()) return fault;
            // A line that shows no screen (a refused one may have run frames all the same) is
            // followed by a look at the screen, so the next press is one that is there.
            if (!takeScreen(output)) {
                shown.str("");
                prompt.handle("screen");
                takeScreen(linesOf(shown.str()));
            }
            if (line == "press MissionSelectionManager._SwitchButton") invariants_.slotsMayBeExchanged();
            if (line.rfind("press ", 0) == 0) {
                ++presses_;
                noEnemyLeft_ = false;  // a press may start the mission again
            }
            fpsActions_ += line.rfind("fps ", 0) == 0 ? 1 : 0;
            scenes_.insert(session.engine().activeSceneName());
            if (std::string fault = brokenRules(store->entries(), line); !fault.empty()) return fault;
        }
        const platform::CommitResult saved = store->commit();
        if (!saved.ok) return "the exit commit failed: " + saved.error;
        left = store->entries();
        for (const auto& entry : left)
            for (int level = highestMission_ + 1; level <= 31; ++level)
                if (entry.key == "LEVEL-" + std::to_string(level)) highestMission_ = level;
        return {};
    }

    bool takeScreen(const std::vector<std::string>& output) {
        for (std::size_t i = 0; i < output.size(); ++i)
            if (output[i].rfind("scene ", 0) == 0 || output[i].rfind("no scene loaded", 0) == 0) {
                screen_.assign(output.begin() + static_cast<std::ptrdiff_t>(i), output.end());
                return true;
            }
        return false;
    }

    std::string nextMove(const std::string& scene, double timeScale) {
        std::vector<std::string> presses;
        for (const std::string& line : screen_)
            if (std::string press = trimmed(line); press.rfind("press ", 0) == 0) presses.push_back(press);
        // No fps action while the game stands still under a panel or after one found no enemy
        // left: each would wait its whole bound for an enemy that never comes.
        const bool inMission = scene == scenes::kGameScene && !noEnemyLeft_ && timeScale > 0;
        // Kills most of all, so that missions end and the campaign moves on.
        if (inMission && chance(40)) return chance(70) ? "fps kill" : "fps kill head";
        if (inMission && chance(30)) return std::string(kFpsActions[static_cast<std::size_t>(pick(kFpsActions.size()))]);
        if (inMission && chance(5)) return "fps select " + std::to_string(1 + pick(10));
        if (!presses.empty() && chance(80)) return pickPress(presses);
        switch (pick(12)) {
            case 10:
                return "frame-step " + std::string(kFrameSteps[static_cast<std::size_t>(pick(kFrameSteps.size()))]);
            case 11:
                return "profile set " +
                       std::string(kCountsNearTheTop[static_cast<std::size_t>(pick(kCountsNearTheTop.size()))]) + " " +
                       std::to_string(2147483647 - pick(60));
            case 0: return "device clock +" + std::to_string(60 + pick(2 * 86400));
            case 1:
            case 2: return std::string(kHostAnswers[static_cast<std::size_t>(pick(kHostAnswers.size()))]);
            case 3: return "frames " + std::to_string(1 + pick(120));
            default: return "wait " + std::to_string(pick(20)) + "." + std::to_string(1 + pick(9));
        }
    }

    // A press the session has made less often is likelier, so that the monkey wanders off the
    // buttons it has tried into the rest of the game instead of pacing between two panels.
    std::string pickPress(const std::vector<std::string>& presses) {
        if (chance(40)) {
            std::vector<std::string> onwards;
            for (const auto& press : presses)
                for (auto words : kOnwards)
                    if (press.find(words) != std::string::npos) onwards.push_back(press);
            if (!onwards.empty()) return onwards[static_cast<std::size_t>(pick(static_cast<int>(onwards.size())))];
        }
        std::vector<std::uint64_t> weights;
        std::uint64_t total = 0;
        for (const auto& press : presses) {
            weights.push_back(1'000'000 / (1 + 4 * pressed_[press]));
            total += weights.back();
        }
        std::uint64_t draw = random_() % total;
        for (std::size_t i = 0; i < presses.size(); ++i) {
            if (draw < weights[i]) {
                ++pressed_[presses[i]];
                return presses[i];
            }
            draw -= weights[i];
        }
        return presses.back();
    }

    std::string faultIn(const std::vector<std::string>& output, const std::string& line) {
        for (const std::string& out : output) {
            const std::size_t at = out.find("error: ");
            if (at == std::string::npos) continue;
            const std::string what = out.substr(at + 7);
            bool mistake = line.rfind("press ", 0) != 0;
            if (mistake) {
                mistake = false;
                for (auto words : kPlayersMistakes) mistake = mistake || what.find(words) != std::string::npos;
            }
            if (!mistake) return "a game fault at \"" + line + "\": " + what + moves();
            ++mistakes_;
            if (what.find(": no living enemy came into play") != std::string::npos) noEnemyLeft_ = true;
        }
        return {};
    }

    std::string brokenRules(const std::vector<platform::StoredEntry>& entries, const std::string& line) {
        const std::vector<std::string> broken = invariants_.check(entries);
        if (broken.empty()) return {};
        std::string text = "after \"" + line + "\" the profile breaks its rules:";
        for (const auto& rule : broken) text += "\n  " + rule;
        return text + moves();
    }

    void remember(const std::string& line) {
        lastMoves_.push_back(line);
        if (lastMoves_.size() > kMovesRemembered) lastMoves_.pop_front();
    }
    std::string moves() const {
        std::string text = "\nthe last moves:";
        for (const auto& move : lastMoves_) text += "\n  " + move;
        text += "\nthe screen before the last:";
        for (const auto& line : screen_) text += "\n  " + line;
        return text;
    }

    std::mt19937_64 random_;
    std::ostream* trace_;
    script::SceneRegistration registerScenes_;
    ProfileInvariants invariants_;
    std::vector<std::string> screen_;
    std::deque<std::string> lastMoves_;
    std::set<std::string> scenes_;
    std::map<std::string, std::uint64_t> pressed_;
    int starts_ = 0, presses_ = 0, fpsActions_ = 0, mistakes_ = 0, highestMission_ = 0;
    bool noEnemyLeft_ = false;
};

std::string hex(std::uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(value));
    return text;
}

enum class Ending { Passed, Faulted, Crashed, Hung };

// A session playing in a child process of its own, so that a crash or a sanitizer's abort ends
// only it. The child holds the write end of a pipe; its end closing says the child is done.
struct RunningSession {
    std::size_t index = 0;
    pid_t child = -1;
    int alive = -1;
    std::chrono::steady_clock::time_point started;
};

std::optional<RunningSession> startSession(std::size_t index, std::uint64_t seed, const fs::path& profile,
                                           const Options& options) {
    int alive[2];
    if (pipe2(alive, O_CLOEXEC) != 0) return std::nullopt;
    std::cout.flush();
    std::cerr.flush();
    const pid_t child = fork();
    if (child < 0) {
        ::close(alive[0]);
        ::close(alive[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(alive[0]);
        std::string summary;
        const std::string fault =
            playSession(seed, options.moves, profile, &summary, options.trace ? &std::cout : nullptr, options.registerScenes);
        if (!fault.empty()) std::cerr << "monkey: session " << hex(seed) << ": " << fault << '\n';
        else std::cout << "monkey: session " << hex(seed) << ": " << summary << '\n';
        std::cout.flush();
        // exit(), not _exit(): the leak check runs at exit under the sanitizers.
        std::exit(fault.empty() ? 0 : kFaultStatus);
    }
    ::close(alive[1]);
    return RunningSession{index, child, alive[0], std::chrono::steady_clock::now()};
}

Ending reap(const RunningSession& session, bool hung, int& status) {
    if (hung) kill(session.child, SIGKILL);
    ::close(session.alive);
    int raw = 0;
    while (waitpid(session.child, &raw, 0) < 0 && errno == EINTR) {
    }
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    if (hung) return Ending::Hung;
    if (WIFEXITED(raw) && status == 0) return Ending::Passed;
    if (WIFEXITED(raw) && status == kFaultStatus) return Ending::Faulted;
    return Ending::Crashed;
}

}  // namespace

std::uint64_t sessionSeed(std::uint64_t runSeed, int index) {
    // SplitMix64 of the run's seed and the index: neighbouring sessions play unalike.
    std::uint64_t z = runSeed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(index + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::string playSession(std::uint64_t seed, int moves, const fs::path& profile, std::string* summary,
                        std::ostream* trace, const script::SceneRegistration& registerScenes) {
    try {
        Player player(seed, trace, registerScenes ? registerScenes : script::SceneRegistration(scenes::registerScenes));
        std::string fault = player.play(moves, profile);
        if (summary) *summary = player.summary();
        return fault;
    } catch (const std::exception& e) {
        return std::string("the session threw: ") + e.what();
    }
}

int run(const Options& options, std::ostream& out) {
    std::error_code ignored;
    fs::create_directories(options.workFolder, ignored);
    std::vector<std::uint64_t> seeds;
    if (options.sessionSeed) seeds.push_back(*options.sessionSeed);
    else
        for (int i = 0; i < options.sessions; ++i) seeds.push_back(sessionSeed(options.seed, i));
    auto folderOf = [&](std::uint64_t seed) { return options.workFolder / ("session-" + hex(seed)); };

    int failed = 0;
    auto report = [&](std::size_t index, Ending ending, int status) {
        const std::uint64_t seed = seeds[index];
        out << "monkey: session " << index + 1 << " of " << seeds.size() << ", seed " << hex(seed) << ": ";
        switch (ending) {
            case Ending::Passed: out << "passed\n"; break;
            case Ending::Faulted: out << "FAILED (above)\n"; break;
            case Ending::Crashed:
                out << "FAILED: it ended with status " << status << " (a crash or a sanitizer report above)\n";
                break;
            case Ending::Hung: out << "FAILED: still running after " << options.hangSeconds << " s\n"; break;
        }
        if (ending == Ending::Passed) {
            fs::remove_all(folderOf(seed), ignored);
        } else {
            ++failed;
            out << "monkey: replay it with: campaign_monkey --session-seed " << hex(seed) << " --moves " << options.moves
                << " (its profile is in " << folderOf(seed).string() << ")\n";
        }
        out.flush();
    };

    std::vector<RunningSession> running;
    std::size_t next = 0;
    const auto hangTime = std::chrono::seconds(options.hangSeconds);
    while (next < seeds.size() || !running.empty()) {
        while (next < seeds.size() && running.size() < static_cast<std::size_t>(std::max(options.jobs, 1))) {
            const fs::path folder = folderOf(seeds[next]);
            fs::remove_all(folder, ignored);
            fs::create_directories(folder, ignored);
            if (auto started = startSession(next, seeds[next], folder / "profile.db", options)) running.push_back(*started);
            else report(next, Ending::Crashed, -1);
            ++next;
        }
        // Waits for the first child to finish, or for the earliest one to pass the hang time.
        const auto now = std::chrono::steady_clock::now();
        auto soonest = hangTime;
        std::vector<pollfd> ends;
        for (const auto& session : running) {
            ends.push_back({session.alive, POLLIN, 0});
            soonest = std::min(soonest, std::chrono::duration_cast<std::chrono::seconds>(hangTime - (now - session.started)));
        }
        const auto waitMs = std::max<long long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(soonest).count());
        if (poll(ends.data(), ends.size(), static_cast<int>(std::min<long long>(waitMs, 1'000'000))) < 0 && errno != EINTR)
            break;
        const auto later = std::chrono::steady_clock::now();
        for (std::size_t i = running.size(); i-- > 0;) {
            const bool done = (ends[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
            const bool hung = !done && later - running[i].started >= hangTime;
            if (!done && !hung) continue;
            int status = 0;
            const Ending ending = reap(running[i], hung, status);
            report(running[i].index, ending, status);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    out << "monkey: " << seeds.size() - static_cast<std::size_t>(failed) << " of " << seeds.size()
        << " sessions passed, " << options.moves << " moves each, run seed " << hex(options.seed) << '\n';
    return failed;
}

}  // namespace monkey
