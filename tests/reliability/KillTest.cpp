/*
 * Kills a child game at random moments and checks the profile each kill leaves behind. runKillTest
 * first records the states the workload commits, and checkRecordedStates refuses a recording that
 * could prove nothing. One round without a kill then confirms the recording and measures the run,
 * which bounds the random delays of the rounds that follow. playRound carries a single run from
 * the child's start to judge's verdict. A set-up problem returns -1, while a bad verdict only
 * counts as a failed round.
 */
#include "tests/reliability/KillTest.h"

#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <system_error>

#include "tests/reliability/ChildGame.h"
#include "tests/reliability/CommittedStates.h"
#include "tests/reliability/KillVerdict.h"
#include "tests/reliability/PurchaseWorkload.h"

namespace killtest {

namespace fs = std::filesystem;
using Clock = ChildGame::Clock;

namespace {

// Reasons the set-up is unusable; the rounds would prove nothing.
bool checkRecordedStates(const CommittedStates& recorded, const PurchaseWorkload& workload, std::ostream& out) {
    if (!recorded.error.empty()) {
        out << "kill test: " << recorded.error << '\n';
        return false;
    }
    if (recorded.promptStatus != 0 || recorded.states.empty()) {
        out << "kill test: the workload does not play cleanly at the prompt (status " << recorded.promptStatus
            << ", " << recorded.states.size() << " saves)\n";
        return false;
    }
    // States for which startedFrom is false are skipped. In the others each purchase must be
    // whole, or a later round would blame the kill for a split that happens without one.
    for (std::size_t i = 0; i < recorded.states.size(); ++i) {
        const auto& entries = recorded.states[i].entries;
        if (!PurchaseWorkload::startedFrom(entries)) continue;
        std::string fault;
        if (!PurchaseWorkload::count(entries, fault)) {
            out << "kill test: save " << i + 1 << " of the workload (frame " << recorded.states[i].frame
                << ") already splits a purchase: " << fault << '\n';
            return false;
        }
    }
    std::string fault;
    auto final = PurchaseWorkload::count(recorded.states.back().entries, fault);
    // Whole purchases alone could still be too few, so the totals are compared as well. Testing
    // `final` first keeps the later operands from dereferencing an empty optional.
    if (!final || final->energyPurchases != workload.energyPurchases() || final->weaponsOwned.size() != 8) {
        out << "kill test: the workload did not make every purchase" << (fault.empty() ? "" : ": " + fault) << '\n';
        return false;
    }
    return true;
}

struct RoundResult {
    Verdict verdict;
    bool exitedByItself = false;
};

// Without killAfter the child runs to its end. A child that could not be started shows in `error`,
// a bad outcome in the verdict.
RoundResult playRound(const KillTestOptions& options, const PurchaseWorkload& workload, const CommittedStates& recorded,
                      const fs::path& folder, std::optional<Clock::duration> killAfter, std::string& error) {
    RoundResult result;
    fs::create_directories(folder);
    const fs::path profile = folder / "profile.db";
    auto child = ChildGame::start(options.campaign, profile, folder / "stderr.txt", workload.script(), error);
    if (!child) return result;
    if (killAfter) {
        child->runUntil(Clock::now() + *killAfter);
        child->kill();
    } else {
        child->finish();
    }
    // A child given a deadline may still have left before the kill, so the child is asked instead
    // of deriving this from killAfter.
    result.exitedByItself = child->exitedByItself();
    if (!child->reportFault().empty()) {
        result.verdict.explanation = child->reportFault();
        return result;
    }
    if (child->exitedByItself() && child->exitStatus() != 0) {
        result.verdict.explanation = "the game left by itself with status " + std::to_string(child->exitStatus()) +
                                     " (see " + (folder / "stderr.txt").string() + ")";
        return result;
    }
    result.verdict = judge(recorded.states, child->committedFrames(), RecoveredProfile::read(profile));
    // A game that ran to its end must have left the last recorded state: with 40 saves, matched
    // must be 39. An empty matched also compares unequal, so a finished game with an empty profile
    // fails here. checkRecordedStates refused an empty recording, so the subtraction cannot wrap.
    if (result.verdict.ok && child->exitedByItself() && result.verdict.matched != recorded.states.size() - 1) {
        result.verdict.ok = false;
        result.verdict.explanation = "the game left by itself without saving everything: " + result.verdict.explanation;
    }
    return result;
}

}  // namespace

int runKillTest(const KillTestOptions& options, std::ostream& out) {
    const PurchaseWorkload workload(options.energyPurchases);
    std::error_code ignored;
    fs::create_directories(options.workFolder, ignored);

    const fs::path recordingFolder = options.workFolder / "recorded";
    fs::remove_all(recordingFolder, ignored);
    fs::create_directories(recordingFolder, ignored);
    const CommittedStates recorded = CommittedStates::record(workload.script(), recordingFolder / "profile.db");
    if (!checkRecordedStates(recorded, workload, out)) return -1;

    // A whole run first: it must save the same states at the same frames, and it tells how
    // long a run lasts, so that the kills fall all over it.
    std::string error;
    const fs::path referenceFolder = options.workFolder / "reference";
    fs::remove_all(referenceFolder, ignored);
    // The clock covers all of playRound, so starting the child and reading the profile back count
    // towards the run length too.
    const auto started = Clock::now();
    RoundResult reference = playRound(options, workload, recorded, referenceFolder, std::nullopt, error);
    const auto runLength = Clock::now() - started;
    if (!error.empty() || !reference.verdict.ok) {
        out << "kill test: the whole run without a kill fails: " << (error.empty() ? reference.verdict.explanation : error)
            << '\n';
        return -1;
    }
    fs::remove_all(referenceFolder, ignored);
    const auto runMicros = std::chrono::duration_cast<std::chrono::microseconds>(runLength).count();
    out << "kill test: seed " << options.seed << ", " << options.rounds << " rounds from round " << options.firstRound
        << "; the workload makes " << recorded.states.size() << " saves in about " << runMicros << " us\n";

    int failed = 0;
    std::map<std::string, int> outcomes;
    for (int round = options.firstRound; round < options.firstRound + options.rounds; ++round) {
        // Each round seeds its own generator from both halves of the seed and its number, so round
        // 57 draws the same random values whether the test starts at 0 or at 57.
        std::seed_seq seeds{static_cast<std::uint32_t>(options.seed), static_cast<std::uint32_t>(options.seed >> 32),
                            static_cast<std::uint32_t>(round)};
        std::mt19937_64 random(seeds);
        // A little past the run's length, so that some kills find the game gone already.
        std::uniform_int_distribution<std::int64_t> delay(0, runMicros + runMicros / 20);
        // For a run of 2,000,000 us the bounds are 0 and 2,100,000, both included. They follow the
        // length measured this time, so a replay's delay may differ from the one printed before.
        const std::int64_t delayMicros = delay(random);

        const fs::path folder = options.workFolder / ("round-" + std::to_string(round));
        fs::remove_all(folder, ignored);
        RoundResult result = playRound(options, workload, recorded, folder, std::chrono::microseconds(delayMicros), error);
        // A child that cannot be started says nothing about saves, so it ends the whole test.
        if (!error.empty()) {
            out << "kill test: round " << round << ": " << error << '\n';
            return -1;
        }
        if (!result.verdict.ok) {
            ++failed;
            out << "FAIL round " << round << " (seed " << options.seed << ", killed after " << delayMicros
                << " us): " << result.verdict.explanation << "\n  files kept in " << folder.string()
                << "\n  replay: --seed " << options.seed << " --first-round " << round << " --rounds 1\n";
            continue;
        }
        fs::remove_all(folder, ignored);
        // The order matters: a finished game also has a matched state, so it is taken out first.
        // Without a match, an ok verdict can only mean an empty profile. The last test looks for
        // words from judge's explanation, so both texts must change together.
        if (result.exitedByItself) {
            ++outcomes["the game had finished"];
        } else if (!result.verdict.matched) {
            ++outcomes["killed before the first save"];
        } else if (result.verdict.explanation.find("not yet reported") != std::string::npos) {
            ++outcomes["killed inside a save, which was kept but not yet reported"];
        } else {
            ++outcomes["killed between saves, or inside one that was rolled back"];
        }
    }
    for (const auto& [outcome, count] : outcomes) out << "  " << count << " rounds: " << outcome << '\n';
    if (failed > 0) out << "kill test: failed; replay with --seed " << options.seed << '\n';
    out << "killtest: " << options.rounds - failed << " passed, " << failed << " failed\n";
    return failed;
}

}  // namespace killtest
