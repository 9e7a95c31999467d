/*
 * Plants faults on purpose and checks that they are caught, first by the random player and then by
 * the profile checker. The session tests hand playSession or run a one-button shop scene whose
 * handler overdraws the gold, throws or aborts, and look for the matching words in the fault or
 * the printed report. One more test plays the game's own scenes to compare the traces of equal and
 * different seeds. The rule tests bring a store to a sound state, check it once, break one thing
 * and check again with the same ProfileInvariants object, which remembers the earlier values.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/common/TemporaryFolder.h"
#include "platform/Engine.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Ui.h"
#include "profile/Profile.h"
#include "scenes/SceneKit.h"
#include "tests/reliability/Monkey.h"
#include "tools/explore/ProfileInvariants.h"

namespace monkey {

using explore::ProfileInvariants;
namespace {

namespace fs = std::filesystem;

// A till that pays out gold without looking at the balance, one that jams, and one that
// takes the whole program down: faults of the kinds a session must catch.
class Till : public platform::Component {
    CAMPAIGN_COMPONENT(Till)
public:
    static void bindMembers(platform::Binder<Till>& b) {
        // Subtracts without a look at the balance: from 25 the presses leave 15, 5 and then -5, so
        // the third press is the first to break the rule that gold is not below 0.
        b.call("_Spend", [](Till& self) { self.engine().store().setInt("GOLD", self.engine().store().getInt("GOLD") - 10); })
            .call("_Jam", [](Till&) { throw std::runtime_error("the till jammed"); })
            .call("_Crash", [](Till&) { std::abort(); });
    }
};

// Both lambdas capture the handler's name by value, since the registration and the scene builder
// run after this call has returned, when the reference could be dangling.
script::SceneRegistration tillWith(const std::string& handler) {
    return [handler](platform::Engine& e) {
        e.registerScene("Shop", [handler](platform::Engine& engine) {
            auto& till = scenes::object(engine, "Till", nullptr).addComponent<Till>();
            // Fills the till only on a profile without the key. The scene can be built more than
            // once in a session, and setting 25 each time would undo what was spent and could keep
            // the balance from ever reaching -5.
            engine.store().setInt("GOLD", engine.store().hasKey("GOLD") ? engine.store().getInt("GOLD") : 25);
            // The handler is bound by name, so the same scene serves all three faults; the press
            // then shows up in messages as "Till." and that name.
            scenes::label(scenes::button(engine, "TillButton", &till.gameObject(), till, handler), "Pay");
        });
    };
}

class MonkeySession : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        folder_ = app::TemporaryFolder::create(error);
        // A fatal failure here makes GoogleTest skip the test body, so no test goes on to
        // dereference an empty folder_.
        ASSERT_TRUE(folder_) << error;
    }
    fs::path profile(const std::string& name) const { return folder_->path() / name; }
    std::unique_ptr<app::TemporaryFolder> folder_;
};

// The expected text holds -5 and not -15, so the check has to follow the very press that crossed
// zero, and the report has to name that press.
TEST_F(MonkeySession, CatchesAPressThatBreaksAProfileRule) {
    const std::string fault = playSession(1, 200, profile("spend.db"), nullptr, nullptr, tillWith("_Spend"));
    EXPECT_NE(fault.find("after \"press Till._Spend\" the profile breaks its rules:\n  GOLD is -5, below 0"),
              std::string::npos)
        << fault;
}

// The handler's exception must neither escape playSession nor pass unnoticed: it comes back as
// part of the returned text, with the exception's own message at the end.
TEST_F(MonkeySession, CatchesAGameFaultAndShowsTheMovesThatLedToIt) {
    const std::string fault = playSession(1, 200, profile("jam.db"), nullptr, nullptr, tillWith("_Jam"));
    EXPECT_NE(fault.find("a game fault at \"press Till._Jam\": press Till._Jam failed: the till jammed"),
              std::string::npos)
        << fault;
    EXPECT_NE(fault.find("the last moves:"), std::string::npos) << fault;
}

// Each play gets a profile file of its own, so that none starts from what another left. The first
// two traces must match although their files differ, which also means that no path or other detail
// of the single run may get into the trace or the summary.
TEST_F(MonkeySession, PlaysTheSameEveryTimeItsSeedIsPlayedAndOtherwiseWithAnotherSeed) {
    auto traced = [&](std::uint64_t seed, const std::string& name) {
        std::ostringstream trace;
        std::string summary;
        // An empty result is expected as well, so these sessions double as a check that the game's
        // own scenes survive 150 random moves.
        EXPECT_EQ(playSession(seed, 150, profile(name), &summary, &trace), "") << "seed " << seed;
        return trace.str() + summary;
    };
    const std::string first = traced(sessionSeed(20260601, 0), "a.db");
    EXPECT_EQ(traced(sessionSeed(20260601, 0), "b.db"), first);
    EXPECT_NE(traced(sessionSeed(20260601, 1), "c.db"), first);
    // A lower bound only: 150 moves at ten characters each come to 1500, which a trace that
    // skipped most moves would hardly reach.
    EXPECT_GT(first.size(), 150 * 10u) << "every move is in the trace";
}

// Goes through run and not playSession, because the abort kills the process it happens in; only a
// child process lets the test outlive it. Both sessions crash, hence the result 2, and the status
// 134 is 128 plus 6, the number of SIGABRT.
TEST_F(MonkeySession, ACrashingSessionFailsTheRunAndNamesItsSeedToReplay) {
    Options options;
    options.seed = 5;
    options.sessions = 2;
    options.moves = 50;
    options.workFolder = folder_->path() / "run";
    options.registerScenes = tillWith("_Crash");
    std::ostringstream out;

    EXPECT_EQ(run(options, out), 2);
    // Builds the seed as the report prints it: "0x" and sixteen hex digits, so 255 would read
    // 0x00000000000000ff. The width holds only for the next output and is therefore set after the
    // prefix, right before the number.
    const std::string seed = [] {
        std::ostringstream hex;
        hex << "0x" << std::hex;
        hex.width(16);
        hex.fill('0');
        // Index 0 here is "session 1" in the report, which counts from one.
        hex << sessionSeed(5, 0);
        return hex.str();
    }();
    EXPECT_NE(out.str().find("monkey: session 1 of 2, seed " + seed + ": FAILED: it ended with status 134"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("monkey: replay it with: campaign_monkey --session-seed " + seed + " --moves 50"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("monkey: 0 of 2 sessions passed"), std::string::npos) << out.str();
}

// The rules, each broken on a profile that keeps all the others.
struct BrokenRule {
    // Ends up in the test's name, so it must be unique in the table and made of letters, digits or
    // underscores.
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*breakIt)(platform::KeyValueStore& store);
    const char* fault;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the struct's raw bytes.
void PrintTo(const BrokenRule& rule, std::ostream* out) { *out << rule.name; }

class ProfileRules : public testing::TestWithParam<BrokenRule> {
protected:
    // A profile past its first run, with the first mission completed with two stars.
    static void playedALittle(platform::KeyValueStore& store) {
        profile::runFirstRunInitialisation(store);
        store.setInt("CASH", 350);
        store.setInt("GOLD", 25);
        store.setInt("LEVEL-1", 1);
        // Two stars leave room to go down: a later 1 is still within 1 to 3, so the only fault it
        // can raise is that the result went back.
        store.setInt("LEVEL-1STAR", 2);
        store.setInt("LEVEL-2", 1);
        store.setText("PLAYDATE", "2026-06-01T10:00:00+00:00");
    }
};

// The first check proves the starting profile sound and also gives the checker the values that the
// "went back" rules compare with. Without it, a star result lowered from 2 to 1 would look like an
// ordinary profile.
TEST_P(ProfileRules, EachIsCaughtAndOnlyItIsReported) {
    platform::MemoryStore store;
    playedALittle(store);
    ProfileInvariants rules;
    ASSERT_EQ(rules.check(store.entries()), std::vector<std::string>{}) << "the sound profile breaks nothing";

    GetParam().breakIt(store);
    const std::vector<std::string> faults = rules.check(store.entries());
    // Exactly one fault, so a rule that fires alongside another's breach fails here too. It is an
    // ASSERT because the next line reads the first element.
    ASSERT_EQ(faults.size(), 1u) << testing::PrintToString(faults);
    EXPECT_EQ(faults[0], GetParam().fault);
}

// Each entry must break one rule and leave the others intact, so a change to the starting profile
// can upset several of them. The last three entries hold values that are valid by themselves and
// are wrong only against the first check.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProfileRules,
    testing::Values(
        BrokenRule{"NegativeCurrency", [](platform::KeyValueStore& s) { s.setInt("ENERGY", -5); }, "ENERGY is -5, below 0"},
        BrokenRule{"ASlotsNameAndNumberApart", [](platform::KeyValueStore& s) { s.setInt("PRIMARYWEAPON", 2); },
                   "PRIMARYEQUIPPEDWEAPON \"MP5\" and PRIMARYWEAPON 2 do not name one weapon"},
        BrokenRule{"AWeaponOfTheOtherSlot",
                   [](platform::KeyValueStore& s) {
                       // Name and number are changed together, so that the pair still names one
                       // weapon and only the rule about the slot's kind is broken.
                       s.setText("SECONDARYEQUIPPEDWEAPON", "AK47");
                       s.setInt("SECONDARYWEAPON", 2);
                   },
                   "SECONDARYEQUIPPEDWEAPON holds AK47, a weapon of the other slot, with no switch pressed"},
        BrokenRule{"AMissionUnlockedBeforeTheOneBeforeItWasDone",
                   [](platform::KeyValueStore& s) { s.setInt("LEVEL-3", 1); },
                   "LEVEL-3 is unlocked, but mission 2 was not completed (LEVEL-2 1, LEVEL-2STAR absent)"},
        BrokenRule{"FourStars", [](platform::KeyValueStore& s) { s.setInt("LEVEL-1STAR", 4); },
                   "LEVEL-1STAR is 4, outside 1 to 3"},
        BrokenRule{"ADamageLevelPastItsTrack", [](platform::KeyValueStore& s) { s.setInt("MSRDAMAGELEVEL", 6); },
                   "MSRDAMAGELEVEL is 6, outside 0 to 5"},
        BrokenRule{"ABurstLevelPastItsTrack", [](platform::KeyValueStore& s) { s.setInt("AK47BURSTLEVEL", 2); },
                   "AK47BURSTLEVEL is 2, outside 0 to 1"},
        BrokenRule{"APromotionPastItsLastState", [](platform::KeyValueStore& s) { s.setInt("SNIPERPROMOTION", 4); },
                   "SNIPERPROMOTION is 4, outside 0 to 3"},
        BrokenRule{"OwnershipOtherThanOne", [](platform::KeyValueStore& s) { s.setInt("M4", 2); }, "M4 is 2, outside 1 to 1"},
        BrokenRule{"ADayOfNoState", [](platform::KeyValueStore& s) { s.setInt("DAY03", 2); }, "DAY03 is 2, outside -1 to 1"},
        BrokenRule{"AMomentThatDoesNotReadBack",
                   [](platform::KeyValueStore& s) { s.setText("PLAYDATE", "10000-01-01T10:00:00+00:00"); },
                   "PLAYDATE \"10000-01-01T10:00:00+00:00\" does not read back as a moment"},
        BrokenRule{"AnIntegerKeyHoldingText", [](platform::KeyValueStore& s) { s.setText("GRENADE", "5"); },
                   "GRENADE holds a text, its table gives it an integer"},
        BrokenRule{"AKeyNoTableHas", [](platform::KeyValueStore& s) { s.setInt("LEVEL-40", 1); },
                   "\"LEVEL-40\" is a key no table of the profile has"},
        BrokenRule{"AStarResultThatWentDown", [](platform::KeyValueStore& s) { s.setInt("LEVEL-1STAR", 1); },
                   "LEVEL-1STAR went back from 2 to 1"},
        BrokenRule{"AnUpgradeTakenBack", [](platform::KeyValueStore& s) { s.setInt("MP5RANGELEVEL", 0); },
                   "MP5RANGELEVEL went back from 1 to 0"},
        BrokenRule{"AnUnlockTakenBack", [](platform::KeyValueStore& s) { s.deleteKey("LEVEL-2"); },
                   "LEVEL-2 went back from 1 to 0"}),
    [](const testing::TestParamInfo<BrokenRule>& info) { return std::string(info.param.name); });

// Each slot's name and number agree, but both slots hold the other kind: two faults before the
// exchange is allowed, none after. Number 7 beside MP5, which goes with 1, is then still reported,
// so the permission lifts the rule on kinds and not the one on matching pairs.
TEST(ProfileRules, AfterTheSwitchASlotMayHoldTheOtherKindButNotAMismatch) {
    platform::MemoryStore store;
    profile::runFirstRunInitialisation(store);
    ProfileInvariants rules;
    store.setText("PRIMARYEQUIPPEDWEAPON", "AS50");
    store.setInt("PRIMARYWEAPON", 6);
    store.setText("SECONDARYEQUIPPEDWEAPON", "MP5");
    store.setInt("SECONDARYWEAPON", 1);
    EXPECT_EQ(rules.check(store.entries()).size(), 2u);

    rules.slotsMayBeExchanged();
    EXPECT_EQ(rules.check(store.entries()), std::vector<std::string>{});
    store.setInt("SECONDARYWEAPON", 7);
    EXPECT_EQ(rules.check(store.entries()),
              std::vector<std::string>{"SECONDARYEQUIPPEDWEAPON \"MP5\" and SECONDARYWEAPON 7 do not name one weapon"});
}

}  // namespace
}  // namespace monkey
