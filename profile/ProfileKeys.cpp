/*
 * Joins profile keys from their parts without adding a separator or checking the names, so a
 * changed part no longer finds values already stored.
 */
#include "profile/ProfileKeys.h"

namespace profile::keys {

std::string weaponKey(std::string_view weaponName, std::string_view suffix) {
    std::string key(weaponName);
    key += suffix;
    return key;
}

std::string levelKey(std::int32_t level) { return std::string(kLevelPrefix) + std::to_string(level); }

std::string levelKey(std::int32_t level, std::string_view suffix) {
    std::string key = levelKey(level);
    key += suffix;
    return key;
}

std::optional<std::string> dayKey(std::int32_t day) {
    // The zero below is fixed text, so the form fits single-digit days only.
    if (day < kFirstRewardDay || day > kLastRewardDay) return std::nullopt;
    return "DAY0" + std::to_string(day);
}

}  // namespace profile::keys
