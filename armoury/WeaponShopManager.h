#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "profile/WeaponCatalogue.h"

namespace armoury {

// The weapon shop panel's controller: three pages (assault rifles, sniper rifles, packages),
// the weapon cards with their buy, equip and equipped controls, the two packages and the way
// to the upgrade panel. It keeps nothing of its own: every enable re-reads the profile.
class WeaponShopManager : public platform::Component {
    CAMPAIGN_COMPONENT(WeaponShopManager)
public:
    platform::Ref<platform::GameObject> weaponShopPanel;
    platform::Ref<platform::GameObject> weaponUpgradePanel;

    platform::Ref<platform::GameObject> assaultGunPanel;
    platform::Ref<platform::GameObject> sniperGunPanel;
    platform::Ref<platform::GameObject> elitePackagePanel;

    platform::Ref<platform::GameObject> assaultGunPressedButton;
    platform::Ref<platform::GameObject> sniperGunPressedButton;
    platform::Ref<platform::GameObject> elitePackagePressedButton;

    // Catalogue order within the slot; the buy lists leave out the starting weapon.
    std::vector<platform::Ref<platform::GameObject>> assaultBuyButton;
    std::vector<platform::Ref<platform::GameObject>> assaultEquipButton;
    std::vector<platform::Ref<platform::GameObject>> assaultEquippedButton;
    std::vector<platform::Ref<platform::GameObject>> sniperBuyButton;
    std::vector<platform::Ref<platform::GameObject>> sniperEquipButton;
    std::vector<platform::Ref<platform::GameObject>> sniperEquippedButton;

    void onEnable() override;
    void onDisable() override;
    static void bindMembers(platform::Binder<WeaponShopManager>& b);

    void onAssaultButton();
    void onSniperButton();
    void onElitePackageButton();
    void onBuyButton(const std::string& weaponName);
    // Why _BuyButton with that weapon buys nothing: too little of its currency.
    std::optional<platform::NoChangeReason> whyBuyDoesNothing(const platform::FieldValue& weaponName) const;
    // A package paid for whose grenades or health kits would not fit under the profile's limit.
    std::optional<platform::NoChangeReason> whyElitePackageDoesNothing() const;
    std::optional<platform::NoChangeReason> whyLuxuryPackageDoesNothing() const;
    void onEquipButton(const std::string& weaponName);
    void onEquipButton(int weaponNumber);
    void onUpgradeButton(const std::string& weaponName);
    void onBuyElitePackageButton();
    void onBuyLuxuryPackageButton();

    void showPanel(platform::GameObject* panelToShow);
    void initWeapons();
    void hideAllAssaultEquippedButtons();
    void hideAllSniperEquippedButtons();

private:
    void selectTab(platform::GameObject* page, platform::GameObject* highlight);
    void buyPackage(profile::WeaponPackageKind kind);
    std::optional<platform::NoChangeReason> whyPackageDoesNothing(profile::WeaponPackageKind kind) const;
    // Shows the buy button or the equip button of a buyable weapon's card.
    void showCardAsOwned(const profile::WeaponInfo& weapon, bool owned);
    void refreshEquippedMarkers(profile::Slot slot);
    void showEquippedMarker(const profile::WeaponInfo& weapon);

    std::vector<platform::Ref<platform::GameObject>>& buyList(profile::Slot slot);
    std::vector<platform::Ref<platform::GameObject>>& equipList(profile::Slot slot);
    std::vector<platform::Ref<platform::GameObject>>& equippedList(profile::Slot slot);
};

}  // namespace armoury
