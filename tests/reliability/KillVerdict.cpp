/*
 * Decides whether the profile a game left agrees with what it reported saving.
 * RecoveredProfile::read loads the file through the store, and judge compares it with the recorded
 * states in two passes. The reports are first lined up with the states to find the last one
 * promised, then the recovered entries are searched for from there on. A verdict is not ok until a
 * branch sets it, so an early return is a refusal unless it says otherwise.
 */
#include "tests/reliability/KillVerdict.h"

#include <system_error>

#include "platform/store/SqliteStore.h"
#include "tests/reliability/PurchaseWorkload.h"

namespace killtest {

RecoveredProfile RecoveredProfile::read(const std::filesystem::path& path) {
    RecoveredProfile recovered;
    std::error_code ignored;
    recovered.fileExists = std::filesystem::exists(path, ignored);
    if (!recovered.fileExists) return recovered;
    auto opened = platform::SqliteStore::open(path);
    if (!opened.store) {
        recovered.openError = opened.error;
        return recovered;
    }
    recovered.entries = opened.store->entries();
    return recovered;
}

namespace {

// The text counts from one, so index 2 of states at frames 3, 5 and 5 reads "save 3 (frame 5)".
// The purchase totals are left out when they cannot be counted.
std::string describeState(const std::vector<CommittedState>& states, std::size_t index) {
    const CommittedState& state = states[index];
    std::string text = "save " + std::to_string(index + 1) + " (frame " + std::to_string(state.frame) + ")";
    if (PurchaseWorkload::startedFrom(state.entries)) {
        std::string fault;
        if (auto counted = PurchaseWorkload::count(state.entries, fault)) {
            text += ": " + std::to_string(counted->energyPurchases) + " energy purchases, " +
                    std::to_string(counted->weaponsOwned.size()) + " weapons";
        }
    }
    return text;
}

}  // namespace

Verdict judge(const std::vector<CommittedState>& states, const std::vector<std::int64_t>& reportedFrames,
              const RecoveredProfile& recovered) {
    Verdict verdict;
    // Each report names the next committed state of its frame: a frame may commit twice (before
    // a scene change and at its end), and its reports come in the order of its commits.
    std::size_t next = 0;
    // With states at frames 3, 5, 5, 8 and 9, reports 5, 5 end at index 2, because each match also
    // steps `next` past its state. Reports 8, 3 fail: after index 3 no later state has frame 3.
    for (std::size_t i = 0; i < reportedFrames.size(); ++i) {
        while (next < states.size() && states[next].frame != reportedFrames[i]) ++next;
        if (next == states.size()) {
            verdict.explanation = "report " + std::to_string(i + 1) + " names frame " + std::to_string(reportedFrames[i]) +
                                  (i == 0 ? std::string() : ", after frame " + std::to_string(reportedFrames[i - 1])) +
                                  ", which the workload saves at no later point: the game did not run the same way";
            return verdict;
        }
        verdict.lastReported = next++;
    }
    // Comes before the empty check: a refused file also has no entries and would otherwise pass
    // when nothing was reported.
    if (!recovered.openError.empty()) {
        verdict.explanation = "the profile cannot be opened again: " + recovered.openError;
        return verdict;
    }

    const bool nothingSaved = !recovered.fileExists || recovered.entries.empty();
    if (nothingSaved) {
        verdict.ok = !verdict.lastReported;
        verdict.explanation = verdict.ok ? "killed before the first save"
                                         : "the profile is empty, but " + describeState(states, *verdict.lastReported) +
                                               " was reported saved";
        return verdict;
    }
    if (states.empty()) {
        verdict.explanation = "the workload saves nothing, yet the profile holds " + describeEntries(recovered.entries);
        return verdict;
    }
    // The last reported save, or a later one when the kill fell between a commit and its report.
    const std::size_t first = verdict.lastReported.value_or(0);
    // Takes the earliest equal state, so two saves with the same entries resolve to the one nearer
    // the last report.
    for (std::size_t i = first; i < states.size(); ++i) {
        if (!sameEntries(states[i].entries, recovered.entries)) continue;
        verdict.matched = i;
        break;
    }
    if (!verdict.matched) {
        // Only the wording of the failure is settled here. The search above covered everything
        // from `first` on, so a hit now lies before the last reported save.
        std::optional<std::size_t> elsewhere;
        for (std::size_t i = 0; i < states.size() && !elsewhere; ++i)
            if (sameEntries(states[i].entries, recovered.entries)) elsewhere = i;
        std::string fault;
        const bool started = PurchaseWorkload::startedFrom(recovered.entries);
        const bool consistent = !started || PurchaseWorkload::count(recovered.entries, fault).has_value();
        if (elsewhere) {
            verdict.explanation = "the profile holds " + describeState(states, *elsewhere) + ", but " +
                                  (verdict.lastReported ? describeState(states, *verdict.lastReported) : std::string("nothing")) +
                                  " was the last reported saved";
        } else if (!consistent) {
            verdict.explanation = "a half-applied purchase: " + fault;
        } else {
            verdict.explanation = "the profile holds a state the workload never saved: " + describeEntries(recovered.entries);
        }
        return verdict;
    }
    std::string fault;
    if (PurchaseWorkload::startedFrom(recovered.entries) && !PurchaseWorkload::count(recovered.entries, fault)) {
        verdict.explanation = "a half-applied purchase in " + describeState(states, *verdict.matched) + ": " + fault;
        return verdict;
    }
    verdict.ok = true;
    // An empty lastReported differs from a set matched, so a save found without any report gets
    // the suffix too. runKillTest searches for its words "not yet reported".
    verdict.explanation = describeState(states, *verdict.matched) +
                          (verdict.lastReported == verdict.matched ? "" : ", saved but not yet reported");
    return verdict;
}

}  // namespace killtest
