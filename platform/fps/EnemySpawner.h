#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace fps {

// Brings its whole number of enemies into play at its start: a row across the spawner's
// position, facing the way it faces, each with a body and a head. It spawns once.
class EnemySpawner : public platform::Component {
    CAMPAIGN_COMPONENT(EnemySpawner)
public:
    std::int32_t enemyCount = 0;
    float enemyHitPoints = 100;
    float spacing = 4;
    float headSlowMotionChance = 0;
    std::int32_t spawned = 0;

    void start() override;
    static void bindMembers(platform::Binder<EnemySpawner>& b);

    void spawn();

private:
    void spawnOne(std::int32_t index);
};

}  // namespace fps
