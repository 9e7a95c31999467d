#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/prompt/PromptSession.h"
#include "tools/script/GameSession.h"
#include "app/common/TemporaryFolder.h"
#include "platform/store/SqliteProfileInspection.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/internal/SqliteStoreTesting.h"
#include "platform/ui/Ui.h"
#include "scenes/Scenes.h"
#include "tests/reliability/CampaignProgram.h"
#include "tests/reliability/CommittedStates.h"
#include "tests/reliability/KillVerdict.h"
#include "tests/reliability/ProfileFiles.h"
#include "tests/reliability/PurchaseWorkload.h"
#include "tests/reliability/ScratchDisk.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFailureLine = "profile: commit failed, keeping the writes for the next frame: ";
constexpr std::string_view kRecoveryLine = "profile: commit succeeded again";

std::size_t linesStartingWith(const std::vector<std::string>& lines, std::string_view start) {
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; }));
}

std::int32_t onDisk(const fs::path& path, const std::string& key) {
    auto inspected = platform::inspectProfileFile(path);
    const auto* entries = std::get_if<platform::ProfileEntries>(&inspected);
    if (!entries) return -1;
    auto found = entries->find(key);
    if (found == entries->end()) return -1;
    const auto* number = std::get_if<std::int32_t>(&found->second);
    return number ? *number : -1;
}

struct CommitFault {
    const char* name;
    std::size_t afterWrites;  // the failing commit writes this many entries before it fails and rolls back
};

void PrintTo(const CommitFault& fault, std::ostream* out) { *out << fault.name; }

// The main menu on a real profile file whose commits can be made to fail, as a full or
// failing disk makes them.
class FailingDisk : public testing::TestWithParam<CommitFault> {
protected:
    void SetUp() override {
        std::string error;
        folder_ = app::TemporaryFolder::create(error);
        ASSERT_TRUE(folder_) << error;
        path_ = folder_->path() / "profile.db";
        auto opened = platform::SqliteStore::open(path_);
        ASSERT_TRUE(opened.store) << opened.error;
        store_ = opened.store.get();
        session_ = std::make_unique<script::GameSession>(std::move(opened.store), scenes::registerScenes);
        session_->engine().onCommitted = [this](std::int64_t frame) { savedFrames_.push_back(frame); };
        prompt_ = std::make_unique<prompt::PromptSession>(*session_, discard_, false);
        prompt_->boot();
        play("press MainMenuManager._CollectFirstTimeRewardButton");
        play("profile set GOLD 1000");
        play("profile set ENERGY 0");
        play("frames 1");
        settle();
        ASSERT_EQ(onDisk(path_, "GOLD"), 1000);
    }

    void play(const std::string& line) { ASSERT_TRUE(prompt_->handle(line)) << line; }
    // The store commits beside the frames: this waits until it has tried everything handed
    // to it, and the engine has heard how it went, as before a scene change.
    void settle() { session_->engine().flushStore(); }
    void buyEnergy() {
        play("press MainMenuManager._EnergyShopButton");
        play("press MainMenuManager._BuyEnergyButton");
        play("frames 20");
    }
    const std::vector<std::string>& log() { return session_->platform().log.lines(); }
    std::string energyShown() {
        platform::GameObject* shown = session_->engine().find("EnergyText");
        return shown ? shown->getComponent<platform::Text>()->text : "(not shown)";
    }

    std::ostream discard_{nullptr};
    std::unique_ptr<app::TemporaryFolder> folder_;
    fs::path path_;
    platform::SqliteStore* store_ = nullptr;
    std::unique_ptr<script::GameSession> session_;
    std::unique_ptr<prompt::PromptSession> prompt_;
    std::vector<std::int64_t> savedFrames_;
};

