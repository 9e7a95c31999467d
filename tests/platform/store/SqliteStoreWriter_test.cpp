// The store's writer thread: frames hand their writes over and go on; the writer commits them
// in frame order, merging the frames that queue behind a slow commit. The writer is held and
// released by hooks, never by waiting on the clock.

#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/store/SqliteProfileInspection.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/internal/SqliteStoreTesting.h"
#include "platform/store/TempFolder.h"

namespace platform {
namespace {

// Gives each test an open store in its own folder and records the frames the store reports as
// durable. Tests usually hold the writer, hand over frames, wait until it has stopped, and then
// release it, which fixes what is queued at each step.
class SqliteStoreWriter : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can use store without
    // checking it.
    void SetUp() override {
        auto opened = SqliteStore::open(path);
        ASSERT_TRUE(opened.store) << opened.error;
        store = std::move(opened.store);
        store->onDurable([this](std::int64_t frame) {
            std::lock_guard lock(reportsMutex);
            reports.push_back(frame);
        });
    }

    // Returns a copy made under the lock, since the store may report another frame while the test
    // compares.
    std::vector<std::int64_t> reported() {
        std::lock_guard lock(reportsMutex);
        return reports;
    }

    // The file as a later open reads it, beside the open store.
    ProfileEntries onDisk() {
        // Whatever is not a readable profile comes back as an empty map, so an empty result alone
        // does not show that the file could be read.
        auto inspected = inspectProfileFile(path);
        auto* entries = std::get_if<ProfileEntries>(&inspected);
        return entries ? *entries : ProfileEntries{};
    }

    // The order matters: path is built from folder, and store is destroyed before folder, so the
    // file is closed by the time the folder is deleted.
    TempFolder folder;
    std::filesystem::path path = folder / "profile.db";
    std::unique_ptr<SqliteStore> store;
    std::mutex reportsMutex;
    std::vector<std::int64_t> reports;
};

// Builds the 32-bit integer alternative of StoredValue, so that comparing maps checks an entry's
// kind as well as its number.
StoredValue number(std::int32_t value) { return StoredValue(value); }

TEST_F(SqliteStoreWriter, FramesQueuedBehindACommitAreMergedWholeInFrameOrder) {
    // A baseline, so the test does not depend on how many transactions opening the store has
    // counted.
    const std::size_t before = store->transactionsCommitted();
    SqliteStore::Testing::holdWriter(*store);
    store->setInt("A", 1);
    EXPECT_TRUE(store->commitFrame(1).empty());
    SqliteStore::Testing::waitUntilWriterStopped(*store);

    // The writer is in the middle of frame 1: the frames behind it hand over and go on.
    store->setInt("A", 2);
    store->setInt("B", 2);
    EXPECT_TRUE(store->commitFrame(2).empty());
    store->deleteKey("B");
    store->setInt("C", 3);
    EXPECT_TRUE(store->commitFrame(3).empty());
    EXPECT_TRUE(store->commitFrame(4).empty()) << "a frame that wrote nothing";
    // Frames 2 and 3. Frame 1 is already in the writer's hands, and frame 4 wrote nothing and so
    // is not queued.
    EXPECT_EQ(SqliteStore::Testing::queuedFrames(*store), 2u);
    EXPECT_EQ(store->getInt("A"), 2) << "reads see every write at once";
    EXPECT_FALSE(store->hasKey("B"));
    EXPECT_TRUE(onDisk().empty());

    SqliteStore::Testing::releaseWriter(*store);
    // Waits for the writer and sums up both commits: 1 write from frame 1 plus 3 merged ones. B
    // was set in frame 2 and deleted in frame 3, which leaves a single deletion that still counts.
    const CommitResult all = store->commit();

    ASSERT_TRUE(all.ok) << all.error;
    EXPECT_EQ(all.frame, 3);
    EXPECT_EQ(all.written, 4u) << "A of frame 1, then A, B and C of frames 2 and 3 together";
    EXPECT_EQ(store->transactionsCommitted(), before + 2);
    EXPECT_EQ(reported(), (std::vector<std::int64_t>{1, 3})) << "a merged commit reports its last frame";
    EXPECT_EQ(onDisk(), (ProfileEntries{{"A", number(2)}, {"C", number(3)}}));
    EXPECT_EQ(store->pendingWrites(), 0u);
}

TEST_F(SqliteStoreWriter, AHandOverReturnsTheCommitsFinishedSinceTheLastOneOldestFirst) {
    SqliteStore::Testing::holdWriter(*store);
    store->setInt("A", 1);
    EXPECT_TRUE(store->commitFrame(1).empty());
    SqliteStore::Testing::waitUntilWriterStopped(*store);
    SqliteStore::Testing::releaseWriter(*store);
    SqliteStore::Testing::holdWriter(*store);
    store->setInt("B", 2);
    EXPECT_TRUE(store->commitFrame(2).empty());
    // Stopped with frame 2 in hand: frame 1 is done.
    SqliteStore::Testing::waitUntilWriterStopped(*store);

    // Frame 3 wrote nothing, yet its hand-over still brings back the result of frame 1.
    const std::vector<CommitResult> heard = store->commitFrame(3);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].ok);
    EXPECT_EQ(heard[0].frame, 1);
    EXPECT_EQ(heard[0].written, 1u);
    EXPECT_TRUE(store->commitFrame(4).empty()) << "each commit is heard once";

    SqliteStore::Testing::releaseWriter(*store);
    const CommitResult rest = store->commit();
    EXPECT_TRUE(rest.ok);
    EXPECT_EQ(rest.frame, 2);
    EXPECT_EQ(rest.written, 1u) << "the flush sums up only what was not heard";
}

