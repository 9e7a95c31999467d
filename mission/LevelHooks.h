#pragma once

#include "platform/Component.h"
#include "platform/fps/GameHooks.h"

namespace mission {

// The game's answers at the shooter framework's hook points in the level scene: the profile's
// loadout and upgrade levels, the level controller's counts, panels and scope, the head-shot
// sound, the readouts' labels in the run's language and how hard the mission's enemies hit. It
// is installed from its waking until it is destroyed. The controller is looked up at every
// call, as the one of the moment, so a level without one still plays.
class LevelHooks : public platform::Component, public fps::GameHooks {
    CAMPAIGN_COMPONENT(LevelHooks)
public:
    void awake() override;
    void onDestroy() override;

    void atInventoryStart(fps::Inventory& inventory) override;
    void applyWeaponValues(fps::Weapon& weapon) override;
    void applyGrenadeCount(fps::Weapon& weapon) override;
    void autoFire(fps::Weapon& inHand, const fps::Inventory& inventory) override;
    void shotCounted(fps::Weapon& weapon) override;
    bool quickThrowAllowed(const fps::Inventory& inventory) override;
    std::optional<platform::NoChangeReason> whyControlDoesNothing(fps::ControlRefusal why) override;
    void enemyKilled(fps::Enemy& enemy) override;
    bool bulletTime() override;
    void countHeadShot() override;
    void playHeadShotSound() override;
    void playerHurt(fps::Player& player, float hitPoints) override;
    void playerDied(fps::Player& player) override;
    void showScope(bool zoomed) override;
    fps::AttackRules enemyAttack(const fps::Enemy& enemy) override;
    std::string_view ammoLabel() override;
    std::string_view healthLabel() override;
};

}  // namespace mission
