#pragma once

#include "platform/Component.h"

namespace mission {

// Starts a scene in play, past its cut-scene, and lets the player skip a cut-scene.
class GamePlayController : public platform::Component {
    CAMPAIGN_COMPONENT(GamePlayController)
public:
    platform::Ref<platform::GameObject> crossHair;
    platform::Ref<platform::GameObject> cutScene;
    platform::Ref<platform::GameObject> gamePlay;

    void awake() override;
    static void bindMembers(platform::Binder<GamePlayController>& b);

    void onSkipButton();
};

}  // namespace mission
