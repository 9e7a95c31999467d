/*
 * Explains to the player, in English and Chinese, why more of some goods cannot be taken, with the
 * amount held and the most a profile can hold.
 */
#include "frontend/GoodsLimit.h"

#include <limits>
#include <string>

#include "profile/Profile.h"
#include "profile/ProfileKeys.h"

namespace frontend {

std::optional<platform::NoChangeReason> whyGoodsDoNotFit(const platform::KeyValueStore& store, std::string_view key,
                                                         std::int32_t amount) {
    // Asks the profile's own test, so the limit is not worked out a second time here.
    if (profile::addsInFull(store, key, amount)) return std::nullopt;
    const bool grenades = key == profile::keys::kGrenade;
    // Goods other than these two appear under their raw store key in both languages.
    const std::string english = grenades ? "grenades" : key == profile::keys::kHealthKit ? "health kits" : std::string(key);
    const std::string chinese = grenades ? "手雷" : key == profile::keys::kHealthKit ? "医疗包" : std::string(key);
    const std::string has = std::to_string(store.getInt(key)), more = std::to_string(amount);
    const std::string most = std::to_string(std::numeric_limits<std::int32_t>::max());
    return platform::NoChangeReason{
        "too many " + english + " to take " + more + " more (you hold " + has + ", at most " + most + ")",
        chinese + "过多,无法再加 " + more + "(现有 " + has + ",上限 " + most + ")", "use some first", "先用掉一些"};
}

}  // namespace frontend
