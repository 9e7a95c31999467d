#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fps/FpsActions.h"
#include "platform/fps/Inventory.h"
#include "platform/fps/Player.h"
#include "platform/fps/Weapon.h"
#include "platform/ui/Camera.h"
#include "tests/mission/GameRun.h"

namespace {

std::vector<std::string> heardSince(const platform::Engine& e, std::size_t from) {
    std::vector<std::string> out;
    const auto& sounds = e.sounds();
    for (std::size_t i = from; i < sounds.size(); ++i)
        if (sounds[i].heard) out.push_back(sounds[i].clip);
    return out;
}

TEST(WeaponSounds, EachShotThatLeavesAndEachReloadIsPlayedOnThePlayersVoiceNoTryThatFails) {
    testing_support::GameRun r;
    r.store().setInt("PRIMARYWEAPON", 1);
    r.store().setInt("MP5BULLETSLEVEL", 1);
    r.play(1);
    platform::Engine& e = r.e;
    fps::Weapon* w = fps::Player::instance->inventory->inHand();
    ASSERT_NE(w, nullptr);
    std::size_t from = e.sounds().size();
    ASSERT_EQ(fps::fireOnce(e), fps::FireOutcome::Fired);
    // Too soon after the shot: no second sound.
    EXPECT_NE(fps::fireOnce(e), fps::FireOutcome::Fired);
    EXPECT_EQ(heardSince(e, from), std::vector<std::string>{"weapon-fire"});

    // The last round leaves, and the reload that follows is heard after it.
    w->roundsInMagazine = 1;
    r.runFor(w->fireInterval + 0.1);
    from = e.sounds().size();
    ASSERT_EQ(fps::fireOnce(e), fps::FireOutcome::Fired);
    EXPECT_EQ(heardSince(e, from), (std::vector<std::string>{"weapon-fire", "weapon-reload"}));

    // A muted voice plays them unheard.
    fps::Player::instance->voice->mute = true;
    r.runFor(w->reloadSeconds + w->fireInterval + 0.1);
    from = e.sounds().size();
    ASSERT_EQ(fps::fireOnce(e), fps::FireOutcome::Fired);
    EXPECT_TRUE(heardSince(e, from).empty());
    EXPECT_EQ(e.sounds().back().clip, "weapon-fire");
}

// A throw is heard as a throw and a blast, never as a gunshot, and leaves where it burst for the
// bindings that draw it.
TEST(WeaponSounds, AGrenadeHasItsOwnThrowAndBlastAndKeepsWhereItBurst) {
    testing_support::GameRun r;
    r.store().setInt("PRIMARYWEAPON", 1);
    r.store().setInt("GRENADE", 2);
    r.play(1);
    platform::Engine& e = r.e;
    fps::aimAt(e, fps::BodyPartKind::Body, 10);
    const platform::Vec3 eye = fps::Player::instance->aimCamera()->gameObject().position;
    const std::size_t from = e.sounds().size();
    fps::throwGrenade(e);
    EXPECT_EQ(heardSince(e, from), (std::vector<std::string>{"grenade-throw", "grenade-blast"}));
    const fps::Weapon& grenade = *fps::Player::instance->inventory->grenade;
    EXPECT_EQ(grenade.shotsFired, 1);
    // It burst on the enemy's body, 10 units ahead of the eye, not at the end of its range.
    EXPECT_NEAR(platform::distance(grenade.lastBurst, eye), 10 - 0.5f, 0.01f);
}

}  // namespace
