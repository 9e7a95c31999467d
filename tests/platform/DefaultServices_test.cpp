/*
 * Checks the ready-made set of services used without a phone. A locale name is reduced to its
 * language, and a region decides between the two Chinese scripts. The default host records every
 * command it gets but answers only the video one, with a failure that reaches the receiver on the
 * next frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ClassBinding.h"
#include "platform/headless/DefaultServices.h"

namespace {

using platform::SystemLanguage;

TEST(DefaultServices, TheLanguageOfALocaleNameIgnoresItsCodesetAndModifier) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // "zh_CN.UTF-8" is read as zh_CN and so gives ChineseSimplified, while plain "zh" has no
    // region and stays Chinese. "C" and the empty name give no language.
    const Case cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},      {"zh", SystemLanguage::Chinese},
        {"en_GB@euro", SystemLanguage::English},            {"de_DE.ISO-8859-1", SystemLanguage::German},
        {"C", SystemLanguage::Unknown},                     {"C.UTF-8", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::systemLanguageOfLocale(c.locale), c.language) << c.locale;
}

// The receiver of the host's answers, as the game's is named.
class Receiver : public platform::Component {
    CAMPAIGN_COMPONENT(Receiver)
public:
    std::vector<std::string> heard;
    // Each entry starts with the handler's name, so one list shows which handler ran and in what
    // order.
    void callMsg(const std::string& text) { heard.push_back("callMsg " + text); }
    void callFail(const std::string& text) { heard.push_back("callFail " + text); }
    static void bindMembers(platform::Binder<Receiver>& b) {
        b.method("callMsg", &Receiver::callMsg).method("callFail", &Receiver::callFail);
    }
};

TEST(DefaultServices, TheHostAnswersAVideoAsNotShownAtTheNextFrameAndTakesTheRestSilently) {
    platform::DefaultServices defaults;
    auto engine = defaults.makeEngine();
    Receiver& receiver = engine->createObject(std::string(platform::kHostReceiverObject)).addComponent<Receiver>();
    defaults.host.call("ADShowNative", "103");
    defaults.host.call("ADShowVideo", "FreeCash");
    EXPECT_TRUE(receiver.heard.empty());  // answers come with the next frame, as a phone's do
    engine->runFrame();
    // Two commands went out and one answer came back: ADShowNative is taken without a reply.
    EXPECT_EQ(receiver.heard, (std::vector<std::string>{"callFail no ads on this device"}));
    EXPECT_EQ(defaults.host.commands, (std::vector<std::string>{"ADShowNative 103", "ADShowVideo FreeCash"}));
}

}  // namespace
