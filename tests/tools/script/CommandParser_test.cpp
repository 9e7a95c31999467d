/*
 * Checks what the script command parser builds from valid lines. Tables pair a line with the
 * action it must give, and expectAll parses the line through parseOk and compares the two,
 * defaults for omitted words included. The later tests look below that level: at how a single
 * value word is classed, at what a command keeps of its source line, and at lines that hold no
 * command. The helpers ref and value build the expected references and values, so those rows
 * compare the command parser's result with theirs.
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

struct GoodLine {
    std::string line;
    Action expected;
};

// The index is compared first, so a failure shows whether the line gave the wrong kind of action
// or the right kind with wrong contents. The second check covers the fields.
void expectAll(const std::vector<GoodLine>& cases) {
    for (const GoodLine& c : cases) {
        SCOPED_TRACE(c.line);
        const Action action = parseOk(c.line);
        EXPECT_EQ(action.index(), c.expected.index());
        EXPECT_TRUE(action == c.expected);
    }
}

// Quoting can change the meaning: the bare word empty after "host channel" is a fixed answer,
// while "empty" in quotes is JSON text that happens to read so. For "profile set-text" both forms
// give the same text.
TEST(CommandParser, SetUpCommands) {
    // The smallest INT is written as a subtraction, since 2147483648 by itself does not fit a
    // 32-bit int. Time zones become signed minutes, the sign covering hours and minutes alike:
    // -05:30 is -(5 * 60 + 30) = -330. The dates include February 29 of 2000, a leap year because
    // it divides by 400.
    expectAll({
        {"profile set CASH 2200", ProfileSet{"CASH", 2200}},
        {"profile set CASH -5", ProfileSet{"CASH", -5}},
        {"profile set CASH 2147483647", ProfileSet{"CASH", 2147483647}},
        {"profile set CASH -2147483648", ProfileSet{"CASH", -2147483647 - 1}},
        {"profile set \"ODD KEY\" 1", ProfileSet{"ODD KEY", 1}},
        {"profile set-text PRIMARYEQUIPPEDWEAPON \"AK47\"", ProfileSetText{"PRIMARYEQUIPPEDWEAPON", "AK47"}},
        {"profile set-text K \"\"", ProfileSetText{"K", ""}},
        {"profile set-text K bare", ProfileSetText{"K", "bare"}},
        {"profile delete LEVEL-2", ProfileDelete{"LEVEL-2"}},
        {"device language ChineseSimplified", DeviceLanguage{"ChineseSimplified"}},
        {"device network none", DeviceNetwork{Network::None}},
        {"device network wifi", DeviceNetwork{Network::Wifi}},
        {"device network mobile", DeviceNetwork{Network::Mobile}},
        {"device clock 2024-02-29 23:59:58", DeviceClockSet{{2024, 2, 29, 23, 59, 58}}},
        {"device clock \"2000-01-01 00:00:00\"", DeviceClockSet{{2000, 1, 1, 0, 0, 0}}},
        {"device clock 2000-02-29 12:00:00", DeviceClockSet{{2000, 2, 29, 12, 0, 0}}},
        {"device clock +43200", DeviceClockShift{43200}},
        {"device clock -60", DeviceClockShift{-60}},
        {"device clock +0", DeviceClockShift{0}},
        {"device clock +1000000000000", DeviceClockShift{1000000000000}},
        {"device timezone +08:00", DeviceTimeZone{480}},
        {"device timezone -05:30", DeviceTimeZone{-330}},
        {"device timezone +18:00", DeviceTimeZone{1080}},
        {"device screen 1920 1080", DeviceScreen{1920, 1080}},
        {"device version 1.0.3", DeviceVersion{"1.0.3"}},
        {"device version \"1.0 beta\"", DeviceVersion{"1.0 beta"}},
        {"random next 3", RandomNext{{3}}},
        {"random next 0 -1 7", RandomNext{{0, -1, 7}}},
        {"host video watched", HostVideo{VideoAnswer::Watched}},
        {"host video failed", HostVideo{VideoAnswer::Failed}},
        {"host video silent", HostVideo{VideoAnswer::Silent}},
        {R"(host channel "{\"menu\":1}")", HostChannel{ChannelAnswer::Json, "{\"menu\":1}"}},
        {"host channel \"empty\"", HostChannel{ChannelAnswer::Json, "empty"}},
        {"host channel empty", HostChannel{ChannelAnswer::Empty, ""}},
        {"host channel silent", HostChannel{ChannelAnswer::Silent, ""}},
        {"host missing showInterstitial", HostMissing{"showInterstitial"}},
        {"host send callMsg \"ok\"", HostSend{HostCallback::CallMsg, "ok"}},
        {"host send callFail \"\"", HostSend{HostCallback::CallFail, ""}},
        {"host send callChannel \"{}\"", HostSend{HostCallback::CallChannel, "{}"}},
        {"set GameManager.timeLeft 30", SetField{ref("GameManager.timeLeft"), value("30")}},
        {"set LanguageManager.mLanguage Chinese", SetField{ref("LanguageManager.mLanguage"), value("Chinese")}},
        {"set A.levels \"1 2 3\"", SetField{ref("A.levels"), value("1 2 3", true)}},
        {"set \"A@My Panel/Price Text\" \"x\"", SetField{ref("A@My Panel/Price Text"), value("x", true)}},
        {"show MainMenuManager.weaponShopPanel", ShowObject{ref("MainMenuManager.weaponShopPanel"), true}},
        {"hide LevelSelectionManager.levels[4]/LockImage", ShowObject{ref("LevelSelectionManager.levels[4]/LockImage"), false}},
        {"enable WeaponShopManager", EnableComponent{ref("WeaponShopManager"), true}},
        {"disable BriefingManager@Panel", EnableComponent{ref("BriefingManager@Panel"), false}},
    });
}

// In "wait until", only a bare "within" before a number starts the time limit. The quoted one is
// the text to wait for, so that row keeps the default limit. A press without an argument holds
// nullopt, not an empty value, whereas a call holds a list that may be empty.
TEST(CommandParser, RunningCommands) {
    expectAll({
        {"start", Start{}},
        {"load MainMenu", Load{"MainMenu"}},
        {"frame-step 0.02", FrameStep{0.02}},
        {"frame-step 1", FrameStep{1.0}},
        {"wait 3.5", Wait{3.5}},
        {"wait 0", Wait{0.0}},
        {"frames 1", Frames{1}},
        {"frames 0", Frames{0}},
        {"wait until scene Game within 5", WaitUntil{expect::Scene{"Game"}, 5.0}},
        {"wait until scene Game", WaitUntil{expect::Scene{"Game"}, kDefaultWaitUntilSeconds}},
        {"wait until text A.b \"within\"", WaitUntil{expect::Text{ref("A.b"), "within"}, kDefaultWaitUntilSeconds}},
        {"wait until fps hp < 50 within 0.5", WaitUntil{expect::FpsHp{CompareOp::Less, 50.0}, 0.5}},
        {"call MainMenuManager._MusicButton musicOFFButton",
         Call{ref("MainMenuManager._MusicButton"), {value("musicOFFButton")}}},
        {"call A.op 1 \"two\" 3.5 true", Call{ref("A.op"), {value("1"), value("two", true), value("3.5"), value("true")}}},
        {"call A@obj.op", Call{ref("A@obj.op"), {}}},
        {"press MainMenuManager._PlayButton", Press{ref("MainMenuManager._PlayButton"), std::nullopt}},
        {"press WeaponShopManager._BuyButton AK47", Press{ref("WeaponShopManager._BuyButton"), value("AK47")}},
        {"press LevelSelectionManager._LevelButton 1", Press{ref("LevelSelectionManager._LevelButton"), value("1")}},
    });
}

// Without "at" the distance is 5.0, and "fps aim nothing" carries that default too although it
// accepts no distance. "fps look" with one angle leaves the second at 0.
TEST(CommandParser, ShooterActions) {
    expectAll({
        {"fps kill", FpsKill{false, 5.0, false}},
        {"fps kill head", FpsKill{true, 5.0, false}},
        {"fps kill at 12.5", FpsKill{false, 12.5, false}},
        {"fps kill head at 3 explosion", FpsKill{true, 3.0, true}},
        {"fps kill explosion", FpsKill{false, 5.0, true}},
        {"fps shoot head 40", FpsShoot{BodyPart::Head, 40.0, 5.0, false}},
        {"fps shoot body 12.5 at 30 explosion", FpsShoot{BodyPart::Body, 12.5, 30.0, true}},
        {"fps hurt 11", FpsHurt{11.0}},
        {"fps zoom on", FpsZoom{true}},
        {"fps zoom off", FpsZoom{false}},
        {"fps select 7", FpsSelect{7}},
        {"fps aim head", FpsAim{AimTarget::Head, 5.0}},
        {"fps aim body at 20", FpsAim{AimTarget::Body, 20.0}},
        {"fps aim nothing", FpsAim{AimTarget::Nothing, 5.0}},
        {"fps look 90", FpsLook{90.0, 0.0}},
        {"fps look -12.5 -30", FpsLook{-12.5, -30.0}},
        {"fps walk forward 20", FpsWalk{WalkWay::Forward, 20.0}},
        {"fps walk left 2.5", FpsWalk{WalkWay::Left, 2.5}},
        {"fps fire", FpsFire{}},
        {"fps grenade", FpsGrenade{}},
        {"fps attacks on", FpsAttacks{true}},
        {"fps attacks off", FpsAttacks{false}},
    });
}

// Options of "tree" may stand before the reference as well as after it, and a depth of 0 is a
// valid depth. "get" with no reading word means the plain value.
TEST(CommandParser, InspectingAndPromptCommands) {
    expectAll({
        {"profile show", ProfileShow{}},
        {"profile show CASH \"GOLD\" LEVEL-1STAR", ProfileShow{{"CASH", "GOLD", "LEVEL-1STAR"}}},
        {"screen", ShowScreen{}},
        {"tree", Tree{}},
        {"tree MainMenuManager.levelSelectionPanel --depth 2", Tree{ref("MainMenuManager.levelSelectionPanel"), 2, false}},
        {"tree --depth 0 --fields A@b", Tree{ref("A@b"), 0, true}},
        {"find \"Cash Shop\"", Find{"Cash Shop"}},
        {"get A.b[2]", Get{Reading::Value, ref("A.b[2]")}},
        {"get fill A.bar", Get{Reading::Fill, ref("A.bar")}},
        {"help", Help{}},
        {"help fps", Help{"fps"}},
    });
}

// A bare word is classed by its look; a quoted one stays text whatever it holds, so "5" and "true"
// in quotes set neither number nor boolean. Such a text also offers a list when its words are
// whole numbers: "1 2  3" gives 1, 2, 3 despite the double space, and the empty text gives an
// empty list, while "1 x" and "1.5 2" give none.
TEST(CommandParser, ValuesKeepTheirWordAndKind) {
    struct Case {
        std::string word;
        bool quoted;
        inspect::Value::Kind kind;
        std::int64_t integer;
        double number;
        std::optional<std::vector<std::int64_t>> list;
    };
    // Fields that do not fit the kind must stay zero, hence integer 0 for 0.25. An integer fills
    // number as well; the largest 64-bit one is rounded to 2^63 there, as a double cannot hold it
    // exactly. A lone "-" has no digits and is a word.
    const std::vector<Case> cases = {
        {"42", false, inspect::Value::Kind::Integer, 42, 42.0, std::nullopt},
        {"-7", false, inspect::Value::Kind::Integer, -7, -7.0, std::nullopt},
        {"+3", false, inspect::Value::Kind::Integer, 3, 3.0, std::nullopt},
        {"9223372036854775807", false, inspect::Value::Kind::Integer, 9223372036854775807, 9223372036854775807.0, std::nullopt},
        {"0.25", false, inspect::Value::Kind::Float, 0, 0.25, std::nullopt},
        {"-1.5", false, inspect::Value::Kind::Float, 0, -1.5, std::nullopt},
        {"Chinese", false, inspect::Value::Kind::Word, 0, 0.0, std::nullopt},
        {"-", false, inspect::Value::Kind::Word, 0, 0.0, std::nullopt},
        {"5", true, inspect::Value::Kind::Text, 0, 0.0, std::vector<std::int64_t>{5}},
        {"1 2  3", true, inspect::Value::Kind::Text, 0, 0.0, std::vector<std::int64_t>{1, 2, 3}},
        {"", true, inspect::Value::Kind::Text, 0, 0.0, std::vector<std::int64_t>{}},
        {"1 x", true, inspect::Value::Kind::Text, 0, 0.0, std::nullopt},
        {"1.5 2", true, inspect::Value::Kind::Text, 0, 0.0, std::nullopt},
        {"true", true, inspect::Value::Kind::Text, 0, 0.0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const inspect::Value v = value(c.word, c.quoted);
        EXPECT_EQ(v.kind, c.kind);
        EXPECT_EQ(v.raw, c.word);
        EXPECT_EQ(v.quoted, c.quoted);
        EXPECT_EQ(v.integer, c.integer);
        EXPECT_DOUBLE_EQ(v.number, c.number);
        EXPECT_EQ(v.integerList, c.list);
    }
    // Booleans stand apart because the table has no column for them.
    EXPECT_TRUE(value("true").boolean);
    EXPECT_EQ(value("false").kind, inspect::Value::Kind::Boolean);
    EXPECT_FALSE(value("false").boolean);
}

TEST(CommandParser, KeepsLineNumberAndSource) {
    inspect::ParseResult<std::optional<Command>> parsed = parseLine("  \tpress A._B   # why\r", 42);
    ASSERT_TRUE(parsed.ok());
    ASSERT_TRUE(parsed.value().has_value());
    EXPECT_EQ(parsed.value()->line, 42U);
    // Blanks in front and the carriage return at the end are dropped, but the comment stays in the
    // source although it is no part of the action.
    EXPECT_EQ(parsed.value()->source, "press A._B   # why");
}

TEST(CommandParser, BlankAndCommentLinesGiveNoCommand) {
    // These lines succeed with an empty optional, so a caller must check for a command after ok().
    // The quote left open in the fifth line is no error, as it lies in a comment, and the lone
    // "\r" is what an empty line with Windows line ends leaves.
    for (std::string_view line : {"", "   ", "\t", "# comment", "   # \"unclosed", "\r"}) {
        SCOPED_TRACE(line);
        inspect::ParseResult<std::optional<Command>> parsed = parseLine(line, 3);
        ASSERT_TRUE(parsed.ok());
        EXPECT_FALSE(parsed.value().has_value());
    }
}

}  // namespace
}  // namespace script
