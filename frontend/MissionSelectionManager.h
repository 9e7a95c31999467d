#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "profile/EconomyCatalogue.h"
#include "platform/ui/Ui.h"

namespace frontend {

class MainMenuManager;

// On the mission briefing panel: shows the chosen mission's objectives and the equipped
// weapons, swaps the two slots, sells grenades and health kits, offers the free weapon trials
// of missions 2 and 5, and starts the mission for energy through the loading panel.
class MissionSelectionManager : public platform::Component {
    CAMPAIGN_COMPONENT(MissionSelectionManager)
public:
    // The energy a start takes and the shop's prices are in profile::EconomyCatalogue.
    static constexpr double kEnergyAnimSeconds = 0.5;

    platform::Ref<platform::GameObject> levelSelectionPanel;
    platform::Ref<platform::GameObject> missionSelectionPanel;
    platform::Ref<platform::GameObject> weaponShopPanel;
    platform::Ref<platform::GameObject> weaponUpgradePanel;
    platform::Ref<platform::GameObject> loadingPanel;
    platform::Ref<platform::GameObject> assaultPromotionPanel;
    platform::Ref<platform::GameObject> sniperPromotionPanel;
    platform::Ref<platform::Text> missionNumberText;
    platform::Ref<platform::Text> firstObjectiveText;
    platform::Ref<platform::Text> secondObjectiveText;
    platform::Ref<platform::Text> thirdObjectiveText;
    platform::Ref<platform::Text> selectedWeaponText;
    platform::Ref<platform::GameObject> energyAnim;
    platform::Ref<platform::Text> grenadeAmountText;
    platform::Ref<platform::Text> healthKitAmountText;
    // Per slot, the models of all ten weapons in catalogue order: a swap can put either kind
    // of weapon in either slot.
    std::vector<platform::Ref<platform::GameObject>> primaryWeapons;
    std::vector<platform::Ref<platform::GameObject>> secondaryWeapons;

    // Flips on every swap; the swapped slots themselves are stored.
    bool isSwitched = false;

    void onEnable() override;
    void onDisable() override;
    static void bindMembers(platform::Binder<MissionSelectionManager>& b);

    void initMissions();
    void initWeapons();
    void updateText();
    void showPanel(platform::GameObject* panel);

    void onStartButton();
    // Why _StartButton does nothing: too little energy.
    std::optional<platform::NoChangeReason> whyStartDoesNothing() const;
    // A purchase paid for whose goods would not fit under the profile's limit.
    std::optional<platform::NoChangeReason> whyBuyGrenadeDoesNothing() const;
    std::optional<platform::NoChangeReason> whyBuyHealthKitDoesNothing() const;
    void onSwitchButton();
    void onUpgradePrimaryWeaponButton();
    void onUpgradeSecondaryWeaponButton();
    void onBuyGrenadeButton();
    void onBuyHealthKitButton();
    void onWeaponShopButton();
    void onBackToLevelSelection();
    void onFreeButton();
    void onCloseButton();

    platform::Routine loadLoadingPanel();

private:
    // Marks a due trial offer and reports whether it did.
    bool markDueOffer();
    void refresh();
    void hideModels();
    void takeTrial(std::string_view nameKey, std::string_view numberKey, std::string_view previousNameKey,
                   std::string_view previousNumberKey, std::string_view trialWeapon, std::string_view promotionKey);
    void buy(std::string_view currencyKey, std::int32_t price, std::string_view goodsKey, void (MainMenuManager::*openShop)());

    // Set from a paid start until its routine shows the loading panel or is stopped. A second
    // press in between would charge a second time for the same mission; the buttons that leave
    // the briefing do nothing meanwhile, so a paid start always reaches its loading panel.
    bool startPending = false;
};

}  // namespace frontend
