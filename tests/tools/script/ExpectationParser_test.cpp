/*
 * Runs one table of expectation phrases through the line parser twice, once after "expect" and
 * once as the condition of "wait until", so that both commands are held to the same grammar. Each
 * row pairs the words with the Expectation they must produce, and both tests walk the same rows. A
 * separate test pins the words and signs that toString gives for operators, sounds and weapon
 * values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParseHelpers.h"

namespace script {
namespace {

using testing::parseOk;
using testing::ref;
using testing::value;

// The command word is left out because each test puts its own in front: the row "silent" is parsed
// as "expect silent" and as "wait until silent within 2". A new row is therefore tested in both
// places.
struct GoodForm {
    std::string form;  // the words after "expect"
    // Compared as a whole, so a row must name the right alternative as well as the right fields:
    // "hidden X" is a Shown with false, while "inactive X" is an Active with false.
    Expectation expected;
};

const std::vector<GoodForm>& everyForm() {
    // Built on the first call and shared by both tests. Some rows differ in one detail on purpose.
    // A value without an operator means Equal, so "value A.f = 3" and "value GameManager.kills 3"
    // compare alike. A quoted "<" is the text to compare with, not an operator. For not-sent,
    // leaving out the text gives nullopt, while "" gives an empty text, and the two must stay
    // distinct.
    static const std::vector<GoodForm> forms = {
        {"scene MainMenu", expect::Scene{"MainMenu"}},
        {"shown MainMenuManager.firstTimePanel", expect::Shown{ref("MainMenuManager.firstTimePanel"), true}},
        {"hidden A.levels[2]/LockImage", expect::Shown{ref("A.levels[2]/LockImage"), false}},
        {"active A", expect::Active{ref("A"), true}},
        {"inactive A@Panel", expect::Active{ref("A@Panel"), false}},
        {"enabled WeaponShopManager", expect::Enabled{ref("WeaponShopManager"), true}},
        {"disabled A@obj", expect::Enabled{ref("A@obj"), false}},
        {"text MainMenuManager.cashText \"700\"", expect::Text{ref("MainMenuManager.cashText"), "700"}},
        {"text WeaponUpgradeManager.damageFillBar/Text \"1/5\"",
         expect::Text{ref("WeaponUpgradeManager.damageFillBar/Text"), "1/5"}},
        {"text A.b \"\"", expect::Text{ref("A.b"), ""}},
        {"fill A.bar 0.4", expect::Fill{ref("A.bar"), 0.4}},
        {"fill A.bar 1", expect::Fill{ref("A.bar"), 1.0}},
        {"picture A.icon AK47Icon", expect::Picture{ref("A.icon"), "AK47Icon"}},
        {"muted MusicController", expect::Muted{ref("MusicController"), true}},
        {"unmuted MusicController", expect::Muted{ref("MusicController"), false}},
        {"angle SpinWheelManager.wheel 337.5", expect::Angle{ref("SpinWheelManager.wheel"), 337.5}},
        {"value GameManager.kills 3", expect::FieldValue{ref("GameManager.kills"), CompareOp::Equal, value("3")}},
        {"value A.f = 3", expect::FieldValue{ref("A.f"), CompareOp::Equal, value("3")}},
        {"value A.f != \"x\"", expect::FieldValue{ref("A.f"), CompareOp::NotEqual, value("x", true)}},
        {"value A.f < 1.5", expect::FieldValue{ref("A.f"), CompareOp::Less, value("1.5")}},
        {"value A.f <= 2", expect::FieldValue{ref("A.f"), CompareOp::LessOrEqual, value("2")}},
        {"value A.f > -1", expect::FieldValue{ref("A.f"), CompareOp::Greater, value("-1")}},
        {"value A.f >= 0", expect::FieldValue{ref("A.f"), CompareOp::GreaterOrEqual, value("0")}},
        {"value LanguageManager.mLanguage Chinese",
         expect::FieldValue{ref("LanguageManager.mLanguage"), CompareOp::Equal, value("Chinese")}},
        {"value A@o.list[1] true", expect::FieldValue{ref("A@o.list[1]"), CompareOp::Equal, value("true")}},
        {"value A.f \"<\"", expect::FieldValue{ref("A.f"), CompareOp::Equal, value("<", true)}},
        {"profile CASH 700", expect::ProfileInt{"CASH", 700}},
        {"profile-text PRIMARYEQUIPPEDWEAPON \"AK47\"", expect::ProfileText{"PRIMARYEQUIPPEDWEAPON", "AK47"}},
        {"absent LEVEL-3", expect::ProfileAbsent{"LEVEL-3"}},
        {"sent ADShowNative \"102\"", expect::Sent{"ADShowNative", "102"}},
        {"sent onReady", expect::Sent{"onReady", std::nullopt}},
        {"not-sent", expect::NotSent{std::nullopt, std::nullopt}},
        {"not-sent ADShowAlert", expect::NotSent{"ADShowAlert", std::nullopt}},
        {"not-sent ADShowAlert \"\"", expect::NotSent{"ADShowAlert", ""}},
        {"sound button", expect::SoundHeard{Sound::Button}},
        {"sound bonus", expect::SoundHeard{Sound::Bonus}},
        {"sound powerup", expect::SoundHeard{Sound::PowerUp}},
        {"sound headshot", expect::SoundHeard{Sound::HeadShot}},
        {"silent", expect::Silent{}},
        {"event \"level_start\"", expect::Event{"level_start"}},
        {R"(log "AdAndroidMessage: \"x\"\n")", expect::Log{"AdAndroidMessage: \"x\"\n"}},
        {"timescale 0", expect::TimeScale{0.0}},
        {"timescale 1.0", expect::TimeScale{1.0}},
        {"opened \"market://details?id=x\"", expect::Opened{"market://details?id=x"}},
        {"shared \"S\" \"T # not a comment\" \"Share via\"", expect::Shared{"S", "T # not a comment", "Share via"}},
        {"not-shared", expect::NotShared{}},
        {"fps hp 100", expect::FpsHp{CompareOp::Equal, 100.0}},
        {"fps hp < 90.5", expect::FpsHp{CompareOp::Less, 90.5}},
        {"fps in-hand 6", expect::FpsInHand{6}},
        {"fps carried 2", expect::FpsCarried{2, true}},
        {"fps not-carried 3", expect::FpsCarried{3, false}},
        {"fps weapon AK47 damage 40", expect::FpsWeapon{"AK47", WeaponValue::Damage, CompareOp::Equal, 40.0}},
        {"fps weapon MP5 magazine >= 30", expect::FpsWeapon{"MP5", WeaponValue::Magazine, CompareOp::GreaterOrEqual, 30.0}},
        {"fps weapon MP5 loaded 29", expect::FpsWeapon{"MP5", WeaponValue::Loaded, CompareOp::Equal, 29.0}},
        {"fps weapon MSR reload 5", expect::FpsWeapon{"MSR", WeaponValue::reload, CompareOp::Equal, 5.0}},
        {"fps weapon MSR range > 99.5", expect::FpsWeapon{"MSR", WeaponValue::Range, CompareOp::Greater, 99.5}},
        {"fps weapon Grenade ammo 2", expect::FpsWeapon{"Grenade", WeaponValue::Ammo, CompareOp::Equal, 2.0}},
        {"fps weapon Grenade max-ammo != 0", expect::FpsWeapon{"Grenade", WeaponValue::MaxAmmo, CompareOp::NotEqual, 0.0}},
    };
    return forms;
}

TEST(ExpectationParser, ParsesEveryFormAfterExpect) {
    for (const GoodForm& form : everyForm()) {
        // Adds the row's words to each failure below, since every row fails at the same source
        // lines.
        SCOPED_TRACE(form.form);
        const Action action = parseOk("expect " + form.form);
        // std::get below throws on the wrong alternative, so this check has to stop the test
        // first. It also means that the rows after such a failure are not run.
        ASSERT_TRUE(std::holds_alternative<Expect>(action));
        const Expectation& parsed = std::get<Expect>(action).expectation;
        // Checked apart from the fields so that the output tells a wrong kind from wrong content:
        // a Shown with the wrong flag passes here and fails only on the next line.
        EXPECT_EQ(parsed.index(), form.expected.index());
        EXPECT_TRUE(parsed == form.expected);
    }
}

TEST(ExpectationParser, ParsesEveryFormAfterWaitUntil) {
    for (const GoodForm& form : everyForm()) {
        SCOPED_TRACE(form.form);
        // The condition has to stop before "within", even where another word could follow. In
        // "wait until sent onReady within 2" the optional text must stay nullopt, and in "wait
        // until not-sent within 2" the word "within" must not be taken as a command name.
        const Action action = parseOk("wait until " + form.form + " within 2");
        ASSERT_TRUE(std::holds_alternative<WaitUntil>(action));
        const WaitUntil& wait = std::get<WaitUntil>(action);
        EXPECT_TRUE(wait.condition == form.expected);
        EXPECT_DOUBLE_EQ(wait.withinSeconds, 2.0);
    }
}

// These are the same spellings the scripts use, as in the rows "sound powerup" and "fps weapon
// Grenade max-ammo != 0", so a message repeats what the script's writer typed.
TEST(ExpectationParser, NamesForTheExecutorsMessages) {
    EXPECT_EQ(toString(CompareOp::LessOrEqual), "<=");
    EXPECT_EQ(toString(CompareOp::NotEqual), "!=");
    EXPECT_EQ(toString(Sound::PowerUp), "powerup");
    EXPECT_EQ(toString(WeaponValue::MaxAmmo), "max-ammo");
}

}  // namespace
}  // namespace script
