#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace mission {

// Spins its object about its own z axis by a number of degrees every frame.
class Rotate : public platform::Component {
    CAMPAIGN_COMPONENT(Rotate)
public:
    std::int32_t speed = 0;

    void update() override;
    static void bindMembers(platform::Binder<Rotate>& b) { b.field("speed", &Rotate::speed); }
};

}  // namespace mission
