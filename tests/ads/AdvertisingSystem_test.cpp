/*
 * Exercises the overloads of AdvertisingSystem::control and reads back what the headless host
 * received. Each overload ends in one command name and one parameter, with a missing parameter
 * sent as an empty string. Overloads with a callback also leave it in the receiver, where the
 * host's later answer finds it. The tests cover the choice of overload, the replacement of a
 * waiting callback and a call made with no run at all.
 */
#include <gtest/gtest.h>

#include "ads/AD.h"
#include "ads/AdvertisingSystem.h"
#include "tests/ads/AdTestRun.h"

using ads::AD;
using ads::AdvertisingSystem;

namespace {

// Lives at namespace scope so that a lambda can set it without capturing anything. A capture would
// remove the lambda's conversion to a function pointer, and with it the possible mix-up with bool.
bool gCaptureless = false;

TEST(AdvertisingSystemTest, EveryOverloadSendsItsNameAndParameter) {
    ads_test::AdRun run;
    run.loadScene();
    AdvertisingSystem::control(AD::Quit);
    AdvertisingSystem::control(AD::Alert, "Not enough cash");
    // A true flag puts "Test" before the command name, so Native goes out as TestADShowNative;
    // false leaves the name as it is.
    AdvertisingSystem::control(AD::Native, "101", true);
    AdvertisingSystem::control(AD::Native, "102", false);
    AdvertisingSystem::control(AD::ChannelInfo, [](const ads::ChannelObj&) {});
    AdvertisingSystem::control(AD::ChannelInfo, "p", [](const ads::ChannelObj&) {});
    // A lambda without captures picks the callback overload, not the bool one.
    AdvertisingSystem::control(AD::Video, "Cash", [](bool) { gCaptureless = true; });
    AdvertisingSystem::control(AD::Video, "Gold", false, [](bool) {});

    std::vector<std::pair<std::string, std::string>> got;
    for (std::size_t i = 1; i < run.commands().size(); ++i)  // after "onReady"
        got.emplace_back(run.commands()[i].method, run.commands()[i].argument);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{{"ADShowQuit", ""},
                                                                      {"ADShowAlert", "Not enough cash"},
                                                                      {"TestADShowNative", "101"},
                                                                      {"ADShowNative", "102"},
                                                                      {"onChannelInfo", ""},
                                                                      {"onChannelInfo", "p"},
                                                                      {"ADShowVideo", "Cash"},
                                                                      {"ADShowVideo", "Gold"}}));
    EXPECT_EQ(run.logged("============== Cell: ADShowAlertparame: Not enough cash ============"), 1);
    EXPECT_EQ(run.logged("============== Cell: TestADShowNativeparame: 101 ============"), 1);
}

TEST(AdvertisingSystemTest, VideoRequestWithoutCallbackDropsTheWaitingOne) {
    ads_test::AdRun run;
    run.loadScene();
    // Shared by the tests in this process and possibly left true by an earlier one, so it is reset
    // before it is used as evidence.
    gCaptureless = false;
    AdvertisingSystem::control(AD::Video, "Cash", [](bool) { gCaptureless = true; });
    // The last argument is the bool flag here, not a callback. The request still takes over the
    // video slot, so the callback from the line before is gone and the answer below calls nobody.
    AdvertisingSystem::control(AD::Video, "Cash", true);
    EXPECT_FALSE(run.receiver().Action);
    run.receiver().callMsg("ok");
    EXPECT_FALSE(gCaptureless);
}

TEST(AdvertisingSystemTest, WithoutARunNothingHappens) {
    EXPECT_NO_THROW(AdvertisingSystem::control(AD::Native, "101"));
}

}  // namespace
