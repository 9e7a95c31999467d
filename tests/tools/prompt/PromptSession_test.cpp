/*
 * Feeds script lines to a prompt over two small test scenes and checks the text it prints, the
 * frames the engine has run and the exit status. Each test builds its own Prompt, so no game state
 * passes between tests, while within one test the game lives on from one feed() to the next. Most
 * tests therefore load a scene in a first feed and judge only the output of a later one. The
 * completion test asks promptCandidates about the live engine instead of reading printed text.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tools/runner/RunnerTestScenes.h"
#include "tools/prompt/LiveCompletion.h"
#include "tools/prompt/PromptSession.h"
#include "tools/prompt/StreamLineReader.h"
#include "app/common/ProfileFiles.h"
#include "tools/inspect/RefResolver.h"

namespace runner_test {
namespace {

struct Prompt {
    script::GameSession session{app::openMemoryProfile().store, registerTestScenes};
    std::ostringstream out;
    // Built from session and out, so it must stay declared after both: members are initialised in
    // declaration order.
    prompt::PromptSession prompt{session, out, false};

    // Clears the stream first, so the result holds only what these lines printed. The reader is
    // new for each call, but the prompt and its session are kept.
    std::string feed(const std::string& lines) {
        out.str("");
        std::istringstream in(lines);
        prompt::StreamLineReader reader(in);
        prompt.run(reader);
        return out.str();
    }
};

TEST(PromptSession, BootsIntoTheFirstSceneAndShowsIt) {
    Prompt p;
    p.prompt.boot();
    EXPECT_EQ(p.out.str().rfind("scene Menu\n", 0), 0u) << p.out.str();
    // That is 252 frames; the 12 is the same stretch a press adds in
    // APressRunsTheGameOnAndShowsTheScreen.
    EXPECT_EQ(p.session.engine().frameCount(), 240 + 12) << "no main menu here: the whole boot time, then a touch's";
}

TEST(PromptSession, AWrongLineIsReportedAndTheGameGoesOn) {
    Prompt p;
    const std::string out = p.feed("load Menu\nfrobnicate\npress TestPanel._Nothing\nexpect value TestPanel.count 4\n"
                                   "expect value TestPanel.count 3\n");
    EXPECT_NE(out.find("stdin:2: error: "), std::string::npos) << out;
    EXPECT_NE(out.find("stdin:3: error: TestPanel has no handler _Nothing"), std::string::npos) << out;
    EXPECT_NE(out.find("stdin:4: expected TestPanel.count = 4, got 3\n"), std::string::npos) << out;
    EXPECT_NE(out.find("ok\n"), std::string::npos) << out;
    // The last line succeeded, yet the status keeps the earlier errors.
    EXPECT_EQ(p.prompt.exitStatus(), 2);
}

TEST(PromptSession, APressRunsTheGameOnAndShowsTheScreen) {
    Prompt p;
    p.feed("load Menu\n");
    // Taken after the load, so that only the press's own frames are in the difference.
    const std::int64_t before = p.session.engine().frameCount();
    const std::string out = p.feed("press TestPanel._Open\n");
    EXPECT_EQ(p.session.engine().frameCount() - before, 12);
    EXPECT_NE(out.find("PopupText: \"A popup\""), std::string::npos) << out;
}

TEST(PromptSession, QuitEndsTheInput) {
    Prompt p;
    p.feed("load Menu\nquit\nset TestPanel.count 9\n");
    inspect::RefResolver resolver(p.session.engine());
    // 3 is the panel's starting value, so the set line behind quit never ran.
    EXPECT_EQ(static_cast<TestPanel&>(resolver.component({"TestPanel", {}, {}, {}, {}, "TestPanel"})).count, 3);
    EXPECT_EQ(p.prompt.exitStatus(), 0);
}

TEST(PromptSession, ShowsTheScreenAgainAfterWhatChangesIt) {
    // The command table's effect of each command decides; a wrong one shows up here.
    struct Case {
        const char* line;
        bool screen;
    };
    for (const Case& c : {Case{"show TestPanel.popup", true}, Case{"frames 1", true}, Case{"host video watched", false},
                          Case{"press TestPanel._Open", true}, Case{"profile set CASH 1", false},
                          Case{"device network none", false}, Case{"frame-step 0.02", false},
                          Case{"expect scene Menu", false}, Case{"profile show", false}, Case{"help start", false}}) {
        SCOPED_TRACE(c.line);
        Prompt p;
        // Loaded in a feed of its own, so that what the load prints is not part of the string
        // judged below.
        p.feed("load Menu\n");
        const std::string out = p.feed(std::string(c.line) + "\n");
        // A report of the screen is known by how the output opens: "nothing changed", or a line
        // marked +, ~ or -. rfind(x, 0) == 0 matches at position 0 only, so the same marks further
        // down do not count.
        const bool screenShown = out.rfind("nothing changed", 0) == 0 || out.rfind("+ ", 0) == 0 ||
                                 out.rfind("~ ", 0) == 0 || out.rfind("- ", 0) == 0;
        EXPECT_EQ(screenShown, c.screen) << out;
    }
}

TEST(PromptSession, AfterACommandOnlyWhatChangedIsShownAndScreenShowsItWhole) {
    Prompt p;
    p.feed("load Menu\n");
    std::string out = p.feed("press TestPanel._Open\n");
    EXPECT_EQ(out.find("scene Menu"), std::string::npos) << "not the whole screen again:\n" << out;
    // Named as get and expect take it, not by its path from the root (Canvas/Popup).
    EXPECT_NE(out.find("+ TestPanel.popup\n"), std::string::npos) << out;
    EXPECT_NE(out.find("PopupText: \"A popup\""), std::string::npos) << "the panel comes with what it holds:\n" << out;
    EXPECT_EQ(p.feed("expect shown TestPanel.popup\n"), "ok\n");

    // _Pick only changes lastCall and callCount, which no text on the screen shows.
    out = p.feed("press TestPanel._Pick 2\n");
    EXPECT_EQ(out, "nothing changed\n");

    out = p.feed("press TestPanel._Close\n");
    EXPECT_NE(out.find("- TestPanel.popup\n"), std::string::npos) << out;
    EXPECT_EQ(p.feed("expect hidden TestPanel.popup\n"), "ok\n");
    EXPECT_EQ(out.find("PopupText"), std::string::npos) << "what went with the panel is not listed:\n" << out;

    out = p.feed("screen\n");
    EXPECT_EQ(out.rfind("scene Menu\n", 0), 0u) << out;
    EXPECT_EQ(p.feed("frames 1\n"), "nothing changed\n") << "screen is the new baseline";
}

TEST(PromptSession, AStartOnARunningGameIsRefusedAndChangesNothing) {
    Prompt p;
    p.prompt.boot();
    // Both changes would be lost by a new start, which would build the panel again with count 3.
    p.feed("press TestPanel._Open\nset TestPanel.count 7\n");
    const std::int64_t frames = p.session.engine().frameCount();
    const std::string out = p.feed("start\n");
    EXPECT_NE(out.find("start: the game is already running"), std::string::npos) << out;
    EXPECT_EQ(p.session.engine().frameCount(), frames);
    inspect::RefResolver resolver(p.session.engine());
    EXPECT_EQ(static_cast<TestPanel&>(resolver.component({"TestPanel", {}, {}, {}, {}, "TestPanel"})).count, 7)
        << "the game was not started again";
    EXPECT_EQ(p.prompt.exitStatus(), 0) << "a piped scenario's own start line is no error";
}

TEST(PromptSession, QuitAndExitAreThePromptsWordsAndNeedNothingElse) {
    Prompt p;
    EXPECT_NE(p.feed("quit now\n").find("stdin:1: error: extra words 'now' (usage: quit)"), std::string::npos);
    p.feed("exit\nload Menu\n");
    // No scene was ever loaded: the refused quit ran nothing and exit came before the load line.
    EXPECT_EQ(p.session.engine().activeSceneName(), "") << "nothing runs after exit";
    // A further feed is still answered after exit, so the word ends one run over the input and not
    // the prompt itself.
    EXPECT_NE(p.feed("help\n").find("quit "), std::string::npos);
}

TEST(LiveCompletion, OffersTheButtonsOnScreenAfterPress) {
    Prompt p;
    p.feed("load Menu\n");
    // Three buttons of the Menu scene are bound to _Pick, and the handler is offered once.
    EXPECT_EQ(prompt::promptCandidates(p.session.engine(), "press TestPanel._P"),
              (std::vector<std::string>{"TestPanel._Pick"}));
    EXPECT_EQ(prompt::promptCandidates(p.session.engine(), "press TestPanel._C"), std::vector<std::string>{})
        << "the close button is hidden";
    // Unlike press, call offers a handler whether or not a button for it is on screen.
    EXPECT_EQ(prompt::promptCandidates(p.session.engine(), "call TestPanel._C"),
              (std::vector<std::string>{"TestPanel._Close"}));
    EXPECT_EQ(prompt::promptCandidates(p.session.engine(), "expect shown TestPanel.po"),
              (std::vector<std::string>{"TestPanel.popup"}));
    EXPECT_EQ(prompt::promptCandidates(p.session.engine(), "expect sh"), (std::vector<std::string>{"shared", "shown"}));
}

}  // namespace
}  // namespace runner_test
