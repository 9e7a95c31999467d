/*
 * Puts a mission level into a fixed state of play and times its frames with a clock the caller
 * supplies. timeLevelFrames builds a headless run on a memory store, has enterLevelInPlay set it
 * up and warm it up, and only then starts the clock. The state is checked before the timed frames
 * and the enemy count again after them, so a result carries its own verdict on whether it measured
 * the intended scene.
 */
#include "browser/LevelFrameTimes.h"

#include <algorithm>
#include <memory>

#include "mission/GameManager.h"
#include "platform/fps/Enemy.h"
#include "platform/fps/EnemySpawner.h"
#include "platform/fps/FpsActions.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/store/MemoryStore.h"
#include "scenes/Scenes.h"

namespace browser {

namespace {

constexpr int kMission = 30;
constexpr int kEnemies = 30;
constexpr int kWarmUpFrames = 240;

// Holds only for a level entered with kEnemies enemies. A loaded count below the magazine would
// mean that shots had been fired.
bool inPlayAsIntended(platform::Engine& e) {
    auto* manager = mission::GameManager::instance.get();
    return static_cast<int>(e.findObjectsOfType<fps::Enemy>(false).size()) == kEnemies &&
           fps::weaponInHand(e) == 9 && manager && manager->scopeImage->activeInHierarchy() &&
           fps::weaponValue(e, "DragonOv", "loaded") == fps::weaponValue(e, "DragonOv", "magazine");
}

}  // namespace

void enterLevelInPlay(platform::HeadlessPlatform& run, int enemies) {
    platform::Engine& e = run.engine();
    platform::KeyValueStore& store = run.store();
    store.setInt("PRIMARYWEAPON", 1);
    store.setInt("SECONDARYWEAPON", 9);
    store.setInt("DragonOvRANGELEVEL", 1);
    store.setInt("SELECTEDLEVELINDEX", kMission);
    store.setInt("GRENADE", 5);
    store.setInt("HEALTHKIT", 5);
    store.setInt("SOUND", 1);
    scenes::registerScenes(e);
    e.loadSceneNow(scenes::kGameScene);
    // The spawners are indexed from zero, so mission 30 uses entry 29. The count is set after the
    // load has created the spawner and before the first frame runs.
    mission::GameManager::instance->enemySpawners[kMission - 1]->getComponent<fps::EnemySpawner>()->enemyCount = enemies;
    e.runFrame();
    e.runFrame();
    fps::selectWeapon(e, 9);
    fps::setZoom(e, true);
    if (enemies > 0) fps::aimAt(e, fps::BodyPartKind::Body, 400);
    for (int i = 0; i < kWarmUpFrames; ++i) e.runFrame();
}

FrameTimes timeLevelFrames(int frames, const std::function<double()>& clockMilliseconds) {
    auto run = std::make_unique<platform::HeadlessPlatform>(std::make_unique<platform::MemoryStore>());
    enterLevelInPlay(*run, kEnemies);
    platform::Engine& e = run->engine();

    FrameTimes times;
    times.asIntended = inPlayAsIntended(e);
    // The mean from the whole run's two ends: a browser's clock is coarse (0.1 ms in Chromium
    // without cross-origin isolation), far coarser than one frame, but not than 600.
    const double start = clockMilliseconds();
    double before = start;
    for (int i = 0; i < frames; ++i) {
        e.runFrame();
        const double after = clockMilliseconds();
        // One reading ends this frame and starts the next, so no time falls between frames.
        times.worstMicroseconds = std::max(times.worstMicroseconds, (after - before) * 1000.0);
        before = after;
    }
    times.frames = frames;
    // Here before holds the last reading: 600 frames over 30 ms give 30 * 1000 / 600 = 50
    // microseconds. Zero frames give 0 instead of a division by zero.
    times.meanMicroseconds = frames > 0 ? (before - start) * 1000.0 / frames : 0;
    times.asIntended = times.asIntended && static_cast<int>(e.findObjectsOfType<fps::Enemy>(false).size()) == kEnemies;
    return times;
}

}  // namespace browser
