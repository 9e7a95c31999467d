#pragma once

#include "platform/Component.h"

namespace mission {

// Hides its object 1 s of game time after each showing (the object stays, to be shown again).
class DestroyAfterTime : public platform::Component {
    CAMPAIGN_COMPONENT(DestroyAfterTime)
public:
    static constexpr double kShownSeconds = 1;

    void onEnable() override;
    static void bindMembers(platform::Binder<DestroyAfterTime>& b);

    void hide();
};

}  // namespace mission
