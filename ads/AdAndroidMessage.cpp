/*
 * Takes the host's answers, called by name, and hands each to the callback waiting for it. Action
 * waits for a video result, settled by callMsg or callFail; ActionCh waits for channel
 * information, settled by callChannel. Each slot holds a single callback. Channel answers are also
 * kept in the fields, so an empty answer can be served from the values already held.
 */
#include "ads/AdAndroidMessage.h"

#include <utility>

#include "ads/AD.h"
#include "ads/internal/ChannelInfoReader.h"
#include "ads/internal/IconAdPosition.h"
#include "locale_audio/LanguageManager.h"
#include "platform/Engine.h"
#include "platform/RunStatics.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Ui.h"

namespace ads {

namespace {

const std::vector<std::pair<int, std::string>>& channelNames() {
    // Built on first use and then shared. The bound 7 is the last Channel value, oppo; a channel
    // added after it needs a higher bound to get a name here.
    static const std::vector<std::pair<int, std::string>> names = [] {
        std::vector<std::pair<int, std::string>> out;
        for (int i = 0; i <= 7; ++i) out.emplace_back(i, std::string(channelName(static_cast<Channel>(i))));
        return out;
    }();
    return names;
}
}  // namespace

void AdAndroidMessage::awake() {
    // An instance whose claim fails stops here: it is not kept across loads and sends no Ready.
    if (!instance.claim(*this)) {
        engine().log().write("销毁自身");
        return;
    }
    engine().log().write("赋值自身instance");
    engine().keepAcrossLoads(gameObject());
    // Cleared before Ready goes out; in the other order, an answer arriving during that call would
    // be wiped.
    resetChannelFields();
    AdvertisingSystem::control(AD::Ready);
}

void AdAndroidMessage::resetChannelFields() {
    initChannel = Channel::Null;
    mail.clear();
    moreGames = false;
    ysclBtn = false;
    showMail = false;
}

// Each pending callback is taken out before it runs: it may send a new request, whose
// callback must survive, and it must never run a second time.

void AdAndroidMessage::callMsg(const std::string& info) {
    engine().log().write("接收成功");
    // An empty message settles nothing: Action stays pending for a later callMsg or callFail.
    if (info.empty()) return;
    if (!Action) return;
    VideoCallback callback = std::exchange(Action, nullptr);
    callback(true);
}

void AdAndroidMessage::callFail(const std::string& info) {
    engine().log().write("err：" + info);
    // Unlike callMsg, an empty text still counts as a failure here.
    if (!Action) return;
    VideoCallback callback = std::exchange(Action, nullptr);
    callback(false);
}

void AdAndroidMessage::callChannel(const std::string& info) {
    if (info.empty()) {
        engine().log().write("使用默认参数");
    } else {
        engine().log().write(" callChannel 接收成功:" + info);
        // Starts from the current fields, because the reader may stop part way. If "moreGames" is
        // missing, initChannel and mail are new while the three flags keep their old values.
        ChannelObj read(initChannel, mail, moreGames, ysclBtn, showMail);
        bool complete = readChannelInfo(info, read);
        initChannel = read.initChannel;
        mail = std::move(read.mail);
        moreGames = read.moreGames;
        ysclBtn = read.ysclBtn;
        showMail = read.showMail;
        // A partial answer updates the fields but leaves ActionCh waiting for a complete one.
        if (!complete) return;
    }
    if (!ActionCh) return;
    ChannelCallback callback = std::exchange(ActionCh, nullptr);
    callback(ChannelObj(initChannel, mail, moreGames, ysclBtn, showMail));
}

bool AdAndroidMessage::judgeChannel(Channel channel) {
    return channel == Channel::vivo || channel == Channel::xiaomi || channel == Channel::oppo;
}

void AdAndroidMessage::initAdShow(const ChannelObj& adsmsg, platform::GameObject* policyBtn,
                                  platform::GameObject* moreBtn, platform::Text* emailTxt) {
    // Only hides: a button that is already inactive stays so even when its flag is true.
    // AdShowView::applyChannel sets both states.
    if (policyBtn && !adsmsg.ysclBtn) policyBtn->setActive(false);
    if (moreBtn && !adsmsg.moreGames) moreBtn->setActive(false);
    if (!emailTxt) return;
    if (!adsmsg.showMail) emailTxt->gameObject().setActive(false);
    emailTxt->text = locale_audio::LanguageManager::pick("客服邮箱:", "Email:") + adsmsg.mail;
}

void AdAndroidMessage::initIconAdShow(platform::GameObject* icon, platform::Camera* camera) {
    if (!icon || !camera) return;
    reportIconAdPosition(icon->position, *camera);
}

void AdAndroidMessage::bindMembers(platform::Binder<AdAndroidMessage>& b) {
    b.field("initChannel", &AdAndroidMessage::initChannel, channelNames());
    b.field("mail", &AdAndroidMessage::mail);
    b.field("moreGames", &AdAndroidMessage::moreGames);
    b.field("ysclBtn", &AdAndroidMessage::ysclBtn);
    b.field("showMail", &AdAndroidMessage::showMail);
    b.method("callMsg", &AdAndroidMessage::callMsg);
    b.method("callFail", &AdAndroidMessage::callFail);
    b.method("callChannel", &AdAndroidMessage::callChannel);
    // A call by name passes a plain int and has no use for the result. A number outside the enum,
    // such as 9, just compares unequal.
    b.methodWith<int>("judgeChannel", [](AdAndroidMessage& self, int channel) { (void)self.judgeChannel(static_cast<Channel>(channel)); });
}

}  // namespace ads
