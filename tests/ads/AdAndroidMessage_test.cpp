/*
 * Tests the object that receives the host's answers to advertising commands, mostly by sending a
 * command through AdvertisingSystem and then calling the receiver's callMsg, callFail or
 * callChannel as the host would. A video callback waits in Action and a channel callback in
 * ActionCh until an answer uses it up. The tests check which answers count, that a waiting
 * callback runs no more than once, and which channel fields are kept when the text is incomplete
 * or malformed. Each test has its own AdRun, and nearly all load the scene first because that
 * creates the receiver.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ads/AD.h"
#include "ads/AdAndroidMessage.h"
#include "ads/AdvertisingSystem.h"
#include "tests/ads/AdTestRun.h"

using ads::AD;
using ads::AdAndroidMessage;
using ads::AdvertisingSystem;
using ads::Channel;
using ads::ChannelObj;

namespace {

// The first receiver makes itself the shared instance and tells the host it is ready. Loading the
// scene again brings a second one, which must give way without a second announcement; otherwise
// the host would be told twice and its answers, sent by object name, would have two possible
// targets.
TEST(AdAndroidMessageCreation, FirstReceiverAnnouncesItselfOnceAndSurvivesLoads) {
    ads_test::AdRun run;
    run.loadScene();
    ASSERT_NE(AdAndroidMessage::instance, nullptr);
    AdAndroidMessage* first = AdAndroidMessage::instance;
    EXPECT_EQ(run.logged("赋值自身instance"), 1);
    EXPECT_EQ(run.sent("onReady", ""), 1);
    EXPECT_EQ(run.logged("============== Cell: onReadyparame:  ============"), 1);
    EXPECT_EQ(first->initChannel, Channel::Null);
    EXPECT_EQ(first->mail, "");
    EXPECT_FALSE(first->moreGames || first->ysclBtn || first->showMail);

    // The same scene again: its copy removes itself and sends nothing.
    run.engine.loadSceneNow("AdTest");
    // Lets a frame pass before the receivers are counted, so the count is of what remains after
    // the reload.
    run.frames(1);
    EXPECT_EQ(AdAndroidMessage::instance, first);
    EXPECT_EQ(run.logged("销毁自身"), 1);
    EXPECT_EQ(run.sent("onReady"), 1);
    EXPECT_EQ(run.engine.findObjectsOfType<AdAndroidMessage>(true).size(), 1u);
    EXPECT_EQ(run.engine.find("AdAndroidMessage"), &first->gameObject());
}

// The channel values live in the receiver, so they last over a scene load only because the first
// receiver stays and the new copy goes.
TEST(AdAndroidMessageCreation, SecondReceiverKeepsTheFirstOnesChannelInformation) {
    ads_test::AdRun run;
    run.loadScene();
    run.receiver().callChannel(R"({"channelName":"oppo","mail":"a@b.c","moreGames":true,"ysclBtn":true,"showMail":true})");
    run.engine.loadSceneNow("AdTest");
    EXPECT_EQ(run.receiver().initChannel, Channel::oppo);
    EXPECT_EQ(run.receiver().mail, "a@b.c");
}

// Records every answer of the video callbacks it hands out.
struct VideoAnswers {
    std::vector<std::pair<int, bool>> calls;  // request number, rewarded
    // The number marks which request an answer belongs to. The callback keeps a pointer to this
    // object, so the object must outlive any answer that can still arrive.
    ads::VideoCallback request(int n) {
        return [this, n](bool rewarded) { calls.emplace_back(n, rewarded); };
    }
};

struct HostText {
    const char* handler;
    std::string text;
};

// Picks the receiver's method from its name, so a table row can list a sequence of different
// answers. Any name other than the first two goes to callChannel.
void deliver(AdAndroidMessage& r, const HostText& m) {
    std::string h = m.handler;
    if (h == "callMsg") r.callMsg(m.text);
    else if (h == "callFail") r.callFail(m.text);
    else r.callChannel(m.text);
}

// One row: the answers in the order they arrive, the callback runs they should cause, and whether
// the callback should still be waiting afterwards.
struct VideoCase {
    const char* name;
    std::vector<HostText> answers;
    std::vector<std::pair<int, bool>> expectedCalls;
    bool stillPending;
};

class VideoAnswerTable : public ::testing::TestWithParam<VideoCase> {};

// Makes one video request, plays the row's answers and compares the recorded runs. For
// EmptySuccessThenFailureAnswersFalse, callMsg with an empty text leaves the callback waiting,
// callFail then runs it with false, and the record is one entry, request 1 with false.
TEST_P(VideoAnswerTable, PendingVideoIsAnsweredAtMostOnce) {
    const VideoCase& c = GetParam();
    ads_test::AdRun run;
    run.loadScene();
    VideoAnswers answers;
    AdvertisingSystem::control(AD::Video, "Cash", answers.request(1));
    for (const HostText& m : c.answers) deliver(run.receiver(), m);
    EXPECT_EQ(answers.calls, c.expectedCalls);
    // A set Action means the callback is still waiting; an empty one means it has been used up.
    EXPECT_EQ(static_cast<bool>(run.receiver().Action), c.stillPending);
}

// An empty text is treated differently by the two video answers: it does not count as a success,
// but it does count as a failure. Once either has run the callback, a later answer of any kind
// finds nothing to run, and a channel answer does not touch it.
INSTANTIATE_TEST_SUITE_P(
    AdAndroidMessage, VideoAnswerTable,
    ::testing::Values(
        VideoCase{"SuccessRewards", {{"callMsg", "reward"}}, {{1, true}}, false},
        VideoCase{"EmptySuccessIsIgnored", {{"callMsg", ""}}, {}, true},
        VideoCase{"EmptySuccessThenFailureAnswersFalse", {{"callMsg", ""}, {"callFail", "closed"}}, {{1, false}}, false},
        VideoCase{"EmptyFailureCounts", {{"callFail", ""}}, {{1, false}}, false},
        VideoCase{"SecondSuccessFindsNothing", {{"callMsg", "a"}, {"callMsg", "b"}}, {{1, true}}, false},
        VideoCase{"FailureThenLateSuccess", {{"callFail", "x"}, {"callMsg", "y"}}, {{1, false}}, false},
        VideoCase{"ChannelAnswerLeavesVideoAlone", {{"callChannel", ""}}, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// There is one place for a waiting video callback, so the second request pushes out the first,
// which is told neither true nor false. The answer done runs request 2, and the failure after it
// finds nothing.
TEST(AdAndroidMessageVideo, OnlyTheLatestOfTwoRequestsIsEverAnswered) {
    ads_test::AdRun run;
    run.loadScene();
    VideoAnswers answers;
    AdvertisingSystem::control(AD::Video, "Cash", answers.request(1));
    AdvertisingSystem::control(AD::Video, "Gold", answers.request(2));
    run.receiver().callMsg("done");
    run.receiver().callFail("again");
    EXPECT_EQ(answers.calls, (std::vector<std::pair<int, bool>>{{2, true}}));
}

// A callback may ask for the next video while it is still running. This works only if the receiver
// empties Action before it calls the callback: clearing it afterwards would throw away request 2,
// and not clearing it would run request 1 again.
TEST(AdAndroidMessageVideo, CallbackThatRequestsAnotherVideoKeepsTheNewOneAndRunsOnce) {
    ads_test::AdRun run;
    run.loadScene();
    VideoAnswers answers;
    auto second = answers.request(2);
    AdvertisingSystem::control(AD::Video, "Cash", ads::VideoCallback([&](bool rewarded) {
        answers.calls.emplace_back(1, rewarded);
        AdvertisingSystem::control(AD::Video, "Gold", second);
    }));
    run.receiver().callMsg("first");
    // Request 2 must be waiting here, since the answer below is meant for it and the third answer
    // must find nothing.
    ASSERT_TRUE(run.receiver().Action);
    run.receiver().callMsg("second");
    run.receiver().callMsg("third");
    EXPECT_EQ(answers.calls, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}}));
    EXPECT_EQ(run.sent("ADShowVideo", "Gold"), 1);
}

// Commands that are not video requests must not disturb a waiting video callback, even when they
// bring a callback of the same type.
TEST(AdAndroidMessageVideo, OtherCommandsLeaveThePendingVideoAlone) {
    ads_test::AdRun run;
    run.loadScene();
    VideoAnswers answers;
    AdvertisingSystem::control(AD::Video, "Energy", answers.request(1));
    // If this callback took the waiting one's place, the record would show request 9 instead of
    // request 1.
    AdvertisingSystem::control(AD::Native, "101", ads::VideoCallback(answers.request(9)));
    AdvertisingSystem::control(AD::Alert, "Not enough gold");
    run.receiver().callMsg("ok");
    EXPECT_EQ(answers.calls, (std::vector<std::pair<int, bool>>{{1, true}}));
}

// Goes the whole way through the simulated host instead of calling the receiver directly. The
// answer is posted to an object name and a method name and arrives with the next frame, so the
// caller of control is never called back from within its own call.
TEST(AdAndroidMessageVideo, HostAnswersReachTheReceiverByObjectNameOnTheNextFrame) {
    ads_test::AdRun run;
    run.loadScene();
    VideoAnswers answers;
    run.platform->host.answerVideos(platform::SimulatedHost::VideoAnswer::Watched);
    AdvertisingSystem::control(AD::Video, "Cash", answers.request(1));
    EXPECT_TRUE(answers.calls.empty());
    run.frames(1);
    EXPECT_EQ(answers.calls, (std::vector<std::pair<int, bool>>{{1, true}}));

    // A failure that comes after the video was answered still reaches the receiver and is logged,
    // but adds no second success line.
    run.engine.postMessage("AdAndroidMessage", "callFail", "late");
    run.frames(1);
    EXPECT_EQ(run.logged("err：late"), 1);
    EXPECT_EQ(run.logged("接收成功"), 1);
}

// The extra true puts Test in front of the host method's name. The request must still count as a
// video, so its callback is stored and a failure answers it with false.
TEST(AdAndroidMessageVideo, TestPrefixedVideoIsAVideoRequest) {
    ads_test::AdRun run;
    run.loadScene();
    VideoAnswers answers;
    AdvertisingSystem::control(AD::Video, "Cash", true, answers.request(1));
    EXPECT_EQ(run.sent("TestADShowVideo", "Cash"), 1);
    EXPECT_EQ(run.logged("============== Cell: TestADShowVideoparame: Cash ============"), 1);
    run.receiver().callFail("x");
    EXPECT_EQ(answers.calls, (std::vector<std::pair<int, bool>>{{1, false}}));
}

// A host call that fails must not reach the game as an error. The command is recorded as failed,
// and the callback is kept, so an answer that comes later is still passed on.
TEST(AdAndroidMessageVideo, FailingHostCallIsDroppedAndTheCallbackStaysPending) {
    ads_test::AdRun run;
    run.loadScene();
    run.platform->host.removeMethod("ADShowVideo");
    VideoAnswers answers;
    AdvertisingSystem::control(AD::Video, "Cash", answers.request(1));
    ASSERT_EQ(run.commands().back().method, "ADShowVideo");
    EXPECT_TRUE(run.commands().back().failed);
    EXPECT_TRUE(run.receiver().Action);
    run.receiver().callMsg("ok");
    EXPECT_EQ(answers.calls, (std::vector<std::pair<int, bool>>{{1, true}}));
}

// No scene is loaded, so no receiver exists to store a callback. The commands must still reach the
// host, and neither callback may run; both set the same flag, so one check covers them.
TEST(AdAndroidMessageVideo, CommandsWithoutAReceiverStillGoOut) {
    ads_test::AdRun run;
    bool called = false;
    AdvertisingSystem::control(AD::Video, "Cash", ads::VideoCallback([&](bool) { called = true; }));
    AdvertisingSystem::control(AD::ChannelInfo, ads::ChannelCallback([&](const ChannelObj&) { called = true; }));
    EXPECT_EQ(run.sent("ADShowVideo", "Cash"), 1);
    EXPECT_EQ(run.sent("onChannelInfo", ""), 1);
    EXPECT_FALSE(called);
}

// ---- channel information

struct ChannelAnswers {
    // Holds copies, so the checks see the values as they were when the callback ran, whatever the
    // receiver takes in later.
    std::vector<ChannelObj> calls;
    ads::ChannelCallback request() {
        return [this](const ChannelObj& o) { calls.push_back(o); };
    }
};

// The five values of a channel answer. The defaults equal those of a fresh receiver, so an empty
// pair of braces in the table means that nothing was taken from the text.
struct ChannelFields {
    Channel channel = Channel::Null;
    std::string mail;
    bool moreGames = false, ysclBtn = false, showMail = false;
};

ChannelFields fieldsOf(const AdAndroidMessage& r) { return {r.initChannel, r.mail, r.moreGames, r.ysclBtn, r.showMail}; }

// Compares field by field, so a failure names the field that differs.
void expectFields(const ChannelFields& got, const ChannelFields& want) {
    EXPECT_EQ(got.channel, want.channel);
    EXPECT_EQ(got.mail, want.mail);
    EXPECT_EQ(got.moreGames, want.moreGames);
    EXPECT_EQ(got.ysclBtn, want.ysclBtn);
    EXPECT_EQ(got.showMail, want.showMail);
}

// One row: the host's text, the fields the receiver should then hold, and whether the waiting
// callback should have run.
struct ChannelCase {
    const char* name;
    std::string info;
    ChannelFields expected;
    bool callbackCalled;
};

class ChannelInfoTable : public ::testing::TestWithParam<ChannelCase> {};

// The receiver looks up channelName, mail, moreGames, ysclBtn and showMail in that order, whatever
// their order in the text, and stores each before it reads the next. FlagAsNumberStops shows the
// effect: oppo, m and moreGames are stored, ysclBtn is 1 and not a boolean, so reading stops
// there. showMail stays false although the text says true, and the callback does not run.
TEST_P(ChannelInfoTable, FieldsTakenInOrderUntilTheFirstBadKey) {
    const ChannelCase& c = GetParam();
    ads_test::AdRun run;
    run.loadScene();
    ChannelAnswers answers;
    AdvertisingSystem::control(AD::ChannelInfo, answers.request());
    run.receiver().callChannel(c.info);
    expectFields(fieldsOf(run.receiver()), c.expected);
    ASSERT_EQ(answers.calls.size(), c.callbackCalled ? 1u : 0u);
    // The object passed to the callback must carry the same five values that the receiver stored.
    if (c.callbackCalled) expectFields(ChannelFields{answers.calls[0].initChannel, answers.calls[0].mail,
                                                     answers.calls[0].moreGames, answers.calls[0].ysclBtn,
                                                     answers.calls[0].showMail},
                                       c.expected);
    // An answer that broke off partway does not use up the callback; it keeps waiting for a
    // complete one.
    EXPECT_EQ(static_cast<bool>(run.receiver().ActionCh), !c.callbackCalled);
}

// A complete answer that other rows cut short, wrap or extend. Its flags are mixed, so taking
// ysclBtn for one of its neighbours would show.
const std::string kFull = R"({"channelName":"vivo","mail":"help@frontline.example","moreGames":true,"ysclBtn":false,"showMail":true})";

// Three kinds of row matter here. An empty text changes nothing but still runs the callback. A
// text that is not one whole valid JSON object takes nothing at all, even if its beginning looks
// right, as with the missing last brace or the broken UTF-8 in the mail. A valid object with a
// missing or wrongly typed key keeps what was read before that key. Unknown keys are passed over,
// and a channelName nested inside one is not used.
INSTANTIATE_TEST_SUITE_P(
    AdAndroidMessage, ChannelInfoTable,
    ::testing::Values(
        ChannelCase{"Complete", kFull, {Channel::vivo, "help@frontline.example", true, false, true}, true},
        ChannelCase{"EmptyKeepsDefaults", "", {}, true},
        ChannelCase{"KeysInAnyOrderWithExtras",
                    R"({"extra":[1,{"channelName":"oppo"}],"showMail":false,"ysclBtn":true,"moreGames":false,"mail":"","channelName":"xiaomi"})",
                    {Channel::xiaomi, "", false, true, false}, true},
        ChannelCase{"NullIsAChannelName", R"({"channelName":"Null","mail":"m","moreGames":false,"ysclBtn":false,"showMail":false})",
                    {Channel::Null, "m", false, false, false}, true},
        ChannelCase{"RepeatedKeyKeepsTheLast", R"({"channelName":"vivo","channelName":"huawei_o","mail":"m","moreGames":true,"ysclBtn":true,"showMail":true})",
                    {Channel::huawei_o, "m", true, true, true}, true},
        ChannelCase{"MoreGamesAsTextStopsAfterMail", R"({"channelName":"oppo","mail":"m@x","moreGames":"true","ysclBtn":true,"showMail":true})",
                    {Channel::oppo, "m@x", false, false, false}, false},
        ChannelCase{"FlagAsNumberStops", R"({"channelName":"oppo","mail":"m","moreGames":true,"ysclBtn":1,"showMail":true})",
                    {Channel::oppo, "m", true, false, false}, false},
        ChannelCase{"MissingMailStopsAfterChannel", R"({"channelName":"huawei","moreGames":true,"ysclBtn":true,"showMail":true})",
                    {Channel::huawei, "", false, false, false}, false},
        ChannelCase{"MissingLastKeyStops", R"({"channelName":"test","mail":"m","moreGames":true,"ysclBtn":true})",
                    {Channel::test, "m", true, true, false}, false},
        ChannelCase{"ChannelNameIsCaseSensitive", R"({"channelName":"Vivo","mail":"m","moreGames":true,"ysclBtn":true,"showMail":true})",
                    {}, false},
        ChannelCase{"ChannelNameAsNumber", R"({"channelName":1,"mail":"m","moreGames":true,"ysclBtn":true,"showMail":true})", {}, false},
        ChannelCase{"MailAsNull", R"({"channelName":"vivo","mail":null,"moreGames":true,"ysclBtn":true,"showMail":true})",
                    {Channel::vivo, "", false, false, false}, false},
        ChannelCase{"MailAsObject", R"({"channelName":"vivo","mail":{"a":[[["deep"]]]},"moreGames":true,"ysclBtn":true,"showMail":true})",
                    {Channel::vivo, "", false, false, false}, false},
        ChannelCase{"NotJson", "hello host", {}, false},
        ChannelCase{"JsonArray", "[" + kFull + "]", {}, false},
        ChannelCase{"JsonString", R"("vivo")", {}, false},
        ChannelCase{"JsonNumber", "42", {}, false},
        ChannelCase{"Truncated", kFull.substr(0, kFull.size() - 1), {}, false},
        ChannelCase{"TrailingGarbage", kFull + "x", {}, false},
        ChannelCase{"InvalidUtf8", "{\"channelName\":\"vivo\",\"mail\":\"\xC3\x28\",\"moreGames\":true,\"ysclBtn\":true,\"showMail\":true}",
                    {}, false},
        ChannelCase{"Utf8MailIsKept", R"({"channelName":"vivo","mail":"客服@例子.中国","moreGames":false,"ysclBtn":false,"showMail":true})",
                    {Channel::vivo, "客服@例子.中国", false, false, true}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty answer means no new information, not a reset: the callback gets what the last good
// answer stored, here the values of kFull, and the malformed text between the two has changed none
// of them.
TEST(AdAndroidMessageChannel, EmptyInformationGivesTheLastValuesAndBadInformationKeepsThem) {
    ads_test::AdRun run;
    run.loadScene();
    run.receiver().callChannel(kFull);
    run.receiver().callChannel("{not json");
    ChannelAnswers answers;
    AdvertisingSystem::control(AD::ChannelInfo, answers.request());
    run.receiver().callChannel("");
    // The log speaks of default parameters, yet the values handed out below are the stored ones.
    EXPECT_EQ(run.logged("使用默认参数"), 1);
    ASSERT_EQ(answers.calls.size(), 1u);
    EXPECT_EQ(answers.calls[0].initChannel, Channel::vivo);
    EXPECT_EQ(answers.calls[0].mail, "help@frontline.example");
    EXPECT_TRUE(answers.calls[0].moreGames);
    EXPECT_FALSE(answers.calls[0].ysclBtn);
    EXPECT_TRUE(answers.calls[0].showMail);
    // The text is logged as received even though it could not be used, so this line in a log does
    // not show that the values were taken.
    EXPECT_EQ(run.logged(" callChannel 接收成功:{not json"), 1);
}

// An empty array is valid JSON but not an object, so it leaves the callback waiting. The first
// complete answer then runs it, and the second finds nothing, which keeps the count at 1.
TEST(AdAndroidMessageChannel, BadInformationKeepsTheCallbackForTheNextAnswer) {
    ads_test::AdRun run;
    run.loadScene();
    ChannelAnswers answers;
    AdvertisingSystem::control(AD::ChannelInfo, answers.request());
    run.receiver().callChannel("[]");
    EXPECT_TRUE(answers.calls.empty());
    run.receiver().callChannel(kFull);
    run.receiver().callChannel(kFull);
    EXPECT_EQ(answers.calls.size(), 1u);
}

// The channel callback follows the same rule as the video one: it is taken out of ActionCh before
// it runs, so a request made inside it stays. The empty text answers the first request, kFull the
// second, and the last answer none.
TEST(AdAndroidMessageChannel, CallbackThatAsksAgainIsNotLostAndNotCalledTwice) {
    ads_test::AdRun run;
    run.loadScene();
    int first = 0, second = 0;
    AdvertisingSystem::control(AD::ChannelInfo, ads::ChannelCallback([&](const ChannelObj&) {
        ++first;
        AdvertisingSystem::control(AD::ChannelInfo, ads::ChannelCallback([&](const ChannelObj&) { ++second; }));
    }));
    run.receiver().callChannel("");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    ASSERT_TRUE(run.receiver().ActionCh);
    run.receiver().callChannel(kFull);
    run.receiver().callChannel(kFull);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// The form with a parameter uses the same single place as the form without, so the newer request
// replaces the older, which is never called.
TEST(AdAndroidMessageChannel, ChannelRequestWithParameterReplacesTheWaitingOne) {
    ads_test::AdRun run;
    run.loadScene();
    ChannelAnswers older, newer;
    AdvertisingSystem::control(AD::ChannelInfo, older.request());
    AdvertisingSystem::control(AD::ChannelInfo, "again", newer.request());
    run.receiver().callChannel("");
    EXPECT_TRUE(older.calls.empty());
    EXPECT_EQ(newer.calls.size(), 1u);
    EXPECT_EQ(run.sent("onChannelInfo", "again"), 1);
}

// Garbage the host might send: every piece is survived and leaves the fields as they were.
TEST(AdAndroidMessageChannel, GarbageIsSurvived) {
    ads_test::AdRun run;
    run.loadScene();
    // Deep enough that a parser calling itself for each bracket would be likely to run out of
    // stack.
    const std::size_t depth = 200000;
    std::vector<std::string> garbage{
        std::string(depth, '['),
        std::string(depth, '[') + std::string(depth, ']'),
        std::string(depth, '{'),
        R"({"channelName":"vivo","mail":)" + std::string(depth, '[') + std::string(depth, ']') +
            R"(,"moreGames":true,"ysclBtn":true,"showMail":true})",
        std::string("\0\0\0", 3),
        "\xFF\xFE\xFD",
        "{\"channelName\":\"vivo\"\xFF}",
        "{\"mail\":\"\\ud800\"}",
        "1e999999",
        "{\"channelName\":\"vivo\",\"mail\":\"m\",\"moreGames\":true,\"ysclBtn\":true,\"showMail\":true} \n\t ",
    };
    // Each text goes through all three entry points. No callback is waiting, so what counts is
    // that the calls return and what the fields hold at the end.
    for (const std::string& text : garbage) {
        run.receiver().callChannel(text);
        run.receiver().callMsg(text);
        run.receiver().callFail(text);
    }
    // The deep-but-valid member and the padded complete object are the only ones that apply.
    EXPECT_EQ(run.receiver().initChannel, Channel::vivo);
    // The deep text that is a valid object gives the channel but stops at mail, which is an array
    // there. The mail can therefore only come from the last text, whose trailing blanks and line
    // break are allowed after a JSON value.
    EXPECT_EQ(run.receiver().mail, "m");
}

// A mail of four million characters must not be cut; the test compares the length, not the
// content.
TEST(AdAndroidMessageChannel, HugeMailIsTakenWhole) {
    ads_test::AdRun run;
    run.loadScene();
    std::string mail(4'000'000, 'a');
    run.receiver().callChannel(R"({"channelName":"vivo","mail":")" + mail +
                               R"(","moreGames":true,"ysclBtn":true,"showMail":true})");
    EXPECT_EQ(run.receiver().mail.size(), mail.size());
}

// Tries 3000 texts and asks only that none throws; the fields are not checked. The fixed seed
// gives the same random numbers on each run, so a failure can be repeated.
TEST(AdAndroidMessageChannel, SeededRandomTextsNeverThrow) {
    ads_test::AdRun run;
    run.loadScene();
    std::mt19937 gen(7);
    const std::string alphabet = "{}[]\":,truefalsn0123456789.eE+-\\ \x80\xC3\xFF";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1), length(0, 64);
    for (int i = 0; i < 3000; ++i) {
        // The valid beginning puts the random part inside an object, right where the next key is
        // expected, instead of letting most texts fail at the first character.
        std::string text = R"({"channelName":"vivo",)";
        // The length is drawn once, before the loop counts down, and can be from 0 to 64.
        for (std::size_t n = length(gen); n > 0; --n) text.push_back(alphabet[pick(gen)]);
        EXPECT_NO_THROW(run.receiver().callChannel(text));
    }
}

// ---- judgeChannel

TEST(AdAndroidMessageJudgeChannel, TrueExactlyForVivoXiaomiAndOppo) {
    // Besides 1, 6 and 7 the table has their neighbours 0, 2, 5 and 8, a negative number and both
    // ends of the 32-bit range, so a test by range instead of by exact value would fail.
    const std::vector<std::pair<std::int32_t, bool>> table{
        {0, false}, {1, true},  {2, false}, {3, false}, {4, false},  {5, false},
        {6, true},  {7, true},  {8, false}, {-1, false}, {INT32_MAX, false}, {INT32_MIN, false}};
    // The channel is made from a plain number, so values without a named channel can be tried too.
    for (auto [value, expected] : table)
        EXPECT_EQ(AdAndroidMessage::judgeChannel(static_cast<Channel>(value)), expected) << value;
}

}  // namespace
