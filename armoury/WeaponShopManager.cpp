/*
 * Runs the weapon shop panel: its pages, buying and equipping weapons, the two packages and the
 * way to the upgrade panel. Ownership, equipped names and balances live in the engine's key-value
 * store, while the catalogue supplies prices, slots and card positions. Enabling the panel redraws
 * the cards from the store; after that, button handlers write the store and update the objects
 * they affect. A purchase the balance does not cover opens the matching currency shop instead. The
 * why methods repeat the purchase checks without changing anything, so they must stay in step with
 * the buy methods.
 */
#include "armoury/WeaponShopManager.h"

#include <cstddef>
#include <cstdint>

#include "ads/internal/AdShow.h"
#include "frontend/GoodsLimit.h"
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
// The equip and equipped lists include the starting weapon, so they run one ahead of the buy list:
// slot place 3 is entry 2 here and entry 1 in buyIndex.
std::int32_t cardIndex(const WeaponInfo& weapon) { return weapon.slotPlace - 1; }

// These keys hold weapon names and drive the markers. The weapon numbers under kPrimaryWeapon and
// kSecondaryWeapon are separate entries.
std::string_view equippedNameKey(Slot slot) {
    return slot == Slot::Primary ? keys::kPrimaryEquippedWeapon : keys::kSecondaryEquippedWeapon;
}

// Goes through the main menu's shared instance and does nothing when there is none.
void openShopOf(profile::Currency currency) {
    if (!MainMenuManager::instance) return;
    if (currency == profile::Currency::Cash)
        MainMenuManager::instance->onCashShopButton();
    else
        MainMenuManager::instance->onGoldShopButton();
}

void refreshCurrencyTexts() {
    if (MainMenuManager::instance) MainMenuManager::instance->updateText();
}

}  // namespace

// Opens on the assault page whichever page was showing before, then brings the cards up to date
// with the store.
void WeaponShopManager::onEnable() {
    showPanel(assaultGunPanel);
    show(assaultGunPressedButton);
    hide(sniperGunPressedButton);
    hide(elitePackagePressedButton);
    initWeapons();
}

void WeaponShopManager::onDisable() {
    hide(assaultGunPanel);
    hide(sniperGunPanel);
}

// Hides all three pages before showing one, because panelToShow is normally among those just
// hidden; the reverse order would leave it hidden.
void WeaponShopManager::showPanel(GameObject* panelToShow) {
    hide(assaultGunPanel);
    hide(sniperGunPanel);
    hide(elitePackagePanel);
    show(panelToShow);
}

