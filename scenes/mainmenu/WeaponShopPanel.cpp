/*
 * Builds the weapon shop as three pages, assault rifles, sniper rifles and packages, of which one
 * is visible at the start. Cards are generated from the weapon catalogue, and each card adds its
 * buttons and markers to lists in the shop manager, which is how the manager can reach them later.
 * The slot decides both the page and the set of lists. Purchases, equipping and tab changes go to
 * the shop manager; only Back goes to the main menu manager.
 */
#include <cstdint>
#include <string>

#include "armoury/WeaponShopManager.h"
#include "frontend/MainMenuManager.h"
#include "profile/WeaponCatalogue.h"
#include "scenes/mainmenu/internal/MainMenuPanels.h"
#include "scenes/SceneKit.h"
#include "scenes/internal/LocalisedLabels.h"

namespace scenes {

namespace {

using armoury::WeaponShopManager;
using platform::GameObject;
using profile::Currency;
using profile::Slot;
using profile::WeaponCatalogue;
using profile::WeaponInfo;

// The printed price comes from the same table that the purchase charges.
void priceLabel(platform::Engine& e, const std::string& name, GameObject* parent, profile::Price price) {
    const std::string amount = std::to_string(price.amount);
    // Every currency other than cash is printed as gold, so a further currency would need its own
    // branch.
    if (price.currency == Currency::Cash)
        localisedText(e, name, parent, amount + " Cash", amount + " 钞票");
    else
        localisedText(e, name, parent, amount + " Gold", amount + " 黄金");
}

// Builds one weapon's card and registers its buttons with the shop. Cards must be added in
// catalogue order, because each call appends to the end of the manager's lists and so fixes the
// positions in them.
void addWeaponCard(platform::Engine& e, GameObject& page, WeaponShopManager& shop, const WeaponInfo& weapon) {
    const std::string name(weapon.name);
    GameObject& card = object(e, name + "Card", &page);
    titled(text(e, name + "Name", &card, name));
    const bool primary = weapon.slot == Slot::Primary;

    // A weapon without a price gets neither a price label nor a buy button, and adds nothing to
    // the buy list. The equip and equipped lists get an entry for every weapon, so positions in
    // the buy list need not match theirs.
    if (weapon.price) {
        priceLabel(e, name + "Price", &card, *weapon.price);
        auto& buy = localisedButton(e, name + "BuyButton", &card, shop, "_BuyButton", "Buy", "购买", name);
        (primary ? shop.assaultBuyButton : shop.sniperBuyButton).push_back(&buy.gameObject());
    }

    // Both forms on every press: the slot's name key and number key stay together.
    auto& equip = localisedButton(e, name + "EquipButton", &card, shop, "_EquipButton", "Equip", "装备", name);
    // This adds a second listener with the same handler, so one press calls it once with the
    // weapon's name and once with its number. The cast gives the number the integer form of the
    // argument.
    equip.bind(shop, "_EquipButton", static_cast<std::int64_t>(weapon.number));
    (primary ? shop.assaultEquipButton : shop.sniperEquipButton).push_back(&equip.gameObject());
    // The card refresh shows the buy or the equip button of a buyable weapon.
    if (weapon.price) equip.gameObject().setActive(false);

    auto& equipped = localisedText(e, name + "EquippedMarker", &card, "Equipped", "已装备");
    // The marker exists on every card but starts hidden, and the manager gets it through the list
    // for its slot.
    equipped.gameObject().setActive(false);
    (primary ? shop.assaultEquippedButton : shop.sniperEquippedButton).push_back(&equipped.gameObject());

    // The upgrade button is made for every weapon, priced or not, and passes the weapon's name.
    localisedButton(e, name + "UpgradeButton", &card, shop, "_UpgradeButton", "Upgrade", "升级", name);
}

// Builds a package card from the catalogue entry for the given kind. Any kind other than Elite is
// treated as Luxury in the names, the title and the handler, so a third kind would need changes in
// each of those choices.
void addPackageCard(platform::Engine& e, GameObject& page, WeaponShopManager& shop, profile::WeaponPackageKind kind) {
    const bool elite = kind == profile::WeaponPackageKind::Elite;
    const profile::WeaponPackage& package = WeaponCatalogue::package(kind);
    const std::string prefix = elite ? "ElitePackage" : "LuxuryPackage";
    GameObject& card = object(e, prefix + "Card", &page);
    titled(localisedText(e, prefix + "Title", &card, elite ? "Elite Package" : "Luxury Package",
                         elite ? "精英礼包" : "豪华礼包"));
    const std::string grenades = std::to_string(package.grenades);
    const std::string kits = std::to_string(package.healthKits);
    // The contents line names exactly the first two weapons, so a package must have at least two,
    // and a third would not be mentioned. With weapons A and B it ends in "A + B".
    const std::string weapons = std::string(package.weapons[0]) + " + " + std::string(package.weapons[1]);
    localisedText(e, prefix + "Contents", &card, grenades + " Grenades + " + kits + " Health Kits + " + weapons,
                  grenades + " 手雷 + " + kits + " 医疗包 + " + weapons);
    priceLabel(e, prefix + "Price", &card, package.price);
    // The kind is expressed by the handler's name, not by an argument as on the weapon cards.
    localisedButton(e, prefix + "BuyButton", &card, shop, elite ? "_BuyElitePackageButton" : "_BuyLuxuryPackageButton",
                    "Buy", "购买");
}

// Makes the marked form of a tab's caption. It is a plain text without a listener; the tab button
// beside it takes the press.
GameObject& tabHighlight(platform::Engine& e, const std::string& name, GameObject& panel, const std::string& english,
                         const std::string& chinese, bool shown) {
    GameObject& highlight = localisedText(e, name, &panel, "▶ " + english, "▶ " + chinese).gameObject();
    highlight.setActive(shown);
    return highlight;
}

}  // namespace

void fillWeaponShopPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    auto& shop = panel.addComponent<WeaponShopManager>();
    shop.weaponShopPanel = &panel;
    shop.weaponUpgradePanel = &refs.weaponUpgradePanel;

