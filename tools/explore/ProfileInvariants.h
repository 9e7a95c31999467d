#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/KeyValueStore.h"
#include "tools/script/ProfileRules.h"

namespace explore {

// The rules every profile the game writes keeps, whatever the player does, taken from the
// profile's key tables and the weapon and mission catalogues (profile/):
//   - currencies and consumables are never negative;
//   - each slot's name and number name one weapon of the catalogue, of that slot's kind until
//     the briefing's switch has exchanged the slots;
//   - a mission is unlocked only after the one before it was completed (unlocked, with a star);
//   - stars are 1 to 3 and never go down, the star total 0 to 180 and never down;
//   - upgrade levels are within their tracks (0 to 5, burst 0 to 1) and never go down;
//   - the promotions are 0 to 3 and only move forward; ownership is 1 and never taken back;
//   - the daily reward's days, the wheel's flags and the switches hold their few values, and
//     the stored moments read back;
//   - every key has the kind its table gives.
// Some rules compare with what was seen before, so one checker follows one profile along.
class ProfileInvariants {
public:
    // What is wrong with the profile now, one line a broken rule; nothing when all hold.
    std::vector<std::string> check(const std::vector<platform::StoredEntry>& entries);
    // The briefing's switch was pressed: from now on a slot may hold the other kind of weapon.
    void slotsMayBeExchanged() { slotsExchanged_ = true; }

private:
    bool slotsExchanged_ = false;
    std::map<std::string, std::int32_t> highest_;  // keys that never go down: the most seen
};

// The rules as `expect profile rules` checks them in a scenario run: the briefing's switch is not
// seen there, so a slot may hold either kind of weapon.
std::unique_ptr<script::ProfileRules> gameProfileRules();

}  // namespace explore
