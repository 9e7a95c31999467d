/*
 * Runs the real program with a standard output that fails on every write, and looks at what is
 * left behind: the exit status, the error text, the profile and the commit reports. The input is
 * chosen so that the profile tells how far the session came, since the start sets one key and the
 * first line would set another. The profile is opened here only after the child has ended, so the
 * test reads what was saved and not what the game held in memory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/common/TemporaryFolder.h"
#include "platform/store/SqliteStore.h"
#include "profile/ProfileKeys.h"
#include "tests/reliability/CampaignProgram.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

struct ClosedOutput {
    const char* name;
    Output output;
    bool commitReports;  // --commit-report-fd given
};

void PrintTo(const ClosedOutput& c, std::ostream* out) { *out << c.name; }

// A standard output that cannot be written ends the session at once, the same way with the
// commit reports as without: no signal ends it, the lines after go unplayed, the frames
// played are saved, and it says so with exit status 2.
class ClosedStandardOutput : public testing::TestWithParam<ClosedOutput> {};

TEST_P(ClosedStandardOutput, EndsTheSessionWithTheExitCommitAndStatusTwo) {
    std::string error;
    auto folder = app::TemporaryFolder::create(error);
    ASSERT_TRUE(folder) << error;
    const fs::path profile = folder->path() / "profile.db";
    ProgramOptions options;
    options.output = GetParam().output;
    // GOLD comes from the very first line, so its absence later shows that not even one line was
    // played after the start.
    options.input = "profile set GOLD 777\npress MainMenuManager._CollectFirstTimeRewardButton\n";
    std::vector<std::string> arguments{"play", "--profile", profile.string()};
    if (GetParam().commitReports) {
        // The reports go to a file of their own on descriptor 3, which stays writable while
        // descriptor 1 is not.
        options.descriptor3 = folder->path() / "reports";
        arguments.insert(arguments.end(), {"--commit-report-fd", "3"});
    }

    const ProgramRun run = runCampaign(arguments, options);

    EXPECT_EQ(run.status, 2) << run.err;
    // Compared whole, so a second message, such as one about a failed save, would fail the test
    // too.
    EXPECT_EQ(run.err, "campaign: the standard output was closed, so the game ended there\n");
    auto opened = platform::SqliteStore::open(profile);
    ASSERT_TRUE(opened.store) << opened.error;
    EXPECT_EQ(opened.store->getInt(profile::keys::kFirstTime), 1) << "the start was saved";
    EXPECT_FALSE(opened.store->hasKey("GOLD")) << "a line ran after the screen could not be shown";
    if (GetParam().commitReports) {
        EXPECT_NE(readBytes(*options.descriptor3).find("committed frame "), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, ClosedStandardOutput,
                         testing::Values(ClosedOutput{"APipeWhoseReaderLeft", Output::ClosedPipe, false},
                                         ClosedOutput{"APipeWhoseReaderLeftWithCommitReports", Output::ClosedPipe, true},
                                         ClosedOutput{"NoDescriptorAtAll", Output::Closed, false},
                                         ClosedOutput{"NoDescriptorAtAllWithCommitReports", Output::Closed, true}),
                         [](const testing::TestParamInfo<ClosedOutput>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reliability
