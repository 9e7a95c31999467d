#include "ads/AdShowNotBtnView.h"
#include "ads/AdShowView.h"
#include "ads/IAP.h"
#include "ads/SocialNetworks.h"
#include "locale_audio/LanguageTextComponent.h"
#include "platform/ui/Camera.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace scenes {

namespace {

// A caption that follows the run's language, as every other label of the main menu does.
void caption(platform::Button& b, const std::string& english, const std::string& chinese) {
    platform::Text& text = label(b, english);
    auto& localised = text.gameObject().addComponent<locale_audio::LanguageTextComponent>();
    localised.mText = &text;
    localised.EnglishText = english;
    localised.ChineseText = chinese;
}

// Where the icon ad goes: seen by the main camera (at the origin, looking along +z, 60 degrees
// high) this point falls at (540, 1800) on a 1080 x 1920 screen, 120 pixels below the top edge.
constexpr platform::Vec3 kIconAnchor{0.0f, 5.05181503f, 10.0f};

void addChannelControls(platform::Engine& e, platform::GameObject& mainMenuPanel) {
    platform::GameObject& holder = object(e, "AdvertisingView", &mainMenuPanel);
    platform::markTitleKey(holder, "about");
    auto& view = holder.addComponent<ads::AdShowView>();
    // Hidden until the host's channel information says which of them this build shows.
    auto& policy = button(e, "PrivacyPolicyButton", &holder, view, "OnClickPolicyButton");
    caption(policy, "Privacy Policy", "隐私政策");
    policy.gameObject().setActive(false);
    auto& more = button(e, "MoreGamesButton", &holder, view, "OnClickMoreButton");
    caption(more, "More Games", "更多游戏");
    more.gameObject().setActive(false);
    auto& email = text(e, "SupportEmailText", &holder);
    email.gameObject().setActive(false);
    view.policyButton = &policy;
    view.moreButton = &more;
    view.emailText = &email;
}

void addShareButton(platform::Engine& e, platform::GameObject& mainMenuPanel) {
    platform::GameObject& holder = object(e, "ShareButton", &mainMenuPanel);
    auto& share = holder.addComponent<ads::SocialNetworks>();
    auto& b = holder.addComponent<platform::Button>();
    b.bind(share, "ShareURL");
    caption(b, "Share", "分享");
}

void addPromotionBanner(platform::Engine& e, platform::GameObject& mainMenuPanel) {
    const std::vector<std::string> pictures{"promo_sniper_strike", "promo_desert_ops", "promo_zombie_front"};
    auto& banner = image(e, "PromotionBanner", &mainMenuPanel, pictures[0]);
    auto& iap = banner.gameObject().addComponent<ads::IAP>();
    iap.delayTime = 3;
    iap.ad = &banner.gameObject();
    iap.ads = pictures;
    auto& tap = banner.gameObject().addComponent<platform::Button>();
    tap.bind(iap, "_IAPButton");
    caption(tap, "More from our studio", "本工作室的更多游戏");
}

void addIconAdAnchor(platform::Engine& e) {
    platform::GameObject& root = object(e, "AndroidObject", nullptr);
    platform::GameObject& frame = object(e, "IconAdFrame", &root);
    platform::GameObject& anchor = object(e, "IconAdAnchor", &frame);
    anchor.position = kIconAnchor;
    frame.position = kIconAnchor;

    // The same view as the main camera, for a scene that has none.
    platform::GameObject& fallback = object(e, "IconCamera", &root);
    auto& camera = fallback.addComponent<platform::Camera>();
    camera.verticalFieldOfView = 60;

    root.addComponent<ads::AdShowNotBtnView>().iconCamera = &camera;
}

}  // namespace

void addAdvertisingViews(platform::Engine& e, platform::GameObject& mainMenuPanel) {
    addChannelControls(e, mainMenuPanel);
    addShareButton(e, mainMenuPanel);
    addPromotionBanner(e, mainMenuPanel);
    addIconAdAnchor(e);
}

}  // namespace scenes
