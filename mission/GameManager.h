#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Singleton.h"
#include "platform/ui/Ui.h"

namespace fps {
class Player;
}

namespace profile {
struct Objective;
}

namespace mission {

// The level scene's controller: arranges the chosen mission, counts kills, head shots and the
// countdown, judges the stars at completion and runs the HUD and panel buttons.
class GameManager : public platform::Component {
    CAMPAIGN_COMPONENT(GameManager)
public:
    static inline platform::Singleton<GameManager> instance;

    // Set in the scene.
    platform::Ref<platform::GameObject> uiCanvas;
    platform::Ref<platform::GameObject> gamePlayPanel;
    platform::Ref<platform::GameObject> pausePanel;
    platform::Ref<platform::GameObject> levelCompletePanel;
    platform::Ref<platform::GameObject> levelFailPanel;
    platform::Ref<platform::GameObject> loadingPanel;
    platform::Ref<platform::GameObject> star1;
    platform::Ref<platform::GameObject> star2;
    platform::Ref<platform::GameObject> star3;
    platform::Ref<platform::GameObject> headShotText;
    platform::Ref<fps::Player> player;
    platform::Ref<platform::Text> enemyKilledText;
    platform::Ref<platform::Text> healthKitAmountText;
    platform::Ref<platform::Text> grenadeAmountText;
    platform::Ref<platform::Text> firstObjectiveText;
    platform::Ref<platform::Text> secondObjectiveText;
    platform::Ref<platform::Text> thirdObjectiveText;
    platform::Ref<platform::Text> cashRewardText;
    platform::Ref<platform::Text> goldRewardText;
    platform::Ref<platform::Image> healthFillImage;
    platform::Ref<platform::GameObject> scopeImage;
    platform::Ref<platform::Image> scopeSprite;
    std::vector<platform::Ref<platform::Image>> scopeSprites;  // the pictures of weapons 6 to 10
    std::vector<platform::Ref<platform::GameObject>> scopes;
    std::vector<platform::Ref<platform::GameObject>> skyboxMaterials;  // each named after its material
    std::vector<platform::Ref<platform::GameObject>> environments;
    std::vector<platform::Ref<platform::GameObject>> playerSpawnPoints;
    std::vector<platform::Ref<platform::GameObject>> enemySpawners;
    platform::Ref<platform::GameObject> tig;

    // Kept.
    std::int32_t headShots = 0;
    std::int32_t totalEnemies = 0;
    std::int32_t enemyKilled = 0;
    float totalTime = 0;
    float remainingTime = 0;
    bool isLevelPause = false;
    bool isLevelComplete = false;
    bool isLevelFail = false;
    bool activateBulletTime = false;
    float num = 100;
    // Set by the first button that leaves the level: from then on nothing of the level's end
    // runs and nothing freezes the game, so the next scene starts at normal speed.
    bool isLeaving = false;

    void awake() override { makeSingleton(); }
    void start() override;
    void update() override;
    static void bindMembers(platform::Binder<GameManager>& b);

    void makeSingleton();
    void initTime();
    void initLevel();
    void initMissions();
    void updateText();
    void levelEvent(const std::string& value);
    void showPanel(platform::GameObject* panelToShow);

    void onEnemyKilled();
    void showHeadShotText();
    void updatePlayerHealth(float hitPoints);

    platform::Routine showLevelComplete();
    platform::Routine showLevelFail();
    void setOneStar();
    void setTwoStars();
    void setThreeStars();

    void enableScopeImage();
    void disableScopeImage();

    void onPauseButton();
    void onResumeButton();
    void onRestartButton();
    void onQuitButton();
    void onNextButton();
    void onHealthKitButton();
    std::optional<platform::NoChangeReason> whyHealthKitDoesNothing() const;
    void hideTig();
    platform::Routine showLoading(std::string sceneName);

private:
    std::int32_t selectedMission() const;
    bool objectiveMet(const profile::Objective& objective) const;
    void judgeStars(std::int32_t mission);
    void setStars(std::int32_t stars);
    void payRewards(std::int32_t mission);
    void unlockNext(std::int32_t mission);
    void endPromotionTrial(std::int32_t mission);
    // Stops both end sequences and starts the loading sequence; false when already leaving.
    bool beginLeaving();
    void leaveFor(std::string sceneName);

    // Set when either end sequence puts its panel up: the other one never puts up its own.
    bool endPanelShown_ = false;
};

}  // namespace mission