// Also run after a package sale, as that can change ownership in either slot. Weapons without a
// price are passed over, so their buy and equip controls keep their state.
void WeaponShopManager::initWeapons() {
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

// Clears the markers of this weapon's slot first, so that the previously equipped weapon loses its
// marker. The other slot's markers are untouched.
void WeaponShopManager::showEquippedMarker(const WeaponInfo& weapon) {
    if (weapon.slot == Slot::Primary)
        hideAllAssaultEquippedButtons();
    else
        hideAllSniperEquippedButtons();
    show(entryAt(equippedList(weapon.slot), cardIndex(weapon)));
}

// Each list needs its own index: a weapon at slot place 2 has buy entry 0 but equip entry 1.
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

void WeaponShopManager::hideAllAssaultEquippedButtons() {
    for (GameObject* marker : assaultEquippedButton) hide(marker);
}

void WeaponShopManager::hideAllSniperEquippedButtons() {
    for (GameObject* marker : sniperEquippedButton) hide(marker);
}

// The chosen highlight is left out of the hiding loop, so pressing the tab that is already open
// does not switch its highlight off and on.
void WeaponShopManager::selectTab(GameObject* page, GameObject* highlight) {
    MusicController::click();
    showPanel(page);
    for (GameObject* h : {assaultGunPressedButton, sniperGunPressedButton, elitePackagePressedButton})
        if (h != highlight) hide(h);
    show(highlight);
}

void WeaponShopManager::onAssaultButton() { selectTab(assaultGunPanel, assaultGunPressedButton); }

void WeaponShopManager::onSniperButton() {
    // The ad call comes before the page switch here and on the package tab; the assault tab makes
    // none.
    ads::AdShow::adCom();
    selectTab(sniperGunPanel, sniperGunPressedButton);
}

void WeaponShopManager::onElitePackageButton() {
    ads::AdShow::adCom();
    selectTab(elitePackagePanel, elitePackagePressedButton);
}

// Mirrors the checks in onBuyButton. An empty result means there is no reason to give: the
// argument is not text, the weapon is unknown or has no price, or the balance covers it.
std::optional<platform::NoChangeReason> WeaponShopManager::whyBuyDoesNothing(
    const platform::FieldValue& weaponName) const {
    const auto* name = std::get_if<std::string>(&weaponName);
    const auto weapon = name ? WeaponCatalogue::byName(*name) : std::nullopt;
    if (!weapon || !weapon->price) return std::nullopt;
    const profile::Price price = *weapon->price;
    const std::int32_t has = engine().store().getInt(WeaponCatalogue::currencyKey(price.currency));
    if (has >= price.amount) return std::nullopt;
    const bool cash = price.currency == profile::Currency::Cash;
    // With 300 held and a price of 500 this gives "300 of 500", which follows "not enough cash: "
    // or "not enough gold: ".
    const std::string of = std::to_string(has) + " of " + std::to_string(price.amount);
    const std::string chineseOf = std::to_string(has) + " / " + std::to_string(price.amount);
    return platform::NoChangeReason{std::string(cash ? "not enough cash: " : "not enough gold: ") + of,
                                    std::string(cash ? "钞票不足:" : "黄金不足:") + chineseOf,
                                    cash ? "the cash shop opens" : "the gold shop opens",
                                    cash ? "钞票商店已打开" : "黄金商店已打开"};
}

void WeaponShopManager::onBuyButton(const std::string& weaponName) {
    MusicController::click();
    const auto weapon = WeaponCatalogue::byName(weaponName);
    // An unknown weapon or one without a price gets the click sound and nothing else.
    if (!weapon || !weapon->price) return;
    auto& store = engine().store();
    const profile::Price price = *weapon->price;
    const std::string_view currencyKey = WeaponCatalogue::currencyKey(price.currency);
    // A balance equal to the price is enough: 500 held buys at 500, while 499 opens the shop and
    // leaves the store as it was.
    if (store.getInt(currencyKey) < price.amount) {
        openShopOf(price.currency);
        return;
    }
    // The weapon's own name is the key that records ownership, so renaming a weapon in the
    // catalogue would detach it from saved purchases.
    store.setInt(weapon->name, 1);
    profile::addInt(store, currencyKey, -price.amount);
    // Must follow the deduction, or the menu would still show the old balance.
    refreshCurrencyTexts();
    showCardAsOwned(*weapon, true);
}

// Equips by name: moves the marker and stores the name in the slot the catalogue gives the weapon.
// It leaves the weapon number alone, which the other overload writes.
void WeaponShopManager::onEquipButton(const std::string& weaponName) {
    MusicController::click();
    const auto weapon = WeaponCatalogue::byName(weaponName);
    if (!weapon) return;
    showEquippedMarker(*weapon);
    engine().store().setText(equippedNameKey(weapon->slot), weapon->name);
}

// Equips by number: this is the value LoadoutHooks::atInventoryStart reads to decide what the
// player carries. A number that belongs to no slot is ignored, and the markers do not change here.
void WeaponShopManager::onEquipButton(int weaponNumber) {
    const auto slot = WeaponCatalogue::slotOfNumber(weaponNumber);
    if (!slot) return;
    engine().store().setInt(*slot == Slot::Primary ? keys::kPrimaryWeapon : keys::kSecondaryWeapon, weaponNumber);
}

void WeaponShopManager::onUpgradeButton(const std::string& weaponName) {
    ads::AdShow::adCom();
    MusicController::click();
    // Stored before the upgrade panel is shown, because WeaponUpgradeManager reads this key in its
    // onEnable.
    engine().store().setText(keys::kSelectedWeaponForUpgrade, weaponName);
    hide(weaponShopPanel);
    show(weaponUpgradePanel);
}

void WeaponShopManager::onBuyElitePackageButton() { buyPackage(profile::WeaponPackageKind::Elite); }
void WeaponShopManager::onBuyLuxuryPackageButton() { buyPackage(profile::WeaponPackageKind::Luxury); }

std::optional<platform::NoChangeReason> WeaponShopManager::whyElitePackageDoesNothing() const {
    return whyPackageDoesNothing(profile::WeaponPackageKind::Elite);
}
std::optional<platform::NoChangeReason> WeaponShopManager::whyLuxuryPackageDoesNothing() const {
    return whyPackageDoesNothing(profile::WeaponPackageKind::Luxury);
}

// The rule buyPackage applies once the price is there: all of the package's goods, or nothing.
std::optional<platform::NoChangeReason> WeaponShopManager::whyPackageDoesNothing(profile::WeaponPackageKind kind) const {
    const profile::WeaponPackage& package = WeaponCatalogue::package(kind);
    const auto& store = engine().store();
    // Too small a balance is not reported, since buyPackage then opens a currency shop and the
    // press does have an effect.
    if (store.getInt(WeaponCatalogue::currencyKey(package.price.currency)) < package.price.amount) return std::nullopt;
    // Grenades are checked first, so when neither kind of goods fits, only the grenade reason is
    // returned.
    if (auto why = frontend::whyGoodsDoNotFit(store, keys::kGrenade, package.grenades)) return why;
    return frontend::whyGoodsDoNotFit(store, keys::kHealthKit, package.healthKits);
}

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
    // Both additions are tested before either is made. Testing each one just before adding it
    // could hand out grenades and then stop at the health kits, with nothing charged.
    if (!profile::addsInFull(store, keys::kGrenade, package.grenades) ||
        !profile::addsInFull(store, keys::kHealthKit, package.healthKits))
        return;
    profile::addInt(store, keys::kGrenade, package.grenades);
    profile::addInt(store, keys::kHealthKit, package.healthKits);
    // Writing 1 again for a weapon already owned changes nothing.
    for (std::string_view weapon : package.weapons) store.setInt(weapon, 1);
    initWeapons();
    // Every early return lies above this point, so the price is taken only when the goods have
    // been added.
    profile::addInt(store, currencyKey, -package.price.amount);
    refreshCurrencyTexts();
}

