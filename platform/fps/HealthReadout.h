#pragma once

#include <limits>

#include "platform/Component.h"
#include "platform/ui/Ui.h"

namespace fps {

// The HUD's health line, rebuilt only when the health differs from what it last showed.
class HealthReadout : public platform::Component {
    CAMPAIGN_COMPONENT(HealthReadout)
public:
    float health = 0;
    bool allowNegative = false;
    platform::Ref<platform::Text> text;

    void awake() override;
    static void bindMembers(platform::Binder<HealthReadout>& b);

    void Show(float hitPoints);
    void refresh();

private:
    bool shownOnce_ = false;
    float shown_ = 0;
};

}  // namespace fps
