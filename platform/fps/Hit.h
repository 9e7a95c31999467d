#pragma once

#include "platform/Vec3.h"

namespace fps {

// One hit of damage as the framework hands it to a body part.
struct Hit {
    float damage = 0;
    platform::Vec3 attackerPosition;
    bool explosion = false;
};

}  // namespace fps
