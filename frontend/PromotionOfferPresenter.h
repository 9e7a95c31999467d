#pragma once

#include "platform/Component.h"

namespace frontend {

class MissionSelectionManager;

// Beside the briefing on its panel, placed before it: the briefing only marks a due trial
// offer and waits for the offer's free or close button, so this puts the offer's panel on
// screen in the same showing. An offer does not outlive its briefing: hiding the briefing
// takes it down, as its close button would (the offer is marked and not made again).
class PromotionOfferPresenter : public platform::Component {
    CAMPAIGN_COMPONENT(PromotionOfferPresenter)
public:
    platform::Ref<MissionSelectionManager> briefing;

    void onEnable() override;
    void onDisable() override;
    static void bindMembers(platform::Binder<PromotionOfferPresenter>& b);
};

}  // namespace frontend
