#include "profile/EconomyCatalogue.h"

#include "platform/RunStatics.h"

namespace profile {

namespace {
// What every run starts from: the game's values, or a tool's tuning while it plays with one.
EconomyValues gEveryRun;
EconomyValues gValues;
platform::RunStatic resetValues([] { gValues = gEveryRun; });
}  // namespace

const EconomyValues& EconomyCatalogue::values() { return gValues; }

void EconomyCatalogue::replaceForThisRun(const EconomyValues& values) { gValues = values; }

void EconomyCatalogue::useForEveryRun(const EconomyValues& values) { gEveryRun = gValues = values; }

void EconomyCatalogue::useGameValues() { gEveryRun = gValues = EconomyValues{}; }

Goods EconomyCatalogue::dailyReward(int day) {
    if (day < keys::kFirstRewardDay || day > keys::kLastRewardDay) return {keys::kCash, 0};
    return gValues.dailyRewards[static_cast<std::size_t>(day - keys::kFirstRewardDay)];
}

}  // namespace profile
