#pragma once

#include "platform/Component.h"

namespace fps {

// The slow-motion kill effect: the time scale drops for a moment of real time.
class SlowMotion : public platform::Component {
    CAMPAIGN_COMPONENT(SlowMotion)
public:
    float slowTimeScale = 0.2f;
    float realSeconds = 1.0f;
    bool active = false;

    static void bindMembers(platform::Binder<SlowMotion>& b);
    void onDisable() override;

    // Starts the effect, or starts its moment afresh when it is already on.
    void beginEffect();
    // Ends it. Normal speed comes back only if nothing else has changed the time scale
    // meanwhile (a panel or the damage prompt freezing the game keeps it frozen).
    void endEffect();

private:
    platform::Routine endAfterRealTime();
};

}  // namespace fps
