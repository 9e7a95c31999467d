/*
 * Asks for the channel information at start and applies it when the answer comes, which may be
 * after this view is gone. The request therefore holds a weak link to alive_, not the view itself.
 */
#include "ads/AdShowView.h"

#include "ads/AD.h"
#include "ads/internal/AdShow.h"
#include "ads/AdvertisingSystem.h"
#include "locale_audio/LanguageManager.h"
#include "platform/Engine.h"
#include "platform/ui/Ui.h"

namespace ads {

void AdShowView::start() {
    std::weak_ptr<AdShowView*> view = alive_;
    AdvertisingSystem::control(AD::ChannelInfo, ChannelCallback([view](const ChannelObj& info) {
        // Two checks: lock() fails once the view's memory is freed, and the inner pointer is null
        // once onDestroy has run while the memory still exists.
        if (auto live = view.lock(); live && *live) (*live)->applyChannel(info);
    }));
}

void AdShowView::onDestroy() { *alive_ = nullptr; }

void AdShowView::applyChannel(const ChannelObj& info) {
    if (policyButton) policyButton->gameObject().setActive(info.ysclBtn);
    if (moreButton) moreButton->gameObject().setActive(info.moreGames);
    if (!emailText) return;
    emailText->gameObject().setActive(info.showMail);
    // Written even when the text is hidden, so it is right if something shows it later.
    emailText->text = locale_audio::LanguageManager::pick("客服邮箱:", "Email:") + info.mail;
}

void AdShowView::onClickPolicyButton() { AdShow::adYscl(); }
void AdShowView::onClickMoreButton() { AdShow::adMore(); }

void AdShowView::bindMembers(platform::Binder<AdShowView>& b) {
    b.field("policyButton", &AdShowView::policyButton);
    b.field("moreButton", &AdShowView::moreButton);
    b.field("emailText", &AdShowView::emailText);
    b.method("OnClickPolicyButton", &AdShowView::onClickPolicyButton);
    b.method("OnClickMoreButton", &AdShowView::onClickMoreButton);
}

}  // namespace ads
