#include "armoury/WeaponShopManager.h"

#include <cstddef>
#include <cstdint>

#include "ads/AdShow.h"
#include "frontend/MainMenuManager.h"
#include "locale_audio/MusicController.h"
#include "platform/Engine.h"
#include "platform/ListEntry.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"

namespace armoury {

namespace keys = profile::keys;
using frontend::MainMenuManager;
using locale_audio::MusicController;
using platform::GameObject;
using profile::Slot;
using profile::WeaponCatalogue;
using profile::WeaponInfo;

namespace {

using platform::entryAt;
using platform::hide;
using platform::show;

// The starting weapon takes the first slot place and has no buy button.
std::int32_t buyIndex(const WeaponInfo& weapon) { return weapon.slotPlace - 2; }
std::int32_t cardIndex(const WeaponInfo& weapon) { return weapon.slotPlace - 1; }

std::string_view equippedNameKey(Slot slot) {
    return slot == Slot::Primary ? keys::kPrimaryEquippedWeapon : keys::kSecondaryEquippedWeapon;
}

void openShopOf(profile::Currency currency) {
    if (!MainMenuManager::Instance) return;
    if (currency == profile::Currency::Cash)
        MainMenuManager::Instance->_CashShopButton();
    else
        MainMenuManager::Instance->_GoldShopButton();
}

void refreshCurrencyTexts() {
    if (MainMenuManager::Instance) MainMenuManager::Instance->UpdateText();
}

}  // namespace

void WeaponShopManager::onEnable() {
    ShowPanel(assualtGunPanel);
    show(assualtGunPressedButton);
    hide(sniperGunPressedButton);
    hide(elitePackagePressedButton);
    InitWeapons();
}

void WeaponShopManager::onDisable() {
    hide(assualtGunPanel);
    hide(sniperGunPanel);
}

void WeaponShopManager::ShowPanel(GameObject* panelToShow) {
    hide(assualtGunPanel);
    hide(sniperGunPanel);
    hide(elitePackagePanel);
    show(panelToShow);
}

void WeaponShopManager::InitWeapons() {
    refreshEquippedMarkers(Slot::Primary);
    refreshEquippedMarkers(Slot::Secondary);
    const auto& store = engine().store();
    for (Slot slot : {Slot::Primary, Slot::Secondary})
        for (const WeaponInfo& weapon : WeaponCatalogue::inSlot(slot))
            if (weapon.price) showCardAsOwned(weapon, WeaponCatalogue::isOwned(store, weapon.name));
}

// A slot may hold the other category's weapon after the briefing's switch; its markers then
// stay as they were.
void WeaponShopManager::refreshEquippedMarkers(Slot slot) {
    const std::string equipped = engine().store().getText(equippedNameKey(slot));
    const auto weapon = WeaponCatalogue::byName(equipped);
    if (!weapon || weapon->slot != slot) return;
    showEquippedMarker(*weapon);
}

void WeaponShopManager::showEquippedMarker(const WeaponInfo& weapon) {
    if (weapon.slot == Slot::Primary)
        HideAllAssualtEquippedButtons();
    else
        HideAllSniperEquippedButtons();
    show(entryAt(equippedList(weapon.slot), cardIndex(weapon)));
}

void WeaponShopManager::showCardAsOwned(const WeaponInfo& weapon, bool owned) {
    GameObject* buy = entryAt(buyList(weapon.slot), buyIndex(weapon));
    GameObject* equip = entryAt(equipList(weapon.slot), cardIndex(weapon));
    if (owned) {
        hide(buy);
        show(equip);
    } else {
        show(buy);
        hide(equip);
    }
}

void WeaponShopManager::HideAllAssualtEquippedButtons() {
    for (GameObject* marker : assualtEquippedButton) hide(marker);
}

void WeaponShopManager::HideAllSniperEquippedButtons() {
    for (GameObject* marker : sniperEquippedButton) hide(marker);
}

void WeaponShopManager::selectTab(GameObject* page, GameObject* highlight) {
    MusicController::click();
    ShowPanel(page);
    for (GameObject* h : {assualtGunPressedButton, sniperGunPressedButton, elitePackagePressedButton})
        if (h != highlight) hide(h);
    show(highlight);
}

void WeaponShopManager::_AssualtButton() { selectTab(assualtGunPanel, assualtGunPressedButton); }

void WeaponShopManager::_SniperButton() {
    ads::AdShow::AdCom();
    selectTab(sniperGunPanel, sniperGunPressedButton);
}

void WeaponShopManager::_ElitePackageButton() {
    ads::AdShow::AdCom();
    selectTab(elitePackagePanel, elitePackagePressedButton);
}

void WeaponShopManager::_BuyButton(const std::string& weaponName) {
    MusicController::click();
    const auto weapon = WeaponCatalogue::byName(weaponName);
    if (!weapon || !weapon->price) return;
    auto& store = engine().store();
    const profile::Price price = *weapon->price;
    const std::string_view currencyKey = WeaponCatalogue::currencyKey(price.currency);
    if (store.getInt(currencyKey) < price.amount) {
        openShopOf(price.currency);
        return;
    }
    store.setInt(weapon->name, 1);
    profile::addInt(store, currencyKey, -price.amount);
    refreshCurrencyTexts();
    showCardAsOwned(*weapon, true);
}

void WeaponShopManager::_EquipButton(const std::string& weaponName) {
    MusicController::click();
    const auto weapon = WeaponCatalogue::byName(weaponName);
    if (!weapon) return;
    showEquippedMarker(*weapon);
    engine().store().setText(equippedNameKey(weapon->slot), weapon->name);
}

void WeaponShopManager::_EquipButton(int weaponNumber) {
    const auto slot = WeaponCatalogue::slotOfNumber(weaponNumber);
    if (!slot) return;
    engine().store().setInt(*slot == Slot::Primary ? keys::kPrimaryWeapon : keys::kSecondaryWeapon, weaponNumber);
}

void WeaponShopManager::_UpgradeButton(const std::string& weaponName) {
    ads::AdShow::AdCom();
    MusicController::click();
    engine().store().setText(keys::kSelectedWeaponForUpgrade, weaponName);
    hide(weaponShopPanel);
    show(weaponUpgradePanel);
}

void WeaponShopManager::_BuyElitePackageButton() { buyPackage(profile::WeaponPackageKind::Elite); }
void WeaponShopManager::_BuyLuxuryPackageButton() { buyPackage(profile::WeaponPackageKind::Luxury); }

// Sold in full even when its weapons are owned already.
void WeaponShopManager::buyPackage(profile::WeaponPackageKind kind) {
    MusicController::click();
    const profile::WeaponPackage& package = WeaponCatalogue::package(kind);
    auto& store = engine().store();
    const std::string_view currencyKey = WeaponCatalogue::currencyKey(package.price.currency);
    if (store.getInt(currencyKey) < package.price.amount) {
        openShopOf(package.price.currency);
        return;
    }
    profile::addInt(store, keys::kGrenade, package.grenades);
    profile::addInt(store, keys::kHealthKit, package.healthKits);
    for (std::string_view weapon : package.weapons) store.setInt(weapon, 1);
    InitWeapons();
    profile::addInt(store, currencyKey, -package.price.amount);
    refreshCurrencyTexts();
}

std::vector<platform::Ref<GameObject>>& WeaponShopManager::buyList(Slot slot) {
    return slot == Slot::Primary ? assualtBuyButton : sniperBuyButton;
}
std::vector<platform::Ref<GameObject>>& WeaponShopManager::equipList(Slot slot) {
    return slot == Slot::Primary ? assualtEquipButton : sniperEquipButton;
}
std::vector<platform::Ref<GameObject>>& WeaponShopManager::equippedList(Slot slot) {
    return slot == Slot::Primary ? assualtEquippedButton : sniperEquippedButton;
}

void WeaponShopManager::bindMembers(platform::Binder<WeaponShopManager>& b) {
    b.field("weaponShopPanel", &WeaponShopManager::weaponShopPanel);
    b.field("weaponUpgradePanel", &WeaponShopManager::weaponUpgradePanel);
    b.field("assualtGunPanel", &WeaponShopManager::assualtGunPanel);
    b.field("sniperGunPanel", &WeaponShopManager::sniperGunPanel);
    b.field("elitePackagePanel", &WeaponShopManager::elitePackagePanel);
    b.field("assualtGunPressedButton", &WeaponShopManager::assualtGunPressedButton);
    b.field("sniperGunPressedButton", &WeaponShopManager::sniperGunPressedButton);
    b.field("elitePackagePressedButton", &WeaponShopManager::elitePackagePressedButton);
    b.field("assualtBuyButton", &WeaponShopManager::assualtBuyButton);
    b.field("assualtEquipButton", &WeaponShopManager::assualtEquipButton);
    b.field("assualtEquippedButton", &WeaponShopManager::assualtEquippedButton);
    b.field("sniperBuyButton", &WeaponShopManager::sniperBuyButton);
    b.field("sniperEquipButton", &WeaponShopManager::sniperEquipButton);
    b.field("sniperEquippedButton", &WeaponShopManager::sniperEquippedButton);
    b.method("_AssualtButton", &WeaponShopManager::_AssualtButton);
    b.method("_SniperButton", &WeaponShopManager::_SniperButton);
    b.method("_ElitePackageButton", &WeaponShopManager::_ElitePackageButton);
    b.method("_BuyButton", &WeaponShopManager::_BuyButton);
    b.methodWith<std::string>("_EquipButton", [](WeaponShopManager& self, std::string name) { self._EquipButton(name); });
    b.methodWith<int>("_EquipButton", [](WeaponShopManager& self, int number) { self._EquipButton(number); });
    b.method("_UpgradeButton", &WeaponShopManager::_UpgradeButton);
    b.method("_BuyElitePackageButton", &WeaponShopManager::_BuyElitePackageButton);
    b.method("_BuyLuxuryPackageButton", &WeaponShopManager::_BuyLuxuryPackageButton);
    b.method("ShowPanel", &WeaponShopManager::ShowPanel);
    b.method("InitWeapons", &WeaponShopManager::InitWeapons);
    b.method("HideAllAssualtEquippedButtons", &WeaponShopManager::HideAllAssualtEquippedButtons);
    b.method("HideAllSniperEquippedButtons", &WeaponShopManager::HideAllSniperEquippedButtons);
}

}  // namespace armoury
