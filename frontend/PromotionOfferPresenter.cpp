#include "frontend/PromotionOfferPresenter.h"

#include "frontend/MissionSelectionManager.h"
#include "platform/Engine.h"
#include "profile/ProfileKeys.h"

namespace frontend {

namespace keys = profile::keys;

// Runs just before the briefing's own showing and reads what it is about to read: the
// briefing marks the assault offer first, the sniper offer otherwise.
void PromotionOfferPresenter::onEnable() {
    if (!briefing || !briefing->enabled()) return;
    const auto& store = engine().store();
    const std::int32_t mission = store.getInt(keys::kSelectedLevelIndex);
    platform::GameObject* offer = nullptr;
    if (mission == MissionSelectionManager::kAssaultPromotionMission && store.getInt(keys::kAssaultPromotion) == 0)
        offer = briefing->assualtPromotionPanel;
    else if (mission == MissionSelectionManager::kSniperPromotionMission && store.getInt(keys::kSniperPromotion) == 0)
        offer = briefing->sniperPromotionPanel;
    if (offer) offer->setActive(true);
}

void PromotionOfferPresenter::onDisable() {
    if (!briefing) return;
    if (briefing->assualtPromotionPanel) briefing->assualtPromotionPanel->setActive(false);
    if (briefing->sniperPromotionPanel) briefing->sniperPromotionPanel->setActive(false);
}

void PromotionOfferPresenter::bindMembers(platform::Binder<PromotionOfferPresenter>& b) {
    b.field("briefing", &PromotionOfferPresenter::briefing);
}

}  // namespace frontend