TEST_P(FailingDisk, TheGameGoesOnKeepsTheWritesAndSavesThemWithTheNextGoodFrame) {
    const std::size_t savedBefore = savedFrames_.size();
    platform::SqliteStore::Testing::injectCommitFault(*store_, GetParam().afterWrites);

    buyEnergy();
    buyEnergy();
    settle();

    EXPECT_EQ(session_->engine().activeSceneName(), "MainMenu");
    EXPECT_EQ(store_->getInt("GOLD"), 970);
    EXPECT_EQ(store_->getInt("ENERGY"), 100);
    EXPECT_EQ(energyShown(), "100");
    EXPECT_EQ(onDisk(path_, "GOLD"), 1000) << "nothing of a failed commit reaches the file";
    EXPECT_EQ(onDisk(path_, "ENERGY"), 0);
    EXPECT_EQ(savedFrames_.size(), savedBefore) << "a frame was reported saved that was not";
    ASSERT_EQ(linesStartingWith(log(), kFailureLine), 1u) << "one line for forty failing frames";
    const std::string& failure = *std::find_if(log().begin(), log().end(),
                                               [](const std::string& l) { return l.rfind(kFailureLine, 0) == 0; });
    EXPECT_NE(failure.find(path_.string()), std::string::npos) << failure;
    EXPECT_EQ(linesStartingWith(log(), kRecoveryLine), 0u);

    platform::SqliteStore::Testing::injectCommitFault(*store_, std::nullopt);
    play("frames 1");
    settle();

    ASSERT_EQ(savedFrames_.size(), savedBefore + 1);
    EXPECT_EQ(savedFrames_.back(), session_->engine().frameCount());
    EXPECT_EQ(onDisk(path_, "GOLD"), 970);
    EXPECT_EQ(onDisk(path_, "ENERGY"), 100);
    EXPECT_EQ(store_->pendingWrites(), 0u);
    EXPECT_EQ(linesStartingWith(log(), kRecoveryLine), 1u);
}

TEST_P(FailingDisk, EachNewRunOfFailuresIsLoggedOnce) {
    for (int episode = 1; episode <= 2; ++episode) {
        platform::SqliteStore::Testing::injectCommitFault(*store_, GetParam().afterWrites);
        buyEnergy();
        settle();
        platform::SqliteStore::Testing::injectCommitFault(*store_, std::nullopt);
        play("frames 1");
        settle();
        EXPECT_EQ(linesStartingWith(log(), kFailureLine), static_cast<std::size_t>(episode));
        EXPECT_EQ(linesStartingWith(log(), kRecoveryLine), static_cast<std::size_t>(episode));
    }
    EXPECT_EQ(onDisk(path_, "ENERGY"), 100);
}

std::size_t occurrences(const std::string& text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The player at the prompt hears it, not only the log: once when saving stops, with the
// reason, and once when it resumes, however many frames fail between.
TEST_P(FailingDisk, ThePromptSaysOnceThatSavingStoppedAndWhyAndOnceThatItResumed) {
    std::ostringstream shown;
    prompt_ = std::make_unique<prompt::PromptSession>(*session_, shown, true);
    for (int episode = 1; episode <= 2; ++episode) {
        platform::SqliteStore::Testing::injectCommitFault(*store_, GetParam().afterWrites);
        buyEnergy();
        settle();
        buyEnergy();
        settle();
        play("frames 30");
        EXPECT_EQ(occurrences(shown.str(), "saving stopped: "), static_cast<std::size_t>(episode)) << shown.str();
        EXPECT_EQ(occurrences(shown.str(), "saving resumed"), static_cast<std::size_t>(episode - 1)) << shown.str();
        const std::size_t said = shown.str().rfind("saving stopped: ");
        EXPECT_NE(shown.str().find(path_.string(), said), std::string::npos) << "the reason names the file: " << shown.str();

        platform::SqliteStore::Testing::injectCommitFault(*store_, std::nullopt);
        play("frames 1");
        settle();
        play("frames 30");
        EXPECT_EQ(occurrences(shown.str(), "saving resumed: "), static_cast<std::size_t>(episode)) << shown.str();
    }
    EXPECT_EQ(occurrences(shown.str(), "saving stopped: "), 2u) << shown.str();
}

INSTANTIATE_TEST_SUITE_P(Faults, FailingDisk,
                         testing::Values(CommitFault{"BeforeAnyWrite", 0}, CommitFault{"AfterOneOfTheWrites", 1}),
                         [](const testing::TestParamInfo<CommitFault>& info) { return std::string(info.param.name); });

// Played on a disk or under a size limit with room for a few dozen commits: the saves stop
// partway through, however the writer merges the frames.
constexpr int kPurchasesPastTheRoom = 160;

std::vector<std::int64_t> reportedFrames(const std::string& report) {
    std::vector<std::int64_t> frames;
    std::size_t start = 0, end;
    while ((end = report.find('\n', start)) != std::string::npos) {
        frames.push_back(std::stoll(report.substr(start + std::string("committed frame ").size(), end - start)));
        start = end + 1;
    }
    return frames;
}

// What a run that ran out of room must show: the game played on, the failure logged once,
// the exit saying what was not saved, and the file holding exactly the last reported save.
void expectTheGamePlayedOnAndKeptTheLastReportedSave(const ProgramRun& run, const fs::path& profile,
                                                     const fs::path& report, const killtest::CommittedStates& recorded) {
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("campaign: the profile \"" + profile.string() + "\" was not saved: "), std::string::npos)
        << run.err;
    std::size_t failures = 0;
    for (std::size_t at = run.err.find(kFailureLine); at != std::string::npos; at = run.err.find(kFailureLine, at + 1))
        ++failures;
    EXPECT_EQ(failures, 1u) << run.err;

    const std::vector<std::int64_t> frames = reportedFrames(readBytes(report));
    const killtest::Verdict verdict = killtest::judge(recorded.states, frames, killtest::RecoveredProfile::read(profile));
    EXPECT_TRUE(verdict.ok) << verdict.explanation;
    // Merged commits report only their last frame: the saves reported are counted as states.
    ASSERT_TRUE(verdict.lastReported) << "the limit leaves room for the first saves";
    EXPECT_GE(*verdict.lastReported, 2u) << "the limit leaves room for the first saves";
    EXPECT_LT(*verdict.lastReported, recorded.states.size() - 1) << "the limit is never reached";
    EXPECT_EQ(verdict.matched, verdict.lastReported) << "the file holds exactly the last save reported: " << verdict.explanation;
}

