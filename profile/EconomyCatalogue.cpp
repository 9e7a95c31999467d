#include "profile/EconomyCatalogue.h"

#include "platform/RunStatics.h"

namespace profile {

namespace {
EconomyValues gValues;
platform::RunStatic resetValues([] { gValues = EconomyValues{}; });
}  // namespace

const EconomyValues& EconomyCatalogue::values() { return gValues; }

void EconomyCatalogue::replaceForThisRun(const EconomyValues& values) { gValues = values; }

Goods EconomyCatalogue::dailyReward(int day) {
    if (day < keys::kFirstRewardDay || day > keys::kLastRewardDay) return {keys::kCash, 0};
    return gValues.dailyRewards[static_cast<std::size_t>(day - keys::kFirstRewardDay)];
}

}  // namespace profile
