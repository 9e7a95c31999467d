/*
 * Pins the exact spelling of the keys that profile values are stored under, both composed and
 * fixed.
 */
#include "profile/ProfileKeys.h"

#include <gtest/gtest.h>

namespace profile::keys {
namespace {

TEST(ProfileKeys, ComposedKeysArePlainConcatenations) {
    EXPECT_EQ(weaponKey("MP5", kDamageLevelSuffix), "MP5DAMAGELEVEL");
    EXPECT_EQ(weaponKey("DragonOv", kBulletsLevelSuffix), "DragonOvBULLETSLEVEL");
    EXPECT_EQ(levelKey(7), "LEVEL-7");
    EXPECT_EQ(levelKey(10), "LEVEL-10");
    // One past the last mission of the campaign: levelKey does not check its number, unlike
    // dayKey.
    EXPECT_EQ(levelKey(31), "LEVEL-31");
    EXPECT_EQ(levelKey(7, kStarSuffix), "LEVEL-7STAR");
    EXPECT_EQ(levelKey(30, kThreeStarAwardedSuffix), "LEVEL-30THREESTARAWARDED");
    EXPECT_EQ(levelKey(1, kOneStarAwardedSuffix), "LEVEL-1ONESTARAWARDED");
}

TEST(ProfileKeys, RewardDaysAreOneToSixWithALeadingZero) {
    EXPECT_EQ(dayKey(1), "DAY01");
    EXPECT_EQ(dayKey(6), "DAY06");
    // Days outside 1 to 6 give no key.
    EXPECT_FALSE(dayKey(0));
    EXPECT_FALSE(dayKey(7));
    EXPECT_FALSE(dayKey(-1));
}

TEST(ProfileKeys, SpellingsThatLookWrongAreTheStoredOnes) {
    // Correcting the spelling would make values already saved under this key unreachable.
    EXPECT_EQ(kAssaultPromotion, "ASSUALTPROMOTION");
    EXPECT_EQ(kGameType, "Game Type");
}

}  // namespace
}  // namespace profile::keys
