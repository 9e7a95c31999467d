#pragma once

#include <string>

#include "platform/Component.h"

namespace fps {

// The scene's sky: the name of the material it is drawn with.
class Skybox : public platform::Component {
    CAMPAIGN_COMPONENT(Skybox)
public:
    std::string material;
    static void bindMembers(platform::Binder<Skybox>& b) { b.field("material", &Skybox::material); }
};

}  // namespace fps
