/*
 * Builds the surroundings of the level scene: the sky, the environments, and a start point paired
 * with an enemy spawner for each place. Everything is added to lists in the GameManager, where the
 * position in the list is the identifier, so the order of creation must not change. Positions and
 * enemy counts are worked out here from the mission tables, not stored in the scene.
 */
#include "mission/GameManager.h"
#include "mission/LevelArrangement.h"
#include "mission/StartPlaces.h"
#include "platform/fps/EnemySpawner.h"
#include "platform/fps/Skybox.h"
#include "profile/MissionCatalogue.h"
#include "scenes/SceneKit.h"
#include "scenes/game/internal/GameSceneParts.h"

namespace scenes::game {

namespace {
constexpr int kEnvironments = 7;
// Each index from 0 to 29 needs an entry in startPlace, whose result is dereferenced directly.
constexpr int kStartPoints = 30;
const char* const kSkyMaterials[] = {"Sky0-Clear", "Sky1-Desert", "Sky2-Dusk"};
}  // namespace

void addWorld(platform::Engine& e, mission::GameManager& manager) {
    object(e, "RenderSettings", nullptr).addComponent<fps::Skybox>().material = "Default-Skybox";

    platform::GameObject& assets = object(e, "SkyMaterials", nullptr, false);
    // The index in skyboxMaterials follows the array above, so 1 is the desert sky.
    for (const char* name : kSkyMaterials) manager.skyboxMaterials.push_back(&object(e, name, &assets));

    platform::GameObject& environments = object(e, "Environments", nullptr);
    for (int i = 0; i < kEnvironments; ++i)
        manager.environments.push_back(&object(e, "Environment" + std::to_string(i), &environments, false));

    platform::GameObject& starts = object(e, "PlayerSpawnPoints", nullptr);
    platform::GameObject& spawners = object(e, "EnemySpawners", nullptr);
    // Start point and spawner are added in the same pass, so index 4 in one list belongs with
    // index 4 in the other.
    for (int i = 0; i < kStartPoints; ++i) {
        platform::GameObject& start = object(e, "PlayerSpawnPoint" + std::to_string(i), &starts);
        // Each start point lies in the environment of its mission, with its row of enemies ahead.
        const mission::StartPlace place = *mission::startPlace(i);
        start.position = {place.x, 0, place.z};
        manager.playerSpawnPoints.push_back(&start);

        platform::GameObject& spawner = object(e, "EnemySpawner" + std::to_string(i), &spawners, false);
        spawner.position = {place.spawnerX, 0, place.spawnerZ};
        spawner.forward = {0, 0, -1};
        auto& spawning = spawner.addComponent<fps::EnemySpawner>();
        spawning.spacing = mission::kEnemyRowSpacing;
        // A place that no mission uses keeps the component's default enemy count.
        if (auto mission = mission::LevelArrangement::missionAtSpawn(i))
            spawning.enemyCount = profile::MissionCatalogue::byNumber(*mission)->enemyTotal;
        manager.enemySpawners.push_back(&spawner);
    }
}

}  // namespace scenes::game
