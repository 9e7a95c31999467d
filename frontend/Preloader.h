#pragma once

#include "platform/Component.h"

namespace frontend {

// In the boot scene: announces the load to the host and opens the main menu 3 s later.
class Preloader : public platform::Component {
    CAMPAIGN_COMPONENT(Preloader)
public:
    void awake() override;
    static void bindMembers(platform::Binder<Preloader>& b);

private:
    platform::Routine loadMainMenu();
};

}  // namespace frontend
