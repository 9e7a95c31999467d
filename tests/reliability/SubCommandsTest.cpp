/*
 * Runs the campaign program with bad arguments and checks, by exit status and error text, which
 * kind of mistake it reports.
 */
#include <gtest/gtest.h>

#include "tests/reliability/CampaignProgram.h"

namespace reliability {
namespace {

TEST(SubCommands, AnUnknownOneIsNamedWithTheListAndStatusTwo) {
    const ProgramRun run = runCampaign({"plya", "--profile", "x.db"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("campaign: unknown sub-command \"plya\"; the sub-commands are run, play"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, "");
}

TEST(SubCommands, AKnownOneWithAWrongOptionIsStillCLIsMessage) {
    const ProgramRun run = runCampaign({"run", "--no-such-option", "a.scn"});
    EXPECT_EQ(run.status, 2);
    // Status 2 is the same for both mistakes, so only the missing text shows that `run` itself was
    // accepted.
    EXPECT_EQ(run.err.find("unknown sub-command"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace reliability
