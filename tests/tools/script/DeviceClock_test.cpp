#include <gtest/gtest.h>

#include <string>

#include "tools/runner/RunnerFixture.h"

namespace runner_test {
namespace {

using runner::Verdict;

// Each move may be as large as the language lets a number be; moved on and on, the clock
// stops short of where the moments the game writes could no longer hold its year.
TEST(DeviceClock, IsMovedNoFartherThanItsMomentsCanBeWritten) {
    std::string script = "load Menu\n";
    for (int i = 0; i < 999; ++i) script += "device clock +1000000000000\n";
    EXPECT_EQ(runScript(script).verdict, Verdict::Pass) << runScript(script).line;

    script += "device clock +1000000000000\n";
    const ScriptResult r = runScript(script);
    EXPECT_EQ(r.verdict, Verdict::Error);
    EXPECT_NE(r.line.find("t.scn:1001: error: that moves the device clock farther than 1000000000000000 seconds from "
                          "1970, the farthest it goes"),
              std::string::npos)
        << r.line;

    std::string back = "load Menu\n";
    for (int i = 0; i < 1001; ++i) back += "device clock -1000000000000\n";
    EXPECT_EQ(runScript(back).verdict, Verdict::Error);
}

}  // namespace
}  // namespace runner_test