// A real disk that fills up: past a size limit every write of the game's files fails with
// EFBIG, so the saves stop partway through the purchases and never come back. The program
// meets the limit with SIGXFSZ at its default action, which would end it, as a shell leaves it.
TEST(FullDisk, TheGamePlaysOnReportsOnlyWhatWasSavedAndSaysSoAtTheEnd) {
    std::string error;
    auto folder = app::TemporaryFolder::create(error);
    ASSERT_TRUE(folder) << error;
    const fs::path profile = folder->path() / "profile.db";
    const fs::path report = folder->path() / "report.txt";
    // Enough purchases that the limit is met even when a loaded machine merges many frames into
    // each commit (fewer commits grow the log less).
    const killtest::PurchaseWorkload workload(kPurchasesPastTheRoom);
    const auto recorded = killtest::CommittedStates::record(workload.script(), folder->path() / "recorded.db");
    ASSERT_EQ(recorded.promptStatus, 0);

    ProgramOptions options;
    options.input = workload.script();
    options.discardOutput = true;
    options.fileSizeLimit = 64 * 1024;
    options.descriptor3 = report;
    const ProgramRun run =
        runCampaign({"play", "--profile", profile.string(), "--commit-report-fd", "3", "--verbose"}, options);

    expectTheGamePlayedOnAndKeptTheLastReportedSave(run, profile, report, recorded);
}

// A small disk of its own that runs out of room during play: the writes fail with ENOSPC.
TEST(FullDisk, ADiskThatFillsUpDuringPlayFailsTheSavesAndTheGamePlaysOn) {
    std::string error;
    auto folder = app::TemporaryFolder::create(error);
    ASSERT_TRUE(folder) << error;
    fs::create_directory(folder->path() / "disk");
    auto disk = ScratchDisk::mount(folder->path() / "disk", 1024 * 1024, std::nullopt, error);
    if (!disk) GTEST_SKIP() << error;
    const fs::path profile = disk->folder() / "profile.db";
    const fs::path report = folder->path() / "report.txt";
    const killtest::PurchaseWorkload workload(kPurchasesPastTheRoom);
    const auto recorded = killtest::CommittedStates::record(workload.script(), folder->path() / "recorded.db");
    ASSERT_EQ(recorded.promptStatus, 0);
    // Room for the new profile and its first saves, far less than every save needs.
    disk->fill(96 * 1024);

    ProgramOptions options;
    options.input = workload.script();
    options.discardOutput = true;
    options.descriptor3 = report;
    const ProgramRun run =
        runCampaign({"play", "--profile", profile.string(), "--commit-report-fd", "3", "--verbose"}, options);

    disk->removeFiller();
    expectTheGamePlayedOnAndKeptTheLastReportedSave(run, profile, report, recorded);
}

// The same disk under the real program, its screen kept: the prompt says once that saving
// stopped, among the lines played, not only at the exit.
TEST(FullDisk, ThePromptSaysOnceThatSavingStoppedWhenTheDiskFillsUp) {
    std::string error;
    auto folder = app::TemporaryFolder::create(error);
    ASSERT_TRUE(folder) << error;
    fs::create_directory(folder->path() / "disk");
    auto disk = ScratchDisk::mount(folder->path() / "disk", 1024 * 1024, std::nullopt, error);
    if (!disk) GTEST_SKIP() << error;
    const fs::path profile = disk->folder() / "profile.db";
    const killtest::PurchaseWorkload workload(kPurchasesPastTheRoom);
    disk->fill(96 * 1024);

    const ProgramRun run = runCampaign({"play", "--profile", profile.string(), "--verbose"}, workload.script());

    disk->removeFiller();
    EXPECT_EQ(run.status, 2) << run.err;
    std::size_t said = 0;
    for (std::size_t at = run.out.find("saving stopped: "); at != std::string::npos;
         at = run.out.find("saving stopped: ", at + 1))
        ++said;
    EXPECT_EQ(said, 1u) << run.out.substr(0, 4000);
    EXPECT_EQ(run.out.find("saving resumed"), std::string::npos) << "the disk never gave room back";
}