TEST_F(SqliteStoreWriter, AFailedCommitKeepsItsWritesUnderTheNewerOnesAndTheNextFrameRetriesThem) {
    store->setInt("A", 0);
    ASSERT_TRUE(store->commit().ok);
    // The fault stays in force for later commits until it is cleared with nullopt.
    SqliteStore::Testing::injectCommitFault(*store, 1);
    SqliteStore::Testing::holdWriter(*store);
    store->setInt("A", 1);
    store->setInt("D", 1);
    store->commitFrame(1);
    SqliteStore::Testing::waitUntilWriterStopped(*store);
    store->setInt("A", 2);
    store->setInt("B", 2);
    store->commitFrame(2);
    SqliteStore::Testing::releaseWriter(*store);

    const CommitResult failed = store->commit();
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.error.find("simulated disk failure"), std::string::npos) << failed.error;
    EXPECT_NE(failed.error.find(path.string()), std::string::npos) << failed.error;
    // Frame 1 left A and D, frame 2 left A and B. The newer A=2 replaces A=1, so three keys wait:
    // A, B and D.
    EXPECT_EQ(store->pendingWrites(), 3u);
    EXPECT_EQ(onDisk(), (ProfileEntries{{"A", number(0)}})) << "nothing of a failed commit reaches the file";
    EXPECT_EQ(reported(), (std::vector<std::int64_t>{0})) << "only the first commit was durable";

    // The disk is back: the next frame's hand-over retries, though it wrote nothing itself.
    SqliteStore::Testing::injectCommitFault(*store, std::nullopt);
    // Held again so that the retry stops with frame 3 in hand. C then belongs to frame 4 and gets
    // a commit of its own, which is why 3 and 4 are reported separately.
    SqliteStore::Testing::holdWriter(*store);
    EXPECT_TRUE(store->commitFrame(3).empty());
    SqliteStore::Testing::waitUntilWriterStopped(*store);
    store->setInt("C", 4);
    store->commitFrame(4);
    SqliteStore::Testing::releaseWriter(*store);
    const CommitResult saved = store->commit();

    ASSERT_TRUE(saved.ok) << saved.error;
    // Frames 1 and 2 are never reported themselves; their writes became durable with frame 3. The
    // 0 comes from the plain commit made before any frame.
    EXPECT_EQ(reported(), (std::vector<std::int64_t>{0, 3, 4}));
    EXPECT_EQ(onDisk(), (ProfileEntries{{"A", number(2)}, {"B", number(2)}, {"C", number(4)}, {"D", number(1)}}));
    EXPECT_EQ(store->pendingWrites(), 0u);
}

