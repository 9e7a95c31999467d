#include "profile/EconomyCatalogue.h"

#include "platform/RunStatics.h"

namespace profile {

namespace {
// What every run starts from: the game's values, or a tool's tuning while it plays with one.
EconomyValues gEveryRun;
platform::RunStatic<EconomyValues> gValues([] { return gEveryRun; });
}  // namespace

const EconomyValues& EconomyCatalogue::values() { return gValues.get(); }

void EconomyCatalogue::replaceForThisRun(const EconomyValues& values) { gValues = values; }

void EconomyCatalogue::useForEveryRun(const EconomyValues& values) {
    gEveryRun = values;
    gValues = values;
}

void EconomyCatalogue::useGameValues() {
    gEveryRun = EconomyValues{};
    gValues = gEveryRun;
}

Goods EconomyCatalogue::dailyReward(int day) {
    if (day < keys::kFirstRewardDay || day > keys::kLastRewardDay) return {keys::kCash, 0};
    return gValues.get().dailyRewards[static_cast<std::size_t>(day - keys::kFirstRewardDay)];
}

}  // namespace profile
