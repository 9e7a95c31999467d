/*
 * Judges one stored profile against a set of fixed rules and returns a line of text for each
 * breach. ProfileInvariants::check() copies the entries into a map, lets a Checker look them up
 * and collect the faults, and runs the kind, slot, mission and range rules in turn. Last come the
 * values that may not fall, compared with the highest seen in earlier calls on the same object.
 * That memory is why one object has to follow one profile, in the order the profile was seen.
 */
#include "tools/explore/ProfileInvariants.h"

#include <array>
#include <optional>
#include <string_view>
#include <variant>

#include "frontend/Timestamp.h"
#include "profile/MissionCatalogue.h"
#include "profile/ProfileKeys.h"
#include "profile/WeaponCatalogue.h"

namespace explore {

namespace {

namespace keys = profile::keys;
using profile::WeaponCatalogue;

using Entries = std::map<std::string, platform::StoredValue, std::less<>>;

constexpr std::int32_t kMissions = profile::MissionCatalogue::kMissionCount;
// Each mission adds one, two and three stars at most once each (the level selection's rule).
constexpr std::int32_t kMostStars = 6 * kMissions;

// Both ends are allowed values, so {1, 1} lets a key hold 1 and nothing else.
struct Range {
    std::int32_t lowest, highest;
};

// Holds references to the entries and the fault list, so both must outlive it; check() keeps all
// three on its own stack.
class Checker {
public:
    Checker(const Entries& entries, std::vector<std::string>& faults) : entries_(entries), faults_(faults) {}

