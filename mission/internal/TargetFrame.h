#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace mission {

// Holds the engine at a frame rate, with vertical sync off.
class TargetFrame : public platform::Component {
    CAMPAIGN_COMPONENT(TargetFrame)
public:
    std::int32_t rate = 60;

    void start() override;
    void update() override;
    static void bindMembers(platform::Binder<TargetFrame>& b);
};

}  // namespace mission
