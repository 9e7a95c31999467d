#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "armoury/WeaponShopManager.h"
#include "frontend/MissionSelectionManager.h"
#include "mission/GameManager.h"
#include "platform/ClassBinding.h"
#include "platform/fps/Inventory.h"
#include "platform/fps/Player.h"
#include "platform/fps/Weapon.h"
#include "tests/frontend/MainMenuTestSupport.h"
#include "tests/mission/GameRun.h"

namespace {

using platform::FieldValue;

constexpr std::int32_t kMost = 2147483647;

template <class T>
T& live(platform::Engine& e) {
    return *e.findObjectsOfType<T>(true).front();
}

std::optional<std::string> english(const platform::Component& c, const char* handler) {
    auto why = platform::whyPressDoesNothing(c, handler, FieldValue{});
    return why ? std::optional(why->english) : std::nullopt;
}

// The presses that refuse because goods would pass the profile's limit say so, with the counts;
// short of the price they open a shop (a change), and with room they buy: no reason either way.
TEST(RefusalReasons, PurchasesWhoseGoodsWouldPassTheLimitSayWhy) {
    testing_support::MainMenuRun r;
    r.initialisedProfile();
    r.open();
    auto& store = r.store();
    auto& briefing = live<frontend::MissionSelectionManager>(r.e);
    auto& shop = live<armoury::WeaponShopManager>(r.e);
    const struct {
        const platform::Component* target;
        const char* handler;
        const char* goods;
        const char* currency;
        std::int32_t held;
        std::optional<std::string> english;
    } cases[] = {
        {&briefing, "_BuyGrenadeButton", "GRENADE", "CASH", kMost,
         "too many grenades to take 1 more (you hold 2147483647, at most 2147483647)"},
        {&briefing, "_BuyGrenadeButton", "GRENADE", "CASH", kMost - 1, std::nullopt},
        {&briefing, "_BuyHealthKitButton", "HEALTHKIT", "GOLD", kMost,
         "too many health kits to take 1 more (you hold 2147483647, at most 2147483647)"},
        {&shop, "_BuyElitePackageButton", "GRENADE", "GOLD", kMost - 1,
         "too many grenades to take " + std::to_string(profile::WeaponCatalogue::package(profile::WeaponPackageKind::Elite).grenades) +
             " more (you hold 2147483646, at most 2147483647)"},
        {&shop, "_BuyElitePackageButton", "GRENADE", "GOLD", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + " holding " + std::to_string(c.held));
        store.setInt("GRENADE", 0);
        store.setInt("HEALTHKIT", 0);
        store.setInt(c.goods, c.held);
        store.setInt("CASH", 100000);
        store.setInt("GOLD", 100000);
        EXPECT_EQ(english(*c.target, c.handler), c.english);
    }
    // Short of the price the press opens the shop: no reason, even with no room.
    store.setInt("HEALTHKIT", kMost);
    store.setInt("GOLD", 0);
    EXPECT_EQ(english(briefing, "_BuyHealthKitButton"), std::nullopt);
    EXPECT_EQ(english(shop, "_BuyLuxuryPackageButton"), std::nullopt);
    store.setInt("GOLD", 100000);
    ASSERT_TRUE(english(shop, "_BuyLuxuryPackageButton"));
    EXPECT_NE(english(shop, "_BuyLuxuryPackageButton")->find("too many health kits"), std::string::npos);
    // The refusal is what the handler does: nothing is charged or given.
    live<armoury::WeaponShopManager>(r.e).onBuyLuxuryPackageButton();
    EXPECT_EQ(store.getInt("GOLD"), 100000);
    EXPECT_EQ(store.getInt("HEALTHKIT"), kMost);
}

TEST(RefusalReasons, TheLevelsHealthKitGrenadeAndFireButtonsSayWhyWithNoneLeftOrADeadPlayer) {
    testing_support::GameRun r;
    r.store().setInt("HEALTHKIT", 0);
    r.store().setInt("GRENADE", 0);
    mission::GameManager& game = r.play(1);
    fps::Player& player = r.player();
    const auto kit = platform::whyPressDoesNothing(game, "_HealthKitButton", FieldValue{});
    ASSERT_TRUE(kit);
    EXPECT_EQ(kit->english, "no health kits left");
    EXPECT_EQ(kit->chinese, "医疗包已用完");
    EXPECT_EQ(english(player, "_GrenadeButton"), "no grenades left (GRENADE 0)");

    // With one of each nothing is refused.
    r.store().setInt("HEALTHKIT", 1);
    r.store().setInt("GRENADE", 1);
    r.store().setInt("PRIMARYWEAPON", 1);
    r.store().setInt("MP5BULLETSLEVEL", 1);
    r.play(1);
    EXPECT_EQ(english(r.manager(), "_HealthKitButton"), std::nullopt);
    EXPECT_EQ(english(r.player(), "_GrenadeButton"), std::nullopt);
    // The fire button: nothing while a weapon has rounds or ammo left (a reload passes by itself),
    // the reason once it has neither.
    EXPECT_EQ(english(r.player(), "_FireButton"), std::nullopt);
    fps::Weapon* w = r.player().inventory->inHand();
    ASSERT_NE(w, nullptr);
    w->ammo = 0;
    w->roundsInMagazine = 0;
    EXPECT_EQ(english(r.player(), "_FireButton"), "no ammunition left in this weapon");
    // Dead, neither button does anything, and both say why.
    fps::hurtPlayer(r.e, 200);
    EXPECT_EQ(english(r.player(), "_GrenadeButton"), "the player is dead");
    EXPECT_EQ(english(r.player(), "_FireButton"), "the player is dead");
}

}  // namespace
