#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/autoplay/Armoury.h"

namespace autoplay {

// How a simulated player spends its cash and gold between missions. Asked again after every
// purchase until it answers nothing; each answer is one the player can afford.
//   none         buys nothing and keeps the starting weapons;
//   cheapest     the cheapest upgrade step of a carried weapon, cash steps before gold ones;
//   best-weapon  the strongest weapon of each slot it can afford, and no upgrades;
//   balanced     keeps two health kits and, for a player who watches no videos, 15 gold for
//                energy; then whatever shortens a kill the most for its price, weapons and
//                upgrade steps alike (a gold piece counted as 20 cash);
//   survival     keeps three kits and three grenades, weighs kill speed against tougher enemies
//                (100, 250 and 600 hit points), then buys bigger magazines and a deeper stock
//                of kits and grenades once nothing kills faster.
// Every strategy but none carries the owned weapon of each slot that kills fastest.
class Strategy {
public:
    virtual ~Strategy() = default;
    virtual std::string_view name() const = 0;
    virtual std::optional<Purchase> next(const Armoury& armoury) const = 0;
    // The owned weapon to carry in a slot; the equipped one for a player who never changes it.
    virtual std::int32_t carry(const Armoury& armoury, profile::Slot slot) const;

    // Nothing for a name that is none of the five.
    static std::unique_ptr<Strategy> named(std::string_view name, bool watchesVideos);
    static const std::vector<std::string>& names();
};

}  // namespace autoplay
