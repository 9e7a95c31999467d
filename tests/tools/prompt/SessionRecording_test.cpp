/*
 * Records prompt sessions to a file and proves each recording by its text and, in most tests, by
 * running that text again as a scenario. A test makes a Prompt on a chosen profile, starts
 * recording, handles lines and then stops, by finish(), stopRecording() or the prompt's own
 * "record stop"; recorded() has the complete text only after that. replay() begins with an empty
 * profile in memory, so a recording passes only if it carries the starting state it depends on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tools/runner/RunnerFixture.h"
#include "tools/prompt/PromptSession.h"
#include "tools/prompt/StreamLineReader.h"
#include "app/common/ProfileFiles.h"
#include "tools/inspect/RefResolver.h"
#include "app/common/TemporaryFolder.h"
#include "scenes/Scenes.h"

namespace prompt {
namespace {

using runner::Verdict;

class Recording : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        folder_ = app::TemporaryFolder::create(error);
        // A fatal failure here keeps the test body from running, so no test meets an empty
        // folder_.
        ASSERT_TRUE(folder_) << error;
        path_ = (folder_->path() / "session.scn").string();
    }

    // A prompt on a profile given as `profile set` lines (none: a new player).
    struct Prompt {
        // The constructor makes prompt from session and out, so these three must keep this order.
        script::GameSession session;
        std::ostringstream out;
        PromptSession prompt;
        Prompt(const script::SceneRegistration& scenes, std::unique_ptr<platform::KeyValueStore> store)
            : session(std::move(store), scenes), prompt(session, out, false) {}
        // Hands each line straight to handle() instead of run(), because run() takes the end of
        // its input as the end of the session and would close the recording after the first batch.
        // The output is not cleared between calls.
        void feed(const std::string& lines) {
            std::istringstream in(lines);
            StreamLineReader reader(in);
            while (std::optional<std::string> line = reader.next()) prompt.handle(*line);
        }
        // Gives run() an input that is empty from the start, so it does nothing but end the
        // session. The result is all that was printed since the prompt was made.
        std::string finish() {
            std::istringstream none;
            StreamLineReader reader(none);
            prompt.run(reader);  // the end of the input writes the recording
            return out.str();
        }
    };

    // A file that cannot be opened gives an empty string, on which the searches for kept text
    // fail.
    std::string recorded() const {
        std::ifstream in(path_);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // The name "session.scn" only labels the result, as the text comes from memory. What the
    // replay prints goes to a local stream and is dropped; the verdict, line and message are what
    // the tests use.
    static runner::FileOutcome replay(const std::string& text, const script::SceneRegistration& scenes) {
        runner::RunSettings settings;
        settings.registerScenes = scenes;
        settings.openProfile = [] { return app::forRun(app::openMemoryProfile()); };
        std::ostringstream printed;
        return runner::ScenarioFileRunner(settings, printed).runText("session.scn", text);
    }

    std::unique_ptr<app::TemporaryFolder> folder_;
    std::string path_;
};

// Looks the counter up afresh on each call, so it follows the game as it runs. It needs a
// GameManager in the running scene, which is why the first call comes after "wait until scene
// Game".
std::int64_t killed(script::GameSession& session) {
    inspect::RefResolver resolver(session.engine());
    inspect::Ref ref{"GameManager", {}, "enemyKilled", {}, {}, "GameManager.enemyKilled"};
    return std::get<std::int64_t>(resolver.field(ref).get());
}

TEST_F(Recording, ANewPlayersFirstMissionReplaysToAPassAndFailsWhenARewardDiffers) {
    Prompt p(scenes::registerScenes, app::openMemoryProfile().store);
    std::string error;
    // Started before boot(), which then shows up in the recording as "start" followed by a frames
    // line.
    ASSERT_TRUE(p.prompt.startRecording(path_, error)) << error;
    p.prompt.boot();
    // Lines that act on the game are mixed with lines that only look at it (screen, get, profile
    // show, tree), so that the searches below can tell whether the recording separates them.
    p.feed("press MainMenuManager._CollectFirstTimeRewardButton\n"
           "screen\n"
           "press MainMenuManager._SpinWheelButton\n"
           "press SpinWheelManager._FreeButton\n"
           "wait 5.5\n"
           "get text SpinWheelManager.cashPanel\n"
           "press SpinWheelManager._CollectButton\n"
           "press MainMenuManager._BackToMainMenu\n"
           "press MainMenuManager._EnergyShopButton\n"
           "press MainMenuManager._BuyEnergyButton\n"
           "profile show GOLD ENERGY\n"
           "press MainMenuManager._PlayButton\n"
           "press LevelSelectionManager._LevelButton 1\n"
           "press MissionSelectionManager._StartButton\n"
           "wait until scene Game\n"
           "tree GameManager --depth 0\n");
    // Stops at the eighth kill. The limit of 200 rounds, 2000 frames in all, keeps the loop finite
    // if shots miss, and the assertion after it then reports the count reached.
    for (int shots = 0; shots < 200 && killed(p.session) < 8; ++shots) p.feed("fps aim head\nfps fire\nframes 10\n");
    ASSERT_EQ(killed(p.session), 8) << p.out.str();
    p.feed("wait until shown GameManager.levelCompletePanel\nexpect timescale 0\nhelp fps\n");
    p.finish();
    ASSERT_EQ(p.prompt.exitStatus(), 0) << p.out.str();

    const std::string text = recorded();
    // The 12 frames the prompt runs on after a press are written as a line of their own. The wait
    // and the next press stand directly together although a get line came between them. The last
    // three texts are expectations added from the state at the end, not lines that were fed.
    for (const char* kept : {"device timezone +00:00\ndevice clock 2026-06-01 10:00:00\n", "start\nframes ",
                             "\npress SpinWheelManager._FreeButton\nframes 12\nwait 5.5\npress SpinWheelManager._CollectButton\nframes 12\n",
                             "\nfps aim head\nfps fire\nframes 10\n", "\nwait until shown GameManager.levelCompletePanel\nexpect timescale 0\n",
                             "\nexpect scene Game\n", "\nexpect profile LEVEL-1STAR 3\n", "\nexpect profile CASH 350\n"})
        EXPECT_NE(text.find(kept), std::string::npos) << kept << "\n" << text;
    for (const char* looked : {"\nscreen\n", "\nget ", "\ntree ", "\nhelp ", "\nprofile show"})
        EXPECT_EQ(text.find(looked), std::string::npos) << "a line that only looks was kept: " << looked;
    EXPECT_EQ(text.find("profile set"), std::string::npos) << "a new player's profile had nothing to set";

    const runner::FileOutcome replayed = replay(text, scenes::registerScenes);
    EXPECT_EQ(replayed.verdict, Verdict::Pass) << replayed.line << "\n" << text;

    // The wheel's draw forced elsewhere pays another prize: the recording's end state catches it.
    std::string otherPrize = text;
    const std::string spin = "press SpinWheelManager._FreeButton\n";
    // The line has to stand before the press whose draw it forces. If the press were not in the
    // text, find() would give npos and insert() would throw.
    otherPrize.insert(otherPrize.find(spin), "random next 0\n");
    const runner::FileOutcome differs = replay(otherPrize, scenes::registerScenes);
    EXPECT_EQ(differs.verdict, Verdict::Failed) << differs.line;
    EXPECT_NE(differs.message.find("expected profile "), std::string::npos) << differs.line;
}

TEST_F(Recording, KeepsTheStartingProfileTheClockAndWhatChangedButNotWhatFailed) {
    auto store = app::openMemoryProfile().store;
    // One number that changes later, one text whose quotes need escaping and one key that is
    // deleted during the session.
    store->setInt("CASH", 7);
    store->setText("NAME", "a \"quoted\" name");
    store->setInt("GONE", 1);
    Prompt p(runner_test::registerTestScenes, std::move(store));
    // The offset is in minutes: 330 is 5 hours 30 minutes, written as +05:30. The clock below
    // carries the same offset.
    p.session.platform().device.setUtcOffset(330);
    p.session.platform().device.setClock({2030, 12, 31, 23, 59, 58, 330});
    p.session.platform().device.setNetwork(platform::NetworkReachability::ReachableViaCarrierData);
    // The journal reads the device and the profile when the prompt is made: another prompt here.
    PromptSession prompt(p.session, p.out, false);
    std::string error;
    ASSERT_TRUE(prompt.startRecording(path_, error)) << error;
    // The second press and both waits for the scene Other fail, the first of them at once. The
    // wait within 0.5 seconds first runs 30 frames, at 60 a second, and these stay in the
    // recording as "frames 30".
    for (const char* line : {"load Menu", "press TestPanel._Open", "press TestPanel._Nothing", "expect scene Other",
                             "frames 3", "profile set CASH 8", "profile delete GONE", "wait until scene Other within 0.5",
                             "set TestPanel.count 4"})
        prompt.handle(line);
    std::string stopError;
    // The recording must be ended before recorded() reads the file.
    ASSERT_TRUE(prompt.stopRecording(stopError)) << stopError;
    const std::string text = recorded();
    // These are the values before the first line: CASH is 7 although the session sets 8, and GONE
    // is listed although it is deleted later. Numbers are written with profile set, texts with
    // profile set-text and escaped quotes.
    EXPECT_NE(text.find("device timezone +05:30\ndevice clock 2030-12-31 23:59:58\ndevice language English\n"
                        "device network mobile\ndevice screen 1080 1920\nrandom seed 12345\n"
                        "profile set CASH 7\nprofile set GONE 1\nprofile set-text NAME \"a \\\"quoted\\\" name\"\n"),
              std::string::npos)
        << text;
    // The wrong press and the failed expectation are left out; the frames the failed wait ran stay.
    EXPECT_NE(text.find("load Menu\npress TestPanel._Open\nframes 12\nframes 3\nprofile set CASH 8\nprofile delete GONE\n"
                        "frames 30\nset TestPanel.count 4\n"),
              std::string::npos)
        << text;
    // The end state gives the new value of CASH, and for the deleted key an expectation that it is
    // absent.
    EXPECT_NE(text.find("expect profile CASH 8\nexpect absent GONE\n"), std::string::npos) << text;
    const runner::FileOutcome replayed = replay(text, runner_test::registerTestScenes);
    EXPECT_EQ(replayed.verdict, Verdict::Pass) << replayed.line << "\n" << text;
}

TEST_F(Recording, APathThatCannotBeWrittenIsRefusedAtOnce) {
    Prompt p(runner_test::registerTestScenes, app::openMemoryProfile().store);
    std::string error;
    // The folder in this path is never created, so the file cannot be opened, and the refusal
    // comes before any line is played.
    EXPECT_FALSE(p.prompt.startRecording((folder_->path() / "no-folder" / "x.scn").string(), error));
    EXPECT_NE(error.find("cannot write the recording to"), std::string::npos) << error;
    // The failed start above left no recording under way, so "record stop" has nothing to end.
    p.feed("record stop\nrecord " + (folder_->path() / "no-folder" / "y.scn").string() + "\n");
    EXPECT_NE(p.out.str().find("stdin:1: error: no recording under way (record FILE starts one)"), std::string::npos)
        << p.out.str();
    EXPECT_NE(p.out.str().find("stdin:2: error: cannot write the recording to"), std::string::npos) << p.out.str();
}

TEST_F(Recording, RecordAtThePromptKeepsTheWholeSessionFromItsStart) {
    Prompt p(runner_test::registerTestScenes, app::openMemoryProfile().store);
    // The first two lines come before record and the last comes after the stop. The text searched
    // for below has the end comment right behind the set line, so it also shows that "frames 1"
    // was left out.
    p.feed("load Menu\nframes 2\nrecord " + path_ + "\nset TestPanel.count 5\nrecord stop\nframes 1\n");
    const std::string text = recorded();
    EXPECT_NE(text.find("load Menu\nframes 2\nset TestPanel.count 5\n# The state at the end.\n"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("\nrecord"), std::string::npos) << "no prompt word in a recording";
    EXPECT_EQ(replay(text, runner_test::registerTestScenes).verdict, Verdict::Pass);
}

}  // namespace
}  // namespace prompt
