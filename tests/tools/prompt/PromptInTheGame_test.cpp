/*
 * Feeds command lines to a PromptSession over the game's own scenes and checks what it prints. A
 * GamePrompt boots the session and collects the first-time reward, after which each feed() returns
 * the output of its own lines while the game carries on from one feed to the next. The tests go
 * from the main menu through level selection and briefing into the Game scene. They look at the
 * printed changes, the reasons given for a press without effect, the fps commands and the wait for
 * a scene.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tools/prompt/PromptSession.h"
#include "tools/prompt/StreamLineReader.h"
#include "app/common/ProfileFiles.h"
#include "scenes/Scenes.h"

// The prompt on the game itself: what it says where the game shows nothing.
namespace prompt {
namespace {

// The order of the members matters: prompt is constructed from session and out, so both must be
// declared before it, which also means they are destroyed after it.
struct GamePrompt {
    script::GameSession session{app::openMemoryProfile().store, scenes::registerScenes};
    std::ostringstream out;
    PromptSession prompt{session, out, false};

    GamePrompt() {
        prompt.boot();
        // Runs ahead of the lines of any test. What it prints is dropped by the next feed.
        feed("press MainMenuManager._CollectFirstTimeRewardButton\n");
    }
    // What the lines printed.
    std::string feed(const std::string& lines) {
        // Empties what earlier lines printed, so that a caller can compare the result with an
        // exact text.
        out.str("");
        std::istringstream in(lines);
        StreamLineReader reader(in);
        while (std::optional<std::string> line = reader.next()) prompt.handle(*line);
        return out.str();
    }
};

// Stops at the briefing, so that a caller can change the profile before the mission is started or
// press the start button itself.
constexpr const char* kToTheBriefing = "press MainMenuManager._PlayButton\npress LevelSelectionManager._LevelButton 1\n";

TEST(PromptInTheGame, EveryNameTheChangesShowIsOneGetAndExpectTake) {
    // Through the menus and into a mission: each "~ NAME:" can be read with get text, each
    // "+ NAME" is shown and each "- NAME" hidden, by the name as it was printed.
    GamePrompt p;
    std::size_t names = 0;
    // The presses form one walk through the menus: a page is left with the back button before the
    // next is opened, so they cannot be reordered freely.
    for (const char* press : {"press MainMenuManager._SettingButton", "press MainMenuManager._BackToMainMenu",
                              "press MainMenuManager._SpinWheelButton", "press MainMenuManager._BackToMainMenu",
                              "press MainMenuManager._PlayButton", "press LevelSelectionManager._LevelButton 1"}) {
        SCOPED_TRACE(press);
        std::istringstream lines(p.feed(std::string(press) + "\n"));
        // The checks are gathered first and run before the next press, because the printed names
        // describe the screen as it is now.
        std::vector<std::string> checks;
        for (std::string line; std::getline(lines, line);) {
            // Turns ~ NAME: "a" -> "b" into "get text NAME": 2 skips the mark, and taking 2 from
            // the colon's position gives the length of the name. A "~" line without a quoted text
            // is passed over. For a "+" line without a colon, find gives npos, and npos - 2 is
            // still so large that substr takes the rest of the line.
            if (line.starts_with("~ ") && line.find(": \"") != std::string::npos)
                checks.push_back("get text " + line.substr(2, line.find(": \"") - 2));
            else if (line.starts_with("+ ")) checks.push_back("expect shown " + line.substr(2, line.find(':') - 2));
            else if (line.starts_with("- ")) checks.push_back("expect hidden " + line.substr(2));
        }
        for (const std::string& check : checks) {
            const std::string out = p.feed(check + "\n");
            EXPECT_EQ(out.find("error"), std::string::npos) << check << ": " << out;
            EXPECT_EQ(out.find("expected"), std::string::npos) << check << ": " << out;
            ++names;
        }
    }
    // Without this the test would pass with nothing checked if the presses printed no change lines
    // at all.
    EXPECT_GE(names, 6u);
}

TEST(PromptInTheGame, APressThatDoesNothingSaysWhyWhenTheProfileTells) {
    struct Case {
        const char* what;
        const char* before;  // lines run first, their output not looked at
        const char* press;
        const char* expected;
    };
    // The energy is set to 4, one short of the 5 a mission takes. A null expected text asks only
    // that the prompt does not claim "nothing changed".
    for (const Case& c : {
             Case{"a locked mission", "press MainMenuManager._PlayButton\n", "press LevelSelectionManager._LevelButton 3",
                  "nothing changed: mission 3 is locked\n"},
             Case{"too little energy", "profile set ENERGY 4\n", "press MissionSelectionManager._StartButton",
                  "nothing changed: not enough energy (a mission takes 5, you have 4)\n"},
             Case{"the free spin used",
                  "press MainMenuManager._SpinWheelButton\nprofile set FREESPIN 0\n"
                  "profile set-text SPINTIME \"2026-06-01 09:00:00\"\n",
                  "press SpinWheelManager._FreeButton",
                  "nothing changed: the free spin was used; the next one comes 12 hours after 2026-06-01 09:00:00\n"},
             Case{"a press the profile says nothing about", "", "press MainMenuManager._SettingButton", nullptr},
         }) {
        SCOPED_TRACE(c.what);
        GamePrompt p;
        // The start button belongs to the briefing, so this case walks there first. The "before"
        // lines come after the walk, so the energy is lowered just ahead of the press.
        if (std::string(c.press).find("_StartButton") != std::string::npos) p.feed(kToTheBriefing);
        p.feed(c.before);
        const std::string out = p.feed(std::string(c.press) + "\n");
        if (c.expected) EXPECT_EQ(out, c.expected);
        else EXPECT_EQ(out.find("nothing changed"), std::string::npos) << out;
    }
}

TEST(PromptInTheGame, FpsActionsOutsideALevelFailAtOnceWithNoTimePassed) {
    for (const char* line : {"fps kill", "fps shoot head 10", "fps aim body", "fps fire"}) {
        SCOPED_TRACE(line);
        GamePrompt p;
        // Taken before the command, to show that it gives up without running a single frame.
        const std::int64_t frames = p.session.engine().frameCount();
        const std::string out = p.feed(std::string(line) + "\n");
        EXPECT_NE(out.find(std::string(": error: ") + line + ": no player in play (the scene is MainMenu)"),
                  std::string::npos)
            << out;
        EXPECT_EQ(p.session.engine().frameCount(), frames);
    }
}

TEST(PromptInTheGame, FpsFireSaysWhetherAShotLeftAndWhyNot) {
    GamePrompt p;
    p.feed(std::string(kToTheBriefing) + "press MissionSelectionManager._StartButton\nwait until scene Game\n");
    // The steps below make sense only inside a level, so the test ends here if the scene is not
    // reached.
    ASSERT_EQ(p.session.engine().activeSceneName(), "Game");
    struct Step {
        const char* lines;
        const char* said;
    };
    // The steps share one game and build on each other. The second shot is refused because no time
    // has passed, and after a wait of 0.1 the next one leaves, taking the magazine from 19 to 18.
    // Emptying the magazine with rounds still beside it leads to reloading, which goes on into the
    // following step. After a wait of 3 both counts are set to 0, so the answer changes from
    // reloading to having no ammunition left.
    for (const Step& s : {
             // The count at once, though the HUD shows it only on the next frame.
             Step{"fps fire\n", "a shot left: MP5, 19 in the magazine, 150 beside\n"},
             Step{"fps fire\n", "no shot: too soon after the last one\n"},
             Step{"wait 0.1\nfps fire\n", "a shot left: MP5, 18 in the magazine, 150 beside\n"},
             Step{"set Weapon@MP5.roundsInMagazine 0\nwait 0.1\nfps fire\n", "no shot: reloading\n"},
             Step{"fps fire\n", "no shot: reloading\n"},
             Step{"wait 3\nset Weapon@MP5.roundsInMagazine 0\nset Weapon@MP5.ammo 0\nfps fire\n",
                  "no shot: no ammunition left\n"},
         }) {
        SCOPED_TRACE(s.lines);
        const std::string out = p.feed(s.lines);
        EXPECT_NE(out.find(s.said), std::string::npos) << out;
        // The search begins at the shot line, so a "nothing changed" printed for an earlier line
        // of the same step does not count.
        EXPECT_EQ(out.find("nothing changed", out.find(s.said)), std::string::npos)
            << "the shot line says what the fire did:\n" << out;
    }
}

TEST(PromptInTheGame, WaitUntilSceneHoldsOnceTheSceneHasStarted) {
    GamePrompt p;
    p.feed(std::string(kToTheBriefing) + "press MissionSelectionManager._StartButton\nwait until scene Game\n");
    // No wait stands between reaching the scene and this check, so the counter must already be
    // filled in when "wait until scene" returns.
    const std::string out = p.feed("expect text GameManager.enemyKilledText \"0/8\"\n");
    EXPECT_EQ(out, "ok\n") << "the kill counter is set up by its start, not \"0/0\"";
}

}  // namespace
}  // namespace prompt