// These three pickers return the bound member list itself, not a copy, and treat any slot other
// than Primary as the sniper one.
std::vector<platform::Ref<GameObject>>& WeaponShopManager::buyList(Slot slot) {
    return slot == Slot::Primary ? assaultBuyButton : sniperBuyButton;
}
std::vector<platform::Ref<GameObject>>& WeaponShopManager::equipList(Slot slot) {
    return slot == Slot::Primary ? assaultEquipButton : sniperEquipButton;
}
std::vector<platform::Ref<GameObject>>& WeaponShopManager::equippedList(Slot slot) {
    return slot == Slot::Primary ? assaultEquippedButton : sniperEquippedButton;
}

// The strings are the names the members are bound under. Some are spelled differently from the C++
// members, so renaming a member must not be carried over into its string.
void WeaponShopManager::bindMembers(platform::Binder<WeaponShopManager>& b) {
    b.field("weaponShopPanel", &WeaponShopManager::weaponShopPanel);
    b.field("weaponUpgradePanel", &WeaponShopManager::weaponUpgradePanel);
    b.field("assualtGunPanel", &WeaponShopManager::assaultGunPanel);
    b.field("sniperGunPanel", &WeaponShopManager::sniperGunPanel);
    b.field("elitePackagePanel", &WeaponShopManager::elitePackagePanel);
    b.field("assualtGunPressedButton", &WeaponShopManager::assaultGunPressedButton);
    b.field("sniperGunPressedButton", &WeaponShopManager::sniperGunPressedButton);
    b.field("elitePackagePressedButton", &WeaponShopManager::elitePackagePressedButton);
    b.field("assualtBuyButton", &WeaponShopManager::assaultBuyButton);
    b.field("assualtEquipButton", &WeaponShopManager::assaultEquipButton);
    b.field("assualtEquippedButton", &WeaponShopManager::assaultEquippedButton);
    b.field("sniperBuyButton", &WeaponShopManager::sniperBuyButton);
    b.field("sniperEquipButton", &WeaponShopManager::sniperEquipButton);
    b.field("sniperEquippedButton", &WeaponShopManager::sniperEquippedButton);
    b.method("_AssualtButton", &WeaponShopManager::onAssaultButton);
    b.method("_SniperButton", &WeaponShopManager::onSniperButton);
    b.method("_ElitePackageButton", &WeaponShopManager::onElitePackageButton);
    b.method("_BuyButton", &WeaponShopManager::onBuyButton);
    // Paired with the method above through the same name, so the two strings must change together.
    b.whyNothing("_BuyButton", &WeaponShopManager::whyBuyDoesNothing);
    // Two overloads share this bound name and are told apart by argument type. The lambdas choose
    // the overload, which a bare member pointer could not do unaided.
    b.methodWith<std::string>("_EquipButton", [](WeaponShopManager& self, std::string name) { self.onEquipButton(name); });
    b.methodWith<int>("_EquipButton", [](WeaponShopManager& self, int number) { self.onEquipButton(number); });
    b.method("_UpgradeButton", &WeaponShopManager::onUpgradeButton);
    b.method("_BuyElitePackageButton", &WeaponShopManager::onBuyElitePackageButton);
    b.whyNothing("_BuyElitePackageButton", &WeaponShopManager::whyElitePackageDoesNothing);
    b.method("_BuyLuxuryPackageButton", &WeaponShopManager::onBuyLuxuryPackageButton);
    b.whyNothing("_BuyLuxuryPackageButton", &WeaponShopManager::whyLuxuryPackageDoesNothing);
    b.method("ShowPanel", &WeaponShopManager::showPanel);
    b.method("InitWeapons", &WeaponShopManager::initWeapons);
    b.method("HideAllAssualtEquippedButtons", &WeaponShopManager::hideAllAssaultEquippedButtons);
    b.method("HideAllSniperEquippedButtons", &WeaponShopManager::hideAllSniperEquippedButtons);
}

}  // namespace armoury
