#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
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
    static inline GameManager* Instance = nullptr;

    // Set in the scene.
    platform::GameObject* uiCanvas = nullptr;
    platform::GameObject* gamePlayPanel = nullptr;
    platform::GameObject* pausePanel = nullptr;
    platform::GameObject* levelCompletePanel = nullptr;
    platform::GameObject* levelFailPanel = nullptr;
    platform::GameObject* loadingPanel = nullptr;
    platform::GameObject* star_1 = nullptr;
    platform::GameObject* star_2 = nullptr;
    platform::GameObject* star_3 = nullptr;
    platform::GameObject* headShotText = nullptr;
    fps::Player* player = nullptr;
    platform::Text* enemyKilledText = nullptr;
    platform::Text* healthKitAmountText = nullptr;
    platform::Text* grenadeAmountText = nullptr;
    platform::Text* firstObjectiveText = nullptr;
    platform::Text* secondObjectiveText = nullptr;
    platform::Text* thirdObjectiveText = nullptr;
    platform::Text* cashRewardText = nullptr;
    platform::Text* goldRewardText = nullptr;
    platform::Image* healthFillImage = nullptr;
    platform::GameObject* scopeImage = nullptr;
    platform::Image* scopeSprite = nullptr;
    std::vector<platform::Image*> scopeSprites;  // the pictures of weapons 6 to 10
    std::vector<platform::GameObject*> scopes;
    std::vector<platform::GameObject*> skyboxMaterials;  // each named after its material
    std::vector<platform::GameObject*> environments;
    std::vector<platform::GameObject*> playerSpawnPoints;
    std::vector<platform::GameObject*> enemySpawners;
    platform::GameObject* tig = nullptr;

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

    void awake() override { MakeSingleton(); }
    void start() override;
    void update() override;
    void onDestroy() override;
    static void bindMembers(platform::Binder<GameManager>& b);

    void MakeSingleton();
    void InitTime();
    void InitLevel();
    void InitMissions();
    void UpdateText();
    void LevelEvent(const std::string& value);
    void ShowPanel(platform::GameObject* panelToShow);

    void OnEnemyKilled();
    void ShowHeadShotText();
    void UpdatePlayerHealth(float hitPoints);

    platform::Routine ShowLevelComplete();
    platform::Routine ShowLevelFail();
    void SetOneStar();
    void SetTwoStars();
    void SetThreeStars();

    void EnableScopeImage();
    void DiableScopeImage();

    void _PauseButton();
    void _ResumeButton();
    void _RestartButton();
    void _QuitButton();
    void _NextButton();
    void _HealthKitButton();
    void hideTIg();
    platform::Routine ShowLoading(std::string sceneName);

private:
    std::int32_t selectedMission() const;
    bool objectiveMet(const profile::Objective& objective) const;
    void JudgeStars(std::int32_t mission);
    void SetStars(std::int32_t stars);
    void PayRewards(std::int32_t mission);
    void UnlockNext(std::int32_t mission);
    void EndPromotionTrial(std::int32_t mission);
    // Stops both end sequences and starts the loading sequence; false when already leaving.
    bool beginLeaving();
    void leaveFor(std::string sceneName);

    // Set when either end sequence puts its panel up: the other one never puts up its own.
    bool endPanelShown_ = false;
};

}  // namespace mission
