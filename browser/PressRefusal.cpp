#include "browser/PressRefusal.h"

#include <cctype>
#include <charconv>
#include <string_view>

#include "frontend/DailyRewardManager.h"
#include "frontend/MissionSelectionManager.h"
#include "frontend/SpinWheelManager.h"
#include "frontend/Timestamp.h"
#include "locale_audio/LanguageManager.h"
#include "profile/ProfileKeys.h"
#include "profile/WeaponCatalogue.h"
#include "scenes/mainmenu/LocalisedLabels.h"

namespace browser {

namespace {

namespace keys = profile::keys;

const std::string& pick(const std::string& english, const std::string& chinese) {
    return locale_audio::LanguageManager::pick(chinese, english);
}

// "press Type.handler ARG" split into "Type.handler" and "ARG" ("" when there is none).
struct PressLine {
    std::string_view handler, arg;
};

PressLine split(std::string_view line) {
    constexpr std::string_view kPress = "press ";
    if (line.starts_with(kPress)) line.remove_prefix(kPress.size());
    const auto space = line.find(' ');
    if (space == std::string_view::npos) return {line, {}};
    return {line.substr(0, space), line.substr(space + 1)};
}

std::optional<std::int32_t> integer(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string lockedMission(std::int32_t mission) {
    const std::string n = std::to_string(mission), before = std::to_string(mission - 1);
    if (mission <= 1) return pick("Mission " + n + " is locked", "第" + n + "关未解锁");
    return pick("Mission " + n + " is locked: finish mission " + before, "第" + n + "关未解锁：请先完成第" + before + "关");
}

std::string tooLittle(std::string_view key, std::int32_t have, std::int32_t need) {
    const scenes::Wording name = scenes::goodsName(key);
    std::string english = name.english;
    if (!english.empty()) english[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(english[0])));
    const std::string h = std::to_string(have), n = std::to_string(need);
    return pick("Not enough " + english + ": " + h + " of " + n, name.chinese + "不足：" + h + " / " + n);
}

std::string freeSpinWait(platform::Engine& engine) {
    const auto last = frontend::Timestamp::parse(engine.store().getText(keys::kSpinTime));
    const std::int64_t elapsed = last ? frontend::Timestamp::secondsBetween(*last, engine.device().now()) : 0;
    const std::string left = frontend::SpinWheelManager::countdownText(elapsed);
    return pick("The free spin is back in " + left, "免费转动将在 " + left + " 后恢复");
}

bool anyDayReady(const platform::KeyValueStore& store) {
    for (int day = 1; day <= frontend::DailyRewardManager::kDays; ++day)
        if (store.getInt(*keys::dayKey(day)) == frontend::DailyRewardManager::kReady) return true;
    return false;
}

std::string reasonOf(const PressLine& p, platform::Engine& engine) {
    const platform::KeyValueStore& store = engine.store();
    if (p.handler == "LevelSelectionManager._LevelButton") {
        const auto mission = integer(p.arg);
        if (mission && store.getInt(keys::levelKey(*mission)) != 1) return lockedMission(*mission);
    }
    if (p.handler == "MissionSelectionManager._StartButton") {
        const std::int32_t energy = store.getInt(keys::kEnergy);
        if (energy < frontend::MissionSelectionManager::kEnergyPerMission)
            return tooLittle(keys::kEnergy, energy, frontend::MissionSelectionManager::kEnergyPerMission);
    }
    if (p.handler == "SpinWheelManager._FreeButton" && store.getInt(keys::kFreeSpin) != 1) return freeSpinWait(engine);
    if (p.handler == "DailyRewardManager._ReceiveDailyRewardButton" && !anyDayReady(store))
        return pick("Today's reward is collected", "今日奖励已领取");
    if (p.handler == "WeaponShopManager._BuyButton") {
        const auto weapon = profile::WeaponCatalogue::byName(p.arg);
        if (weapon && weapon->price && !profile::WeaponCatalogue::isOwned(store, weapon->name)) {
            const std::string_view key = profile::WeaponCatalogue::currencyKey(weapon->price->currency);
            const std::int32_t have = store.getInt(key);
            if (have < weapon->price->amount) return tooLittle(key, have, weapon->price->amount);
        }
    }
    return {};
}

}  // namespace

std::string whyPressChangesNothing(const std::vector<std::string>& presses, platform::Engine& engine) {
    for (const std::string& line : presses)
        if (std::string reason = reasonOf(split(line), engine); !reason.empty()) return reason;
    return {};
}

}  // namespace browser
