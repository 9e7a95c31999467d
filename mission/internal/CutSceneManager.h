#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace mission {

// Plays the opening cut-scene for 900 physics steps, then hands over to play.
class CutSceneManager : public platform::Component {
    CAMPAIGN_COMPONENT(CutSceneManager)
public:
    static constexpr std::int32_t kCutSceneSteps = 900;

    platform::Ref<platform::GameObject> crossHair;
    platform::Ref<platform::GameObject> cutScene;
    platform::Ref<platform::GameObject> gamePlay;
    platform::Ref<platform::GameObject> environment;
    std::int32_t time = 0;

    void fixedUpdate() override;
    static void bindMembers(platform::Binder<CutSceneManager>& b);
};

}  // namespace mission
