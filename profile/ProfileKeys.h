#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Every key of the player profile. Composed keys are plain concatenations.
namespace profile::keys {

// Currencies and consumables
inline constexpr std::string_view kCash = "CASH";
inline constexpr std::string_view kGold = "GOLD";
inline constexpr std::string_view kEnergy = "ENERGY";
inline constexpr std::string_view kGrenade = "GRENADE";
inline constexpr std::string_view kHealthKit = "HEALTHKIT";

// Equipment
inline constexpr std::string_view kPrimaryEquippedWeapon = "PRIMARYEQUIPPEDWEAPON";
inline constexpr std::string_view kSecondaryEquippedWeapon = "SECONDARYEQUIPPEDWEAPON";
inline constexpr std::string_view kPrimaryWeapon = "PRIMARYWEAPON";
inline constexpr std::string_view kSecondaryWeapon = "SECONDARYWEAPON";
inline constexpr std::string_view kPreviousPrimaryEquippedWeapon = "PREVIOUSPRIMARYEQUIPPEDWEAPON";
inline constexpr std::string_view kPreviousPrimaryWeapon = "PREVIOUSPRIMARYWEAPON";
inline constexpr std::string_view kPreviousSecondaryEquippedWeapon = "PREVIOUSSECONDARYEQUIPPEDWEAPON";
inline constexpr std::string_view kPreviousSecondaryWeapon = "PREVIOUSSECONDARYWEAPON";
inline constexpr std::string_view kSelectedWeaponForUpgrade = "SELECTEDWEAPONFORUPGRADE";

// Per-weapon suffixes; the ownership key is the weapon name alone
inline constexpr std::string_view kDamageLevelSuffix = "DAMAGELEVEL";
inline constexpr std::string_view kBurstLevelSuffix = "BURSTLEVEL";
inline constexpr std::string_view kBulletsLevelSuffix = "BULLETSLEVEL";
inline constexpr std::string_view kRangeLevelSuffix = "RANGELEVEL";

// Campaign progress
inline constexpr std::string_view kSelectedLevelIndex = "SELECTEDLEVELINDEX";
inline constexpr std::string_view kLevelPrefix = "LEVEL-";
inline constexpr std::string_view kStarSuffix = "STAR";
inline constexpr std::string_view kOneStarAwardedSuffix = "ONESTARAWARDED";
inline constexpr std::string_view kTwoStarAwardedSuffix = "TWOSTARAWARDED";
inline constexpr std::string_view kThreeStarAwardedSuffix = "THREESTARAWARDED";
inline constexpr std::string_view kBigStar = "BIGSTAR";
inline constexpr std::string_view kNextButtonPressed = "NEXTBUTTONPRESSED";
inline constexpr std::string_view kAssaultPromotion = "ASSUALTPROMOTION";  // the stored spelling
inline constexpr std::string_view kSniperPromotion = "SNIPERPROMOTION";

// First run and settings
inline constexpr std::string_view kFirstTime = "FIRSTTIME";
inline constexpr std::string_view kMusic = "MUSIC";
inline constexpr std::string_view kSound = "SOUND";

// Daily reward
inline constexpr std::string_view kFirstTimeReward = "FIRSTTIMEREWARD";
inline constexpr std::string_view kNextDay = "NEXTDAY";
inline constexpr std::string_view kPlayDate = "PLAYDATE";
inline constexpr std::int32_t kFirstRewardDay = 1;
inline constexpr std::int32_t kLastRewardDay = 6;

// Spin wheel
inline constexpr std::string_view kFirstTimeSpin = "FIRSTTIMESPIN";
inline constexpr std::string_view kFreeSpin = "FREESPIN";
inline constexpr std::string_view kSpinTime = "SPINTIME";

// Read by the shooter framework; the game never writes it
inline constexpr std::string_view kGameType = "Game Type";

// weapon name + suffix, e.g. "MP5DAMAGELEVEL"
std::string weaponKey(std::string_view weaponName, std::string_view suffix);
// "LEVEL-7": the level number in decimal without leading zeros
std::string levelKey(std::int32_t level);
// "LEVEL-7STAR"
std::string levelKey(std::int32_t level, std::string_view suffix);
// "DAY01" to "DAY06"; nothing for a day outside 1 to 6
std::optional<std::string> dayKey(std::int32_t day);

}  // namespace profile::keys
