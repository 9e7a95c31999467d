#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/Ui.h"
#include "profile/WeaponCatalogue.h"

namespace armoury {

// The upgrade panel's controller: shows the weapon named in "SELECTEDWEAPONFORUPGRADE" with
// its four track bars, the price of the selected track's next step, and buys that step.
class WeaponUpgradeManager : public platform::Component {
    CAMPAIGN_COMPONENT(WeaponUpgradeManager)
public:
    static constexpr double kBurstParticleSeconds = 0.28;
    // Every this many tab presses shows an ad.
    static constexpr std::int32_t kTabPressesPerAd = 5;

    platform::Ref<platform::GameObject> weaponShopPanel;
    platform::Ref<platform::GameObject> weaponUpgradePanel;
    platform::Ref<platform::Text> weaponNameText;
    platform::Ref<platform::Text> priceText;
    // Each bar has a child "Text" that shows the level read back from the bar.
    platform::Ref<platform::Image> damageFillBar;
    platform::Ref<platform::Image> burstFillBar;
    platform::Ref<platform::Image> bulletFillBar;
    platform::Ref<platform::Image> rangeFillBar;
    platform::Ref<platform::GameObject> cashImage;
    platform::Ref<platform::GameObject> goldImage;
    platform::Ref<platform::GameObject> upgradeButton;
    platform::Ref<platform::GameObject> upgradedButton;
    platform::Ref<platform::GameObject> burstParticleEffect;
    // The tabs' highlights: damage, burst, bullets, range.
    std::vector<platform::Ref<platform::GameObject>> buttons;
    // The ten models in catalogue order.
    std::vector<platform::Ref<platform::GameObject>> weapons;

    bool isDamageButtonPressed = false;
    bool isBurstButtonPressed = false;
    bool isBulletButtonPressed = false;
    bool isRangeButtonPressed = false;
    // Set while disabled (hidden, or covered by a currency shop).
    bool isShopButtonPressed = false;
    // Tab presses since the scene was loaded.
    std::int32_t num = 0;

    void onEnable() override;
    void onDisable() override;
    static void bindMembers(platform::Binder<WeaponUpgradeManager>& b);

    void onDamageButton();
    void onBurstButton();
    void onBulletButton();
    void onRangeButton();
    void onUpgradeButton();
    void onBackToWeaponShop();

    void initWeapons();
    void updateText();
    void showPanel(platform::GameObject* panelToShow);
    void hideAllButtons();
    void hideAllWeapons();
    platform::Routine showBurstParticle();

    // The first selected track, if any is.
    std::optional<profile::Track> selectedTrack() const;

private:
    void pressTab(profile::Track track);
    void selectTrack(profile::Track track);
    void fillBar(platform::Image* bar, profile::Track track, const std::string& weaponName);
    void showMaximumReached();
};

}  // namespace armoury