    // An absent key and a key of the wrong kind both come back as nullopt. The range rules
    // therefore pass over a text stored where a number belongs, and checkKinds() is what reports
    // it.
    std::optional<std::int32_t> number(std::string_view key) const {
        auto found = entries_.find(key);
        if (found == entries_.end()) return std::nullopt;
        if (const auto* value = std::get_if<std::int32_t>(&found->second)) return *value;
        return std::nullopt;
    }
    std::optional<std::string> text(std::string_view key) const {
        auto found = entries_.find(key);
        if (found == entries_.end()) return std::nullopt;
        if (const auto* value = std::get_if<std::string>(&found->second)) return *value;
        return std::nullopt;
    }
    // An absent key passes, since a new profile lacks many of them. With {1, 3} a stored 4 gives
    // "... is 4, outside 1 to 3".
    void within(std::string_view key, Range range) {
        if (auto value = number(key); value && (*value < range.lowest || *value > range.highest))
            fault(std::string(key) + " is " + std::to_string(*value) + ", outside " + std::to_string(range.lowest) +
                  " to " + std::to_string(range.highest));
    }
    void fault(std::string what) { faults_.push_back(std::move(what)); }

private:
    const Entries& entries_;
    std::vector<std::string>& faults_;
};

// Without a suffix this is the mission's unlock key itself, which lets the loop over forward-only
// keys treat unlocks and star keys alike.
std::string levelKey(std::int32_t level, std::string_view suffix = {}) {
    return suffix.empty() ? keys::levelKey(level) : keys::levelKey(level, suffix);
}

constexpr std::array<std::string_view, 5> kCounts{keys::kCash, keys::kGold, keys::kEnergy, keys::kGrenade,
                                                  keys::kHealthKit};
constexpr std::array<std::string_view, 7> kTexts{keys::kPrimaryEquippedWeapon,         keys::kSecondaryEquippedWeapon,
                                                 keys::kPreviousPrimaryEquippedWeapon, keys::kPreviousSecondaryEquippedWeapon,
                                                 keys::kSelectedWeaponForUpgrade,      keys::kPlayDate,
                                                 keys::kSpinTime};
constexpr std::array<std::string_view, 7> kFlags{keys::kFirstTime,     keys::kMusic,         keys::kSound,
                                                 keys::kFirstTimeReward, keys::kFirstTimeSpin, keys::kFreeSpin,
                                                 keys::kNextButtonPressed};
constexpr std::array<profile::Track, 4> kTracks{profile::Track::Damage, profile::Track::Burst, profile::Track::Bullets,
                                                profile::Track::Range};

// Every key some table of the profile gives, with whether it holds a text.
const std::map<std::string, bool, std::less<>>& knownKeys() {
    // Built once, on the first call, and shared by later ones. A key the game starts to store has
    // to be added here too, or checkKinds() reports it as unknown.
    static const auto known = [] {
        std::map<std::string, bool, std::less<>> all;
        for (auto key : kCounts) all[std::string(key)] = false;
        for (auto key : kTexts) all[std::string(key)] = true;
        for (auto key : kFlags) all[std::string(key)] = false;
        for (auto key : {keys::kPrimaryWeapon, keys::kSecondaryWeapon, keys::kPreviousPrimaryWeapon,
                         keys::kPreviousSecondaryWeapon, keys::kSelectedLevelIndex, keys::kBigStar,
                         keys::kAssaultPromotion, keys::kSniperPromotion, keys::kNextDay})
            all[std::string(key)] = false;
        for (std::int32_t day = keys::kFirstRewardDay; day <= keys::kLastRewardDay; ++day) all[*keys::dayKey(day)] = false;
        for (const auto& weapon : WeaponCatalogue::all()) {
            // A weapon without a price gets no ownership key, but its upgrade tracks are still
            // known.
            if (weapon.price) all[std::string(weapon.name)] = false;
            for (auto track : kTracks) all[WeaponCatalogue::trackKey(weapon.name, track)] = false;
        }
        // Completing the last mission unlocks one past it, which nothing reads.
        for (std::int32_t level = 1; level <= kMissions + 1; ++level) all[levelKey(level)] = false;
        // These stop at the last mission, so a star key for the one past it counts as unknown
        // although its unlock key does not.
        for (std::int32_t level = 1; level <= kMissions; ++level)
            for (auto suffix : {keys::kStarSuffix, keys::kOneStarAwardedSuffix, keys::kTwoStarAwardedSuffix,
                                keys::kThreeStarAwardedSuffix})
                all[levelKey(level, suffix)] = false;
        return all;
    }();
    return known;
}

void checkKinds(const Entries& entries, Checker& check) {
    for (const auto& [key, value] : entries) {
        auto known = knownKeys().find(key);
        // The loop has to go on to the next entry here, as there is no table kind to compare with.
        if (known == knownKeys().end()) {
            check.fault("\"" + key + "\" is a key no table of the profile has");
            continue;
        }
        if (known->second != std::holds_alternative<std::string>(value))
            check.fault(key + " holds " + (known->second ? "an integer" : "a text") + ", its table gives it " +
                        (known->second ? "a text" : "an integer"));
    }
}

// Neither key present is accepted as a slot not yet written. A key of the wrong kind reads as
// absent here, so it can be reported twice: by checkKinds() and as a pair that is not complete.
void checkSlot(Checker& check, std::string_view nameKey, std::string_view numberKey, profile::Slot slot, bool exchanged) {
    const auto name = check.text(nameKey);
    const auto number = check.number(numberKey);
    if (!name && !number) return;
    if (!name || !number) {
        check.fault(std::string(nameKey) + " and " + std::string(numberKey) + " are not both there");
        return;
    }
    const auto weapon = WeaponCatalogue::byNumber(*number);
    if (!weapon || weapon->name != *name) {
        check.fault(std::string(nameKey) + " \"" + *name + "\" and " + std::string(numberKey) + " " +
                    std::to_string(*number) + " do not name one weapon");
        return;
    }
    // An exchange lifts just this rule; the name and the number must still agree on one weapon.
    if (!exchanged && weapon->slot != slot)
        check.fault(std::string(nameKey) + " holds " + *name + ", a weapon of the other slot, with no switch pressed");
}

void checkMissions(Checker& check) {
    for (std::int32_t level = 1; level <= kMissions + 1; ++level) {
        const auto unlocked = check.number(levelKey(level));
        // A locked mission is one whose key is absent, so even a stored 0 is a fault.
        if (unlocked && *unlocked != 1) check.fault(levelKey(level) + " is " + std::to_string(*unlocked) + ", not 1");
        // Mission 1 has none before it. For mission 3 to be unlocked, mission 2 must hold 1 and
        // have at least one star.
        if (level >= 2 && unlocked == 1) {
            const auto before = check.number(levelKey(level - 1));
            const auto stars = check.number(levelKey(level - 1, keys::kStarSuffix));
            // An empty optional differs from 1, so an absent unlock key of the mission before
            // fails here as well.
            if (before != 1 || !stars || *stars < 1)
                check.fault(levelKey(level) + " is unlocked, but mission " + std::to_string(level - 1) +
                            " was not completed (" + levelKey(level - 1) + " " +
                            (before ? std::to_string(*before) : "absent") + ", " + levelKey(level - 1, keys::kStarSuffix) +
                            " " + (stars ? std::to_string(*stars) : "absent") + ")");
        }
        // The place past the last mission can be unlocked but has no stars to check.
        if (level > kMissions) continue;
        check.within(levelKey(level, keys::kStarSuffix), {1, 3});
        for (auto suffix : {keys::kOneStarAwardedSuffix, keys::kTwoStarAwardedSuffix, keys::kThreeStarAwardedSuffix})
            check.within(levelKey(level, suffix), {0, 1});
    }
    check.within(keys::kBigStar, {0, kMostStars});
    check.within(keys::kSelectedLevelIndex, {1, kMissions + 1});
}

}  // namespace

namespace {

// Keeps one ProfileInvariants for its whole life, so the highest values seen carry over from one
// broken() call to the next.
class ScenarioProfileRules : public script::ProfileRules {
public:
    ScenarioProfileRules() { invariants_.slotsMayBeExchanged(); }
    std::vector<std::string> broken(const std::vector<platform::StoredEntry>& profile) override {
        return invariants_.check(profile);
    }

private:
    ProfileInvariants invariants_;
};

}  // namespace

// Each call starts with an empty memory, so a run that follows a profile must keep the object it
// got.
std::unique_ptr<script::ProfileRules> gameProfileRules() { return std::make_unique<ScenarioProfileRules>(); }

std::vector<std::string> ProfileInvariants::check(const std::vector<platform::StoredEntry>& list) {
    Entries entries;
    // emplace() keeps the first of two entries with the same key; a later one is not looked at.
    for (const auto& entry : list) entries.emplace(entry.key, entry.value);
    std::vector<std::string> faults;
    Checker check(entries, faults);

    checkKinds(entries, check);
    // Currencies and consumables have a lower bound only, which is why they do not go through
    // within().
    for (auto key : kCounts)
        if (auto value = check.number(key); value && *value < 0)
            check.fault(std::string(key) + " is " + std::to_string(*value) + ", below 0");
    checkSlot(check, keys::kPrimaryEquippedWeapon, keys::kPrimaryWeapon, profile::Slot::Primary, slotsExchanged_);
    checkSlot(check, keys::kSecondaryEquippedWeapon, keys::kSecondaryWeapon, profile::Slot::Secondary, slotsExchanged_);
    checkMissions(check);
    for (const auto& weapon : WeaponCatalogue::all()) {
        for (auto track : kTracks)
            check.within(WeaponCatalogue::trackKey(weapon.name, track), {0, WeaponCatalogue::trackMaximum(track)});
        // Ownership is either absent or 1; a stored 0 is a fault.
        if (weapon.price) check.within(weapon.name, {1, 1});
    }
    for (auto key : {keys::kAssaultPromotion, keys::kSniperPromotion}) check.within(key, {0, 3});
    for (std::int32_t day = keys::kFirstRewardDay; day <= keys::kLastRewardDay; ++day) check.within(*keys::dayKey(day), {-1, 1});
    check.within(keys::kNextDay, {0, keys::kLastRewardDay});
    for (auto key : kFlags) check.within(key, {0, 1});
    for (auto key : {keys::kPlayDate, keys::kSpinTime})
        if (auto moment = check.text(key); moment && !frontend::Timestamp::parse(*moment))
            check.fault(std::string(key) + " \"" + *moment + "\" does not read back as a moment");

    // What only moves forward: levels, stars, the star total, promotions, ownership, unlocks,
    // the stars already counted, the first run. An absent key counts as 0, as the game reads it.
    std::vector<std::string> forward{std::string(keys::kBigStar), std::string(keys::kAssaultPromotion),
                                     std::string(keys::kSniperPromotion), std::string(keys::kFirstTime)};
    for (const auto& weapon : WeaponCatalogue::all()) {
        for (auto track : kTracks) forward.push_back(WeaponCatalogue::trackKey(weapon.name, track));
        if (weapon.price) forward.emplace_back(weapon.name);
    }
    // The empty suffix stands for the unlock key, so an unlock can't be taken back either.
    for (std::int32_t level = 1; level <= kMissions; ++level)
        for (auto suffix : {std::string_view(), keys::kStarSuffix, keys::kOneStarAwardedSuffix, keys::kTwoStarAwardedSuffix,
                            keys::kThreeStarAwardedSuffix})
            forward.push_back(levelKey(level, suffix));
    for (const auto& key : forward) {
        // A key that disappears reads as 0 and so counts as a fall: 2 and then absent is reported
        // as going back from 2 to 0.
        const std::int32_t now = check.number(key).value_or(0);
        // The first call only records where the profile starts, so it can't report a fall.
        auto [seen, fresh] = highest_.try_emplace(key, now);
        if (!fresh && now < seen->second)
            check.fault(key + " went back from " + std::to_string(seen->second) + " to " + std::to_string(now));
        // The highest value is kept, not the last one. For 3, 1, 2 the second and third calls both
        // report a fault, from 3 to 1 and from 3 to 2.
        if (now > seen->second) seen->second = now;
    }
    return faults;
}

}  // namespace explore
