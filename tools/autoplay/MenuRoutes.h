#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "profile/WeaponCatalogue.h"
#include "tools/autoplay/GameDriver.h"

namespace autoplay {

// The ways through the game's screens, press by press, as a player takes them. The only place
// that names the game's handlers: a renamed button changes one line here.
class MenuRoutes {
public:
    explicit MenuRoutes(GameDriver& driver) : driver_(driver) {}

    // Starts the app, takes the first-time reward and the daily reward, and ends on the main menu.
    void boot();
    void waitForMenu();
    // Back through the open panels until the main menu shows (a few presses at most).
    void backToMainMenu();
    // The daily reward panel's days taken until a press pays nothing more.
    void collectDailyReward();
    // The wheel's free spin when the profile has one; whether it was spun.
    bool spinFreeWheel();

    void watchEnergyVideo();
    void buyEnergyPack();

    void openWeaponShop();
    // False when the shop lists no such button.
    bool buyWeapon(const profile::WeaponInfo& weapon);
    bool upgradeWeapon(const profile::WeaponInfo& weapon, profile::Track track);
    void equip(const profile::WeaponInfo& weapon);

    // From the main menu to the mission's briefing, taking its free trial when it offers one.
    void openBriefing(std::int32_t mission);
    void buyGrenadeInBriefing();
    void buyHealthKitInBriefing();
    // The level loaded and its first enemy in play.
    void startMission();

    // In the level.
    void closeDamagePrompt();
    void useHealthKit();
    // After a win: the next button, back to the menu.
    void leaveWonLevel();
    // After a failure: waits for the fail panel (past the damage prompt a death may bring).
    void awaitFailPanel();
    void restartLevel();
    void quitLevel();

private:
    GameDriver& driver_;

    void showSlot(const profile::WeaponInfo& weapon);
    void awaitEndPanel(std::string_view button);
};

}  // namespace autoplay