    titled(localisedText(e, "WeaponShopTitle", &panel, "Weapon Shop", "武器商店"));

    localisedButton(e, "AssualtTabButton", &panel, shop, "_AssualtButton", "Assault Rifles", "突击步枪");
    localisedButton(e, "SniperTabButton", &panel, shop, "_SniperButton", "Sniper Rifles", "狙击步枪");
    localisedButton(e, "ElitePackageTabButton", &panel, shop, "_ElitePackageButton", "Packages", "礼包");
    // The starting states have to match those of the pages below: the assault highlight and the
    // assault page are on, the other two of each are off.
    shop.assaultGunPressedButton = &tabHighlight(e, "AssualtTabSelected", panel, "Assault Rifles", "突击步枪", true);
    shop.sniperGunPressedButton = &tabHighlight(e, "SniperTabSelected", panel, "Sniper Rifles", "狙击步枪", false);
    shop.elitePackagePressedButton = &tabHighlight(e, "ElitePackageTabSelected", panel, "Packages", "礼包", false);

    // The pages are separate children of the panel, so switching tabs is a matter of activating
    // one and hiding the others.
    GameObject& assault = object(e, "AssualtGunPanel", &panel, true);
    GameObject& sniper = object(e, "SniperGunPanel", &panel, false);
    GameObject& packages = object(e, "ElitePackagePanel", &panel, false);
    platform::markTitleKey(assault, "assault");
    platform::markTitleKey(sniper, "sniper");
    platform::markTitleKey(packages, "packages");
    shop.assaultGunPanel = &assault;
    shop.sniperGunPanel = &sniper;
    shop.elitePackagePanel = &packages;

    // The slot picks the page here, and addWeaponCard picks the lists from the weapon's own slot,
    // so both follow from the same catalogue field.
    for (const WeaponInfo& weapon : WeaponCatalogue::inSlot(Slot::Primary)) addWeaponCard(e, assault, shop, weapon);
    for (const WeaponInfo& weapon : WeaponCatalogue::inSlot(Slot::Secondary)) addWeaponCard(e, sniper, shop, weapon);
    addPackageCard(e, packages, shop, profile::WeaponPackageKind::Elite);
    addPackageCard(e, packages, shop, profile::WeaponPackageKind::Luxury);

    localisedButton(e, "WeaponShopBackButton", &panel, refs.manager, "_BackToMainMenu", "Back", "返回");
}

}  // namespace scenes
