#pragma once

#include "platform/Component.h"

namespace frontend {

// On the main menu's loading panel: each showing of the panel announces the load to the host
// and opens the level scene 2.1 s later. Hiding the panel abandons the load.
class LoadingManager : public platform::Component {
    CAMPAIGN_COMPONENT(LoadingManager)
public:
    void onEnable() override;
    void onDisable() override;
    static void bindMembers(platform::Binder<LoadingManager>& b);

private:
    platform::Routine loadScene();
};

}  // namespace frontend
