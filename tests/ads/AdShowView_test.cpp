/*
 * Builds a small scene with an ads view, two buttons and a mail text on the headless platform,
 * then follows the channel information from request to answer. The view asks the host in its first
 * frame and leaves a callback with the receiver; callChannel delivers the host's JSON, which
 * decides what is shown and how the mail line reads. A frame therefore has to run before an answer
 * is delivered. The last test calls initAdShow directly, which hides controls but does not show
 * them.
 */
#include <gtest/gtest.h>

#include "ads/AdShowView.h"
#include "locale_audio/LanguageManager.h"
#include "platform/ui/Ui.h"
#include "tests/ads/AdTestRun.h"

using locale_audio::Language;
using locale_audio::LanguageManager;

namespace {

struct ViewRun : ads_test::AdRun {
    ads::AdShowView* view = nullptr;
    platform::Button* policy = nullptr;
    platform::Button* more = nullptr;
    platform::Text* email = nullptr;

    explicit ViewRun(bool controlsShown = false) {
        loadScene([&](platform::Engine& e) {
            platform::GameObject& holder = e.createObject("AdvertisingView");
            view = &holder.addComponent<ads::AdShowView>();
            policy = &e.createObject("Policy", &holder).addComponent<platform::Button>();
            more = &e.createObject("More", &holder).addComponent<platform::Button>();
            email = &e.createObject("Email", &holder).addComponent<platform::Text>();
            // The casts give the braced list a single element type; three different pointer types
            // would not deduce one.
            for (platform::Component* c : {static_cast<platform::Component*>(policy), static_cast<platform::Component*>(more),
                                           static_cast<platform::Component*>(email)})
                c->gameObject().setActive(controlsShown);
            view->policyButton = policy;
            view->moreButton = more;
            view->emailText = email;
        });
    }
    bool shown(const platform::Component* c) const { return c->gameObject().activeSelf(); }
};

TEST(AdShowViewTest, AsksForTheChannelInformationWhenItStarts) {
    ViewRun run;
    EXPECT_EQ(run.sent("onChannelInfo"), 0);
    run.frames(1);
    EXPECT_EQ(run.sent("onChannelInfo", ""), 1);
    EXPECT_TRUE(run.receiver().ActionCh);
}

TEST(AdShowViewTest, ShowsExactlyTheControlsTheChannelAllows) {
    ViewRun run;
    run.frames(1);
    // ysclBtn rules the policy button, moreGames the more button and showMail the mail text. All
    // three start hidden here, so the two that end up shown were turned on by the answer.
    run.receiver().callChannel(R"({"channelName":"vivo","mail":"help@frontline.example","moreGames":true,"ysclBtn":false,"showMail":true})");
    EXPECT_FALSE(run.shown(run.policy));
    EXPECT_TRUE(run.shown(run.more));
    EXPECT_TRUE(run.shown(run.email));
    EXPECT_EQ(run.email->text, "Email:help@frontline.example");
}

TEST(AdShowViewTest, HidesControlsTheSceneShowedAndWritesTheMailInChinese) {
    ViewRun run(true);
    // Set before the frame and the answer, so the mail label is built with the Chinese wording
    // whichever of them reads the language.
    LanguageManager::mLanguage = Language::Chinese;
    run.frames(1);
    run.receiver().callChannel(R"({"channelName":"oppo","mail":"kf@frontline.example","moreGames":false,"ysclBtn":true,"showMail":false})");
    EXPECT_TRUE(run.shown(run.policy));
    EXPECT_FALSE(run.shown(run.more));
    EXPECT_FALSE(run.shown(run.email));
    // The mail line is written even though showMail is false and the text stays hidden.
    EXPECT_EQ(run.email->text, "客服邮箱:kf@frontline.example");
}

TEST(AdShowViewTest, HostAnsweringAfterTheViewIsGoneIsHarmless) {
    ViewRun run;
    run.frames(1);
    // This scene adds nothing, so the view goes away with the old one, while the receiver can
    // still be reached through its instance.
    run.engine.registerScene("Elsewhere", [](platform::Engine&) {});
    run.engine.loadSceneNow("Elsewhere");
    run.frames(1);
    EXPECT_NO_THROW(run.receiver().callChannel(""));
    EXPECT_FALSE(run.receiver().ActionCh);
}

TEST(AdShowViewTest, ButtonsCallThePrivacyAndMoreGamesPlacements) {
    ViewRun run;
    // No frame has run, so the clicks depend neither on the view having started nor on a channel
    // answer.
    run.view->onClickPolicyButton();
    run.view->onClickMoreButton();
    EXPECT_EQ(run.sent("YinSiZhengCe", ""), 1);
    EXPECT_EQ(run.sent("ADShowMoreExciting", ""), 1);
}

TEST(AdAndroidMessageInitAdShow, HidesWhatTheChannelRefusesAndNeverShows) {
    ViewRun run;
    // Switched on by hand so that hiding it is a visible change; the other two controls are still
    // hidden from the setup.
    run.policy->gameObject().setActive(true);
    run.receiver().initAdShow(ads::ChannelObj(ads::Channel::xiaomi, "m@x", true, false, true), &run.policy->gameObject(),
                              &run.more->gameObject(), run.email);
    EXPECT_FALSE(run.shown(run.policy));
    EXPECT_FALSE(run.shown(run.more));  // was hidden, stays hidden
    EXPECT_FALSE(run.shown(run.email));
    EXPECT_EQ(run.email->text, "Email:m@x");
    EXPECT_NO_THROW(run.receiver().initAdShow(ads::ChannelObj(), nullptr, nullptr, nullptr));
}

}  // namespace
