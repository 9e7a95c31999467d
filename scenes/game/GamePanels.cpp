/*
 * Builds the panels laid over a level and connects them to the GameManager, which stores each
 * panel and receives every button press made on them. addPanels is the entry and calls one local
 * helper for each larger panel. All of them start hidden, because panel() creates its object not
 * shown unless told otherwise. Restart and quit use the same handler names wherever they appear,
 * so only their captions differ between panels.
 */
#include "mission/GameManager.h"
#include "scenes/SceneKit.h"
#include "scenes/game/internal/GameSceneParts.h"
#include "scenes/internal/LocalisedLabels.h"

namespace scenes::game {

namespace {

// Returns the object and not the image, since a star is won by switching the whole object on. It
// starts hidden, so a finished mission shows only the stars that were switched on.
platform::GameObject& addStar(platform::Engine& e, const std::string& name, platform::GameObject& parent) {
    platform::GameObject& star = image(e, name, &parent, "star").gameObject();
    star.addComponent<platform::Text>().text = "*";  // so that the prompt shows the stars won
    star.setActive(false);
    return star;
}

// The amounts are separate texts from their localised labels, so a number can be written without
// touching the wording in either language.
void addLevelComplete(platform::Engine& e, platform::GameObject& ui, mission::GameManager& m) {
    platform::GameObject& p = panel(e, "LevelCompletePanel", &ui);
    m.levelCompletePanel = &p;
    titled(localisedText(e, "Title", &p, "Mission Complete", "任务完成"));
    m.star1 = &addStar(e, "Star1", p);
    m.star2 = &addStar(e, "Star2", p);
    m.star3 = &addStar(e, "Star3", p);
    localisedText(e, "CashLabel", &p, "Cash", "金钱");
    m.cashRewardText = &text(e, "CashRewardText", &p, "0");
    localisedText(e, "GoldLabel", &p, "Gold", "金币");
    m.goldRewardText = &text(e, "GoldRewardText", &p, "0");
    localisedButton(e, "NextButton", &p, m, "_NextButton", "Next mission", "下一关");
    localisedButton(e, "RestartButton", &p, m, "_RestartButton", "Play again", "重玩");
    localisedButton(e, "QuitButton", &p, m, "_QuitButton", "Main menu", "主菜单");
}

// Unlike the complete panel, this one has no rewards, stars or next mission, so the player can
// only retry or leave.
void addLevelFail(platform::Engine& e, platform::GameObject& ui, mission::GameManager& m) {
    platform::GameObject& p = panel(e, "LevelFailPanel", &ui);
    m.levelFailPanel = &p;
    titled(localisedText(e, "Title", &p, "Mission Failed", "任务失败"));
    localisedButton(e, "RestartButton", &p, m, "_RestartButton", "Try again", "重试");
    localisedButton(e, "QuitButton", &p, m, "_QuitButton", "Main menu", "主菜单");
}

void addPause(platform::Engine& e, platform::GameObject& ui, mission::GameManager& m) {
    platform::GameObject& p = panel(e, "PausePanel", &ui);
    m.pausePanel = &p;
    titled(localisedText(e, "Title", &p, "Paused", "暂停"));
    localisedButton(e, "ResumeButton", &p, m, "_ResumeButton", "Resume", "继续");
    localisedButton(e, "RestartButton", &p, m, "_RestartButton", "Restart", "重新开始");
    localisedButton(e, "QuitButton", &p, m, "_QuitButton", "Main menu", "主菜单");
}

}  // namespace

void addPanels(platform::Engine& e, platform::GameObject& ui, mission::GameManager& m) {
    addPause(e, ui, m);
    addLevelComplete(e, ui, m);
    addLevelFail(e, ui, m);

    platform::GameObject& loading = panel(e, "LoadingPanel", &ui);
    localisedText(e, "LoadingText", &loading, "Loading...", "加载中...");
    m.loadingPanel = &loading;

    platform::GameObject& prompt = panel(e, "DamagePrompt", &ui);
    localisedText(e, "Message", &prompt, "You are under fire!", "你正在受到攻击!");
    // The handler is matched by its string, so the odd capitals in this name must stay in step
    // with the manager.
    localisedButton(e, "ContinueButton", &prompt, m, "hideTIg", "Continue", "继续");
    m.tig = &prompt;
}

}  // namespace scenes::game
