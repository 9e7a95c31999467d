#include "mission/GameManager.h"
#include "mission/LevelArrangement.h"
#include "platform/fps/EnemySpawner.h"
#include "platform/fps/Skybox.h"
#include "profile/MissionCatalogue.h"
#include "scenes/SceneKit.h"
#include "scenes/game/internal/GameSceneParts.h"

namespace scenes::game {

namespace {
constexpr int kEnvironments = 7;
constexpr int kStartPoints = 30;
constexpr float kStartPointSpacing = 200;
// Each spawner's row stands ahead of its start point and off to the side, so that the view
// at the start of a mission looks past the enemies.
constexpr platform::Vec3 kSpawnerOffset{70, 0, 40};
const char* const kSkyMaterials[] = {"Sky0-Clear", "Sky1-Desert", "Sky2-Dusk"};
}  // namespace

void addWorld(platform::Engine& e, mission::GameManager& manager) {
    object(e, "RenderSettings", nullptr).addComponent<fps::Skybox>().material = "Default-Skybox";

    platform::GameObject& assets = object(e, "SkyMaterials", nullptr, false);
    for (const char* name : kSkyMaterials) manager.skyboxMaterials.push_back(&object(e, name, &assets));

    platform::GameObject& environments = object(e, "Environments", nullptr);
    for (int i = 0; i < kEnvironments; ++i)
        manager.environments.push_back(&object(e, "Environment" + std::to_string(i), &environments, false));

    platform::GameObject& starts = object(e, "PlayerSpawnPoints", nullptr);
    platform::GameObject& spawners = object(e, "EnemySpawners", nullptr);
    for (int i = 0; i < kStartPoints; ++i) {
        platform::GameObject& start = object(e, "PlayerSpawnPoint" + std::to_string(i), &starts);
        start.position = {static_cast<float>(i) * kStartPointSpacing, 0, 0};
        manager.playerSpawnPoints.push_back(&start);

        platform::GameObject& spawner = object(e, "EnemySpawner" + std::to_string(i), &spawners, false);
        spawner.position = start.position + kSpawnerOffset;
        spawner.forward = {0, 0, -1};
        auto& spawning = spawner.addComponent<fps::EnemySpawner>();
        if (auto mission = mission::LevelArrangement::missionAtSpawn(i))
            spawning.enemyCount = profile::MissionCatalogue::byNumber(*mission)->enemyTotal;
        manager.enemySpawners.push_back(&spawner);
    }
}

}  // namespace scenes::game
