#pragma once

#include <string>

#include "ads/AdvertisingSystem.h"
#include "ads/ChannelObj.h"
#include "platform/Component.h"
#include "platform/Singleton.h"

namespace platform {
class Camera;
class Text;
}  // namespace platform

namespace ads {

// The host's receiver: one for the whole run, on the scene object the host addresses
// (platform::kHostReceiverObject). Holds the pending video and channel callbacks and the
// latest channel information.
class AdAndroidMessage : public platform::Component {
    CAMPAIGN_COMPONENT(AdAndroidMessage)
public:
    static inline platform::Singleton<AdAndroidMessage> instance;

    VideoCallback Action;
    ChannelCallback ActionCh;

    Channel initChannel = Channel::Null;
    std::string mail;
    bool moreGames = false;
    bool ysclBtn = false;
    bool showMail = false;

    void awake() override;
    static void bindMembers(platform::Binder<AdAndroidMessage>& b);

    // Called by the host.
    void callMsg(const std::string& info);
    void callFail(const std::string& info);
    void callChannel(const std::string& info);

    static bool judgeChannel(Channel channel);

    void initAdShow(const ChannelObj& adsmsg, platform::GameObject* policyBtn, platform::GameObject* moreBtn,
                    platform::Text* emailTxt);
    void initIconAdShow(platform::GameObject* icon, platform::Camera* camera);

private:
    void resetChannelFields();
};

}  // namespace ads
