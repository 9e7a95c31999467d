#include "platform/fps/EnemySpawner.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/fps/BodyPart.h"
#include "platform/fps/Enemy.h"

namespace fps {

namespace {
constexpr int kEnemyLayer = 13;
constexpr const char* kFleshTag = "Flesh";
constexpr float kBodyHeight = 1.0f, kBodyRadius = 0.5f;
constexpr float kHeadHeight = 1.8f, kHeadRadius = 0.25f;

// A part's collider, its kinematic body (loose once the enemy is a rag doll) and its hit zone.
BodyPart& addPart(platform::Engine& e, platform::GameObject& enemy, const char* name, float height, float radius) {
    platform::GameObject& o = e.createObject(name, &enemy);
    o.setTag(kFleshTag);
    o.setLayer(kEnemyLayer);
    o.position = enemy.position + platform::Vec3{0, height, 0};
    o.forward = enemy.forward;
    // The body first: the physics step looks it up for every pair of colliders.
    o.addComponent<platform::Rigidbody>().isKinematic = true;
    o.addComponent<platform::SphereCollider>().radius = radius;
    return o.addComponent<BodyPart>();
}
}  // namespace

void EnemySpawner::start() { spawn(); }

void EnemySpawner::spawn() {
    for (; spawned < enemyCount; ++spawned) spawnOne(spawned);
}

void EnemySpawner::spawnOne(std::int32_t index) {
    platform::Engine& e = engine();
    platform::GameObject& enemy = e.createObject("Enemy" + std::to_string(index), &gameObject());
    float across = (static_cast<float>(index) - static_cast<float>(enemyCount - 1) / 2) * spacing;
    enemy.position = gameObject().position + platform::Vec3{across, 0, 0};
    enemy.forward = gameObject().forward;
    Enemy& stats = enemy.addComponent<Enemy>();
    stats.hitPoints = stats.maxHitPoints = enemyHitPoints;
    // Four phases across the row: neighbours never fire in the same frame.
    stats.attackPhase = static_cast<float>(index % 4) / 4;
    addPart(e, enemy, "Body", kBodyHeight, kBodyRadius);
    BodyPart& head = addPart(e, enemy, "Head", kHeadHeight, kHeadRadius);
    head.headShotSound = platform::AudioClip{"headshot"};
    head.slowMotionChance = headSlowMotionChance;
}

void EnemySpawner::bindMembers(platform::Binder<EnemySpawner>& b) {
    b.field("enemyCount", &EnemySpawner::enemyCount);
    b.field("enemyHitPoints", &EnemySpawner::enemyHitPoints);
    b.field("spacing", &EnemySpawner::spacing);
    b.field("headSlowMotionChance", &EnemySpawner::headSlowMotionChance);
    b.field("spawned", &EnemySpawner::spawned);
    b.method("Spawn", &EnemySpawner::spawn);
}

}  // namespace fps