TEST_F(SqliteStoreWriter, DestroyingTheStoreWritesEverythingHandedOverAndNothingOfAFrameThatDidNotEnd) {
    SqliteStore::Testing::holdWriter(*store);
    store->setInt("A", 1);
    store->commitFrame(1);
    SqliteStore::Testing::waitUntilWriterStopped(*store);
    store->setInt("B", 2);
    store->commitFrame(2);
    store->setText("C", "frame 3, which never ends");
    // The writer is still held and the test never releases it, so the destructor itself has to get
    // it moving and then wait for both frames.
    store.reset();

    // Read without the lock: the store is gone, so nothing reports any more.
    EXPECT_EQ(reports, (std::vector<std::int64_t>{1, 2}));
    auto reopened = SqliteStore::open(path);
    ASSERT_TRUE(reopened.store) << reopened.error;
    EXPECT_EQ(reopened.store->getInt("A"), 1);
    EXPECT_EQ(reopened.store->getInt("B"), 2);
    EXPECT_FALSE(reopened.store->hasKey("C"));
}

// A destructor that kept retrying would never return, and the test would hang instead of failing.
TEST_F(SqliteStoreWriter, DestroyingTheStoreOnAFailingDiskTriesOnceAndEnds) {
    SqliteStore::Testing::injectCommitFault(*store, 0);
    store->setInt("A", 1);
    store->commitFrame(1);
    store.reset();

    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(onDisk().empty());
}

// Stops the writer with the frames it takes next and lets it go once it has them, from a
// thread of its own, so that whoever waits for the writer meanwhile really waits.
class ReleaseOnceStopped {
public:
    // The hold is set before the thread starts, so it is already in place for any frame handed
    // over once the constructor has returned.
    explicit ReleaseOnceStopped(SqliteStore& store) : store_(store) {
        SqliteStore::Testing::holdWriter(store_);
        thread_ = std::thread([this] {
            SqliteStore::Testing::waitUntilWriterStopped(store_);
            SqliteStore::Testing::releaseWriter(store_);
        });
    }
    // Joins a thread that waits for the writer to stop, so a frame with writes must be handed over
    // during this object's life; otherwise the join would never end.
    ~ReleaseOnceStopped() { thread_.join(); }

private:
    SqliteStore& store_;
    std::thread thread_;
};

TEST_F(SqliteStoreWriter, ASceneChangeAndTheEngineEndingWaitUntilEverythingIsWritten) {
    // Taken before the store is moved into the platform, after which the fixture's pointer is
    // empty. It is valid only as long as run lives.
    SqliteStore& file = *store;
    std::vector<std::int64_t> heard;
    {
        HeadlessPlatform run(std::move(store));
        Engine& engine = run.engine();
        engine.onCommitted = [&](std::int64_t frame) { heard.push_back(frame); };
        std::optional<std::int32_t> seenByTheNextScene;
        engine.registerScene("First", [](Engine&) {});
        // Reads the file while the scene is being set up. It finds 5 only if the scene change
        // waited for the held commit.
        engine.registerScene("Second", [&](Engine&) {
            auto entries = onDisk();
            auto found = entries.find("GOLD");
            if (found != entries.end()) seenByTheNextScene = std::get<std::int32_t>(found->second);
        });
        engine.loadSceneNow("First");
        {
            ReleaseOnceStopped slowDisk(file);
            file.setInt("GOLD", 5);
            engine.runFrame();
            engine.loadSceneNow("Second");
        }
        EXPECT_EQ(seenByTheNextScene, 5);
        EXPECT_EQ(heard, (std::vector<std::int64_t>{1}));

        // Declared after run and so destroyed first: the writer is let go, and then the end of run
        // has to wait for frame 2 to be written.
        ReleaseOnceStopped slowDisk(file);
        file.setInt("GOLD", 6);
        engine.runFrame();
    }
    EXPECT_EQ(onDisk().at("GOLD"), number(6));
    EXPECT_EQ(heard, (std::vector<std::int64_t>{1, 2}));
}

}  // namespace
}  // namespace platform