struct NoRoom {
    const char* name;
    bool profileThere;                  // a good profile stands there, or none yet
    std::optional<std::size_t> files;   // a disk that can hold no more files, else no more bytes
};

void PrintTo(const NoRoom& room, std::ostream* out) { *out << room.name; }

// Opening on a disk with no room: a good profile is opened (its saves then fail) or refused
// saying the disk is full, a new one is refused so; either way nothing is left beside it.
class NoRoomOnTheDisk : public testing::TestWithParam<NoRoom> {};

TEST_P(NoRoomOnTheDisk, OpeningSaysTheDiskIsFullOrSavesNothingAndLeavesNothingBeside) {
    std::string error;
    auto folder = app::TemporaryFolder::create(error);
    ASSERT_TRUE(folder) << error;
    fs::create_directory(folder->path() / "disk");
    // Room for the filler, the profile and the disk's own folder.
    auto disk = ScratchDisk::mount(folder->path() / "disk", 512 * 1024, GetParam().files, error);
    if (!disk) GTEST_SKIP() << error;
    const fs::path profile = disk->folder() / "profile.db";
    if (GetParam().profileThere) {
        writeProfile(folder->path() / "made.db", 3);
        fs::copy_file(folder->path() / "made.db", profile);
    }
    disk->fill();
    const FolderSnapshot before = snapshot(disk->folder());

    const ProgramRun run = runCampaign({"play", "--profile", profile.string(), "--verbose"}, "press MainMenuManager._PlayButton\n");

    EXPECT_EQ(run.status, 2) << run.err;
    const std::string refused = "campaign: cannot open profile \"" + profile.string() + "\": the disk is full\n";
    if (!GetParam().profileThere) {
        EXPECT_EQ(run.err, refused);
    } else if (run.err.rfind(refused, 0) == 0) {
        EXPECT_EQ(run.err, refused + "The file was left as it is.\n");
    } else {
        EXPECT_NE(run.err.find("campaign: the profile \"" + profile.string() + "\" was not saved: "), std::string::npos)
            << run.err;
    }
    EXPECT_TRUE(snapshot(disk->folder()) == before) << "something was written beside the profile:\n" << run.err;
}

INSTANTIATE_TEST_SUITE_P(Disks, NoRoomOnTheDisk,
                         testing::Values(NoRoom{"AGoodProfileWithNoByteLeft", true, std::nullopt},
                                         NoRoom{"AGoodProfileWithNoFileLeft", true, 3},
                                         NoRoom{"ANewProfileWithNoByteLeft", false, std::nullopt},
                                         NoRoom{"ANewProfileWithNoFileLeft", false, 2}),
                         [](const testing::TestParamInfo<NoRoom>& info) { return std::string(info.param.name); });

TEST(FolderThatCannotBeWritten, IsNamedInThoseWordsAndNothingIsWritten) {
    std::string error;
    auto folder = app::TemporaryFolder::create(error);
    ASSERT_TRUE(folder) << error;
    fs::create_directory(folder->path() / "disk");
    auto disk = ScratchDisk::mount(folder->path() / "disk", 512 * 1024, std::nullopt, error);
    if (!disk) GTEST_SKIP() << error;
    const fs::path profile = disk->folder() / "profile.db";
    writeProfile(profile, 3);
    ASSERT_TRUE(disk->makeReadOnly());
    const FolderSnapshot before = snapshot(disk->folder());
    const std::string cannot = "the folder \"" + disk->folder().string() + "\" cannot be written";

    const ProgramRun existing = runCampaign({"play", "--profile", profile.string(), "--verbose"});
    EXPECT_EQ(existing.status, 2);
    EXPECT_EQ(existing.err, "campaign: cannot open profile \"" + profile.string() + "\": " + cannot +
                                "\nThe file was left as it is.\n");

    const fs::path fresh = disk->folder() / "new.db";
    const ProgramRun created = runCampaign({"play", "--profile", fresh.string(), "--verbose"});
    EXPECT_EQ(created.status, 2);
    EXPECT_EQ(created.err, "campaign: cannot open profile \"" + fresh.string() + "\": " + cannot + "\n");
    EXPECT_TRUE(snapshot(disk->folder()) == before);
}

}  // namespace
}  // namespace reliability
