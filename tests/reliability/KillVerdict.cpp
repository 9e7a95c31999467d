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
    const std::size_t reported = reportedFrames.size();
    if (reported > states.size()) {
        verdict.explanation = "the game reported " + std::to_string(reported) + " saves; the workload makes only " +
                              std::to_string(states.size());
        return verdict;
    }
    for (std::size_t i = 0; i < reported; ++i) {
        if (reportedFrames[i] != states[i].frame) {
            verdict.explanation = "save " + std::to_string(i + 1) + " was reported at frame " +
                                  std::to_string(reportedFrames[i]) + ", the workload saves it at frame " +
                                  std::to_string(states[i].frame) + ": the game did not run the same way";
            return verdict;
        }
    }
    if (!recovered.openError.empty()) {
        verdict.explanation = "the profile cannot be opened again: " + recovered.openError;
        return verdict;
    }

    const bool nothingSaved = !recovered.fileExists || recovered.entries.empty();
    if (nothingSaved) {
        verdict.ok = reported == 0;
        verdict.explanation = verdict.ok ? "killed before the first save"
                                         : "the profile is empty, but " + describeState(states, reported - 1) +
                                               " was reported saved";
        return verdict;
    }
    if (states.empty()) {
        verdict.explanation = "the workload saves nothing, yet the profile holds " + describeEntries(recovered.entries);
        return verdict;
    }
    // The last reported save, or the next one when the kill fell between a save and its report.
    const std::size_t first = reported == 0 ? 0 : reported - 1;
    const std::size_t last = std::min(reported, states.size() - 1);
    for (std::size_t i = first; i <= last; ++i) {
        if (!sameEntries(states[i].entries, recovered.entries)) continue;
        verdict.matched = i;
        break;
    }
    if (!verdict.matched) {
        std::optional<std::size_t> elsewhere;
        for (std::size_t i = 0; i < states.size() && !elsewhere; ++i)
            if (sameEntries(states[i].entries, recovered.entries)) elsewhere = i;
        std::string fault;
        const bool started = PurchaseWorkload::startedFrom(recovered.entries);
        const bool consistent = !started || PurchaseWorkload::count(recovered.entries, fault).has_value();
        if (elsewhere) {
            verdict.explanation = "the profile holds " + describeState(states, *elsewhere) + ", but " +
                                  (reported == 0 ? std::string("nothing") : describeState(states, reported - 1)) +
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
    verdict.explanation = describeState(states, *verdict.matched) +
                          (*verdict.matched + 1 > reported ? ", saved but not yet reported" : "");
    return verdict;
}

}  // namespace killtest
