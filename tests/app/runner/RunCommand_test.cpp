/*
 * Runs small scenario files through app::runScenarios and checks the exit code and the printed
 * lines. The code is 0 when every file passes, 1 when an expectation fails and 2 when a file has
 * an error. The fixture gives each test its own folder: file() writes a scenario there, run()
 * plays a list of them into out_, and lines() splits what the latest run printed, so it has to be
 * called after run(). Tests about saved data replace openProfile in the settings.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "app/common/ProfileFiles.h"
#include "tools/runner/RunnerFixture.h"
#include "app/run/RunScenarios.h"
#include "app/common/TemporaryFolder.h"

namespace runner_test {
namespace {

class RunCommand : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so file() and the tests can use
    // folder_ without checking it.
    void SetUp() override {
        std::string error;
        folder_ = app::TemporaryFolder::create(error);
        ASSERT_TRUE(folder_) << error;
    }

    // The stream is a temporary that closes at the end of its statement, so the text is written
    // out before the path is handed to a run.
    std::string file(const std::string& name, const std::string& text) {
        const std::string path = (folder_->path() / name).string();
        std::ofstream(path) << text;
        return path;
    }

    // Clears the last run's output first, so lines().at(0) belongs to this run even in a loop.
    int run(const std::vector<std::string>& files, runner::RunSettings settings = testSettings()) {
        out_.str("");
        return app::runScenarios(files, settings, out_);
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        std::istringstream in(out_.str());
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }

    std::unique_ptr<app::TemporaryFolder> folder_;
    std::ostringstream out_;
};

TEST_F(RunCommand, AllPassingExitsZero) {
    const std::string a = file("a.scn", "load Menu\nexpect scene Menu\n");
    const std::string b = file("b.scn", "# a comment\n\nload Menu\n");
    EXPECT_EQ(run({a, b}), 0);
    EXPECT_EQ(lines(), (std::vector<std::string>{"PASS " + a, "PASS " + b, "2 passed, 0 failed"}));
}

TEST_F(RunCommand, WhatHoldsNoCommandIsAnErrorNeverAPass) {
    // A truncated, misnamed or mistyped path must not pass by checking nothing.
    struct Case {
        std::string path;
        std::string message;
    };
    // Each path is run alone, so its error has to be the first line printed.
    for (const Case& c : {Case{file("empty.scn", ""), "no commands"},
                          Case{file("comments.scn", "# only a comment\n\n   \n"), "no commands"},
                          Case{folder_->path().string(), "is a folder, not a scenario file"},
                          Case{"/dev/null", "is not a regular file"},
                          Case{(folder_->path() / "missing.scn").string(), "cannot read the file"}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(run({c.path}), 2);
        EXPECT_EQ(lines().at(0), c.path + ": error: " + c.message);
    }
}

TEST_F(RunCommand, AFailedExpectationExitsOneAndCountsAsFailed) {
    const std::string a = file("a.scn", "load Menu\nexpect scene Other\n");
    const std::string b = file("b.scn", "load Menu\n");
    EXPECT_EQ(run({a, b}), 1);
    // The 2 after the path is the line of the failed expectation. The next file is still run, and
    // the totals come last.
    EXPECT_EQ(lines(), (std::vector<std::string>{a + ":2: expected scene Other, got scene Menu", "PASS " + b,
                                                 "1 passed, 1 failed"}));
}

TEST_F(RunCommand, AnErrorWinsOverAFailure) {
    const std::string failing = file("f.scn", "load Menu\nexpect scene Other\n");
    const std::string wrong = file("w.scn", "load Menu\nexpect scene Menu\nfrobnicate now\n");
    const std::string passing = file("p.scn", "load Menu\n");
    // The failing file alone would give 1. The file with the error raises the code to 2 though it
    // is neither first nor last, and it counts as failed in the totals.
    EXPECT_EQ(run({failing, wrong, passing}), 2);
    const auto out = lines();
    ASSERT_EQ(out.size(), 4u);
    // rfind from position 0 checks how the line begins and leaves the rest of the message open.
    EXPECT_EQ(out[1].rfind(wrong + ":3: error: ", 0), 0u) << out[1];
    EXPECT_EQ(out[3], "1 passed, 2 failed");
}

TEST_F(RunCommand, AWrongLineStopsTheFileBeforeTheGameRuns) {
    // The profile write on line 1 never happens: a parse error anywhere stops the whole file.
    const std::string path = (folder_->path() / "kept.db").string();
    runner::RunSettings settings = testSettings();
    // Both files open the same kept.db, so a write made by w.scn would still be there when c.scn
    // expects CASH to be absent.
    settings.openProfile = [path] { return app::forRun(app::openProfileAt(path)); };
    const std::string wrong = file("w.scn", "profile set CASH 5\nexpect profile CASH\n");
    const std::string check = file("c.scn", "expect absent CASH\n");
    EXPECT_EQ(run({wrong, check}, settings), 2);
    EXPECT_EQ(lines().at(1), "PASS " + check);
}

TEST_F(RunCommand, AMissingFileIsAnError) {
    const std::string missing = (folder_->path() / "none.scn").string();
    EXPECT_EQ(run({missing}), 2);
    EXPECT_EQ(lines().at(0), missing + ": error: cannot read the file");
}

TEST_F(RunCommand, EachFileGetsAFreshTemporaryProfile) {
    runner::RunSettings settings = testSettings();
    // The function is called for a new profile, so the CASH that a.scn saves and reads back must
    // be absent in b.scn.
    settings.openProfile = [] { return app::forRun(app::openTemporaryProfile()); };
    const std::string a = file("a.scn", "profile set CASH 5\nload Menu\nframes 1\nexpect profile CASH 5\n");
    const std::string b = file("b.scn", "expect absent CASH\n");
    EXPECT_EQ(run({a, b}, settings), 0) << out_.str();
}

TEST_F(RunCommand, AGivenProfileLastsFromFileToFile) {
    const std::string path = (folder_->path() / "profile.db").string();
    runner::RunSettings settings = testSettings();
    settings.openProfile = [path] { return app::forRun(app::openProfileAt(path)); };
    const std::string a = file("a.scn", "profile set CASH 5\n");
    const std::string b = file("b.scn", "expect profile CASH 5\n");
    EXPECT_EQ(run({a, b}, settings), 0) << out_.str();
}

TEST_F(RunCommand, AProfileThatIsNotAStoreIsAnErrorAndLeftAlone) {
    const std::string path = file("junk.db", "this is not a database, it is a letter");
    runner::RunSettings settings = testSettings();
    settings.openProfile = [path] { return app::forRun(app::openProfileAt(path)); };
    const std::string a = file("a.scn", "profile set CASH 5\n");
    EXPECT_EQ(run({a}, settings), 2);
    EXPECT_NE(lines().at(0).find(path), std::string::npos) << lines().at(0);
    // Reads the file again from disk, since an error message alone would not show that its
    // contents survived.
    std::ifstream in(path);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "this is not a database, it is a letter");
}

}  // namespace
}  // namespace runner_test
