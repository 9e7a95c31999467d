#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/common/TemporaryFolder.h"
#include "tests/reliability/CampaignProgram.h"
#include "tests/reliability/ScratchDisk.h"

// autoplay on disks that run out: of files while the runs play, of room when the report is
// written, of write access before anything is played.
namespace reliability {
namespace {

namespace fs = std::filesystem;

class AutoplayFiles : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        folder_ = app::TemporaryFolder::create(error);
        ASSERT_TRUE(folder_) << error;
        fs::create_directory(folder_->path() / "disk");
    }
    std::unique_ptr<ScratchDisk> disk(std::size_t bytes, std::optional<std::size_t> files) {
        std::string why;
        auto mounted = ScratchDisk::mount(folder_->path() / "disk", bytes, files, why);
        if (!mounted) skipped_ = why;
        return mounted;
    }
    std::unique_ptr<app::TemporaryFolder> folder_;
    std::string skipped_;
};

// Each run makes a profile, its log and its index: on a disk of 24 files, 40 runs kept to the
// end would need 120. Removed as each run ends, they need a few at a time, with -j too.
TEST_F(AutoplayFiles, EachRunsFilesAreRemovedWhenItEndsSoManyRunsFitAFewFiles) {
    auto scratch = disk(16 * 1024 * 1024, 24);
    if (!scratch) GTEST_SKIP() << skipped_;
    for (const char* jobs : {"1", "2"}) {
        SCOPED_TRACE(std::string("-j ") + jobs);
        ProgramOptions options;
        options.environment["TMPDIR"] = scratch->folder().string();
        const ProgramRun run =
            runCampaign({"autoplay", "--missions", "1-1", "--runs", "40", "-j", jobs, "--quiet"}, options);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("40 of 40 runs finished"), std::string::npos) << run.out << run.err;
        EXPECT_TRUE(fs::is_empty(scratch->folder())) << "the temporary folder is removed at the end";
    }
}

// A report folder that cannot be written is said before the first run plays.
TEST_F(AutoplayFiles, AReportFolderThatCannotBeWrittenIsRefusedBeforeAnyRun) {
    auto scratch = disk(1024 * 1024, std::nullopt);
    if (!scratch) GTEST_SKIP() << skipped_;
    fs::create_directory(scratch->folder() / "report");
    ASSERT_TRUE(scratch->makeReadOnly());
    const ProgramRun run = runCampaign(
        {"autoplay", "--missions", "1-1", "--runs", "3", "--report", (scratch->folder() / "report").string()}, "");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("campaign: cannot write the report in \"" + (scratch->folder() / "report").string() + "\": "),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.out.find("autoplay:"), std::string::npos) << "no run played: " << run.out;
}

// A disk with room for the runs and not the report: each report file is whole or not there,
// and the message says why.
TEST_F(AutoplayFiles, AReportOnAFullDiskIsWholeOrAbsentAndTheReasonIsSaid) {
    auto scratch = disk(1024 * 1024, std::nullopt);
    if (!scratch) GTEST_SKIP() << skipped_;
    const fs::path report = scratch->folder() / "report";
    fs::create_directory(report);
    // A whole report takes some 30 KB; a few pages is less than report.html alone.
    scratch->fill(8 * 1024);
    const ProgramRun run =
        runCampaign({"autoplay", "--missions", "1-1", "--runs", "3", "--quiet", "--report", report.string()}, "");
    scratch->removeFiller();
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
    for (const auto& entry : fs::directory_iterator(report)) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find(".partial"), std::string::npos) << "a temporary file left: " << name;
        if (name == "report.html") {
            const std::string html = readBytes(entry.path());
            EXPECT_NE(html.find("</html>"), std::string::npos) << "a cut report: " << html.size() << " bytes";
        }
    }
}

}  // namespace
}  // namespace reliability
