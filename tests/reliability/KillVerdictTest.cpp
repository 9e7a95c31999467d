/*
 * Runs judge on a small table of reports and profile contents, without a game or a file. fiveSaves
 * gives the recorded states and holding the recovered profile, and a single entry's value tells
 * the states apart. That value equals the state's index, which is why onDisk and matched agree in
 * the accepted cases that have a file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/reliability/KillVerdict.h"

namespace killtest {
namespace {

// Five saves at frames 3, 5, 5 (a scene change and the frame's end), 8 and 9; save i holds N = i.
std::vector<CommittedState> fiveSaves() {
    std::vector<CommittedState> states;
    const std::int64_t frames[] = {3, 5, 5, 8, 9};
    for (std::int32_t i = 0; i < 5; ++i) states.push_back({frames[i], {{"N", platform::StoredValue(i)}}});
    return states;
}

// No value stands for a missing file, not for an existing empty one.
RecoveredProfile holding(std::optional<std::int32_t> n) {
    RecoveredProfile recovered;
    recovered.fileExists = n.has_value();
    if (n) recovered.entries = {{"N", platform::StoredValue(*n)}};
    return recovered;
}

struct Case {
    const char* name;
    std::vector<std::int64_t> reported;
    std::optional<std::int32_t> onDisk;  // the save the file holds; nothing: no file
    bool ok;
    std::optional<std::size_t> matched;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show a case by its name in
// failure messages.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class KillVerdict : public testing::TestWithParam<Case> {};

TEST_P(KillVerdict, AcceptsTheLastReportedSaveOrALaterOneAndNothingElse) {
    const Case& c = GetParam();
    const Verdict verdict = judge(fiveSaves(), c.reported, holding(c.onDisk));
    EXPECT_EQ(verdict.ok, c.ok) << verdict.explanation;
    if (c.ok) {
        EXPECT_EQ(verdict.matched, c.matched) << verdict.explanation;
    }
}

// In ASaveBeforeTheLastReport the reports 3 and 8 reach index 3, so judge's search starts there
// and does not accept the state with N = 1.
INSTANTIATE_TEST_SUITE_P(
    Kills, KillVerdict,
    testing::Values(Case{"KilledBeforeAnySave", {}, std::nullopt, true, std::nullopt},
                    Case{"SavedButNotReported", {}, 2, true, 2},
                    Case{"TheLastReportedSave", {3, 8}, 3, true, 3},
                    Case{"ASaveMergedPastTheLastReport", {3, 8}, 4, true, 4},
                    Case{"ReportsSkippingMergedFrames", {5, 9}, 4, true, 4},
                    Case{"AFrameReportedForItsSecondSave", {5, 5}, 2, true, 2},
                    Case{"ASaveBeforeTheLastReport", {3, 8}, 1, false, std::nullopt},
                    Case{"ReportsOutOfOrder", {8, 3}, 4, false, std::nullopt},
                    Case{"AReportOfAFrameThatSavedNothing", {4}, 4, false, std::nullopt},
                    Case{"ReportedButTheFileIsGone", {3}, std::nullopt, false, std::nullopt},
                    Case{"AStateNoFrameLeft", {3}, 7, false, std::nullopt}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace killtest
