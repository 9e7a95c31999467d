#include "frontend/PromotionOfferPresenter.h"

#include "frontend/MissionSelectionManager.h"
#include "platform/Engine.h"
#include "profile/ProfileKeys.h"
#include "profile/internal/WeaponTrials.h"

namespace frontend {

namespace keys = profile::keys;

// Runs just before the briefing's own showing and reads what it is about to read: the
// briefing marks the assault offer first, the sniper offer otherwise.
void PromotionOfferPresenter::onEnable() {
    if (!briefing || !briefing->enabled()) return;
    const auto& store = engine().store();
    const auto due = profile::dueTrialOffer(store, store.getInt(keys::kSelectedLevelIndex));
    if (!due) return;
    platform::GameObject* offer = due->mission == profile::kAssaultTrial.mission ? briefing->assaultPromotionPanel.get()
                                                                                 : briefing->sniperPromotionPanel.get();
    if (offer) offer->setActive(true);
}

void PromotionOfferPresenter::onDisable() {
    if (!briefing) return;
    if (briefing->assaultPromotionPanel) briefing->assaultPromotionPanel->setActive(false);
    if (briefing->sniperPromotionPanel) briefing->sniperPromotionPanel->setActive(false);
}

void PromotionOfferPresenter::bindMembers(platform::Binder<PromotionOfferPresenter>& b) {
    b.field("briefing", &PromotionOfferPresenter::briefing);
}

}  // namespace frontend
