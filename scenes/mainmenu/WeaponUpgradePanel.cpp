/*
 * Builds the weapon upgrade panel: a picture per weapon, four tracks with a bar and a tab each,
 * and the price with its upgrade button. A small table describes the tracks, and two loops over it
 * create the bars and the tabs in the same order. Created objects are stored in the upgrade
 * manager's fields and lists, which it needs to switch them. Pictures, tab highlights and the
 * finished marker start hidden, so the panel shows no weapon or selected track until something
 * activates one.
 */
#include <string>

#include "armoury/WeaponUpgradeManager.h"
#include "profile/WeaponCatalogue.h"
#include "scenes/mainmenu/internal/MainMenuPanels.h"
#include "scenes/SceneKit.h"
#include "scenes/internal/LocalisedLabels.h"

namespace scenes {

namespace {

using armoury::WeaponUpgradeManager;
using platform::GameObject;

// One row per track. The pointer to member names the manager's field that receives the bar, which
// lets a single loop fill four different fields.
struct TrackParts {
    std::string prefix;
    std::string english;
    std::string chinese;
    std::string handler;
    platform::Ref<platform::Image> WeaponUpgradeManager::*bar;
};

// In the order of the tabs' highlights: damage, burst, bullets, range.
const TrackParts kTracks[] = {
    {"Damage", "Damage", "伤害", "_DamageButton", &WeaponUpgradeManager::damageFillBar},
    {"Burst", "Burst", "连发", "_BurstButton", &WeaponUpgradeManager::burstFillBar},
    {"Bullets", "Bullets", "弹夹", "_BulletButton", &WeaponUpgradeManager::bulletFillBar},
    {"Range", "Range", "射程", "_RangeButton", &WeaponUpgradeManager::rangeFillBar},
};

// Returns the object it was given, so that creating, hiding and storing fit into one expression.
GameObject& hidden(GameObject& o) {
    o.setActive(false);
    return o;
}

// An icon that also names itself, so the prompt can tell cash from gold.
GameObject& currencyIcon(platform::Engine& e, const std::string& name, GameObject& parent, const std::string& sprite,
                         const std::string& english, const std::string& chinese) {
    GameObject& icon = image(e, name, &parent, sprite).gameObject();
    // The text is added to the icon's own object, so hiding the icon hides its name as well.
    localise(icon.addComponent<platform::Text>(), english, chinese);
    return icon;
}

}  // namespace

void fillWeaponUpgradePanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    auto& upgrade = panel.addComponent<WeaponUpgradeManager>();
    upgrade.weaponShopPanel = &refs.weaponShopPanel;
    upgrade.weaponUpgradePanel = &panel;

    titled(localisedText(e, "WeaponUpgradeTitle", &panel, "Weapon Upgrades", "武器升级"));

    GameObject& models = object(e, "WeaponModels", &panel);
    // The pictures are appended in catalogue order, so a position in the manager's list is the
    // weapon's position in the catalogue. A weapon named MK16 gives the object "MK16Model" and the
    // sprite "MK16_model".
    for (const profile::WeaponInfo& weapon : profile::WeaponCatalogue::all()) {
        const std::string name(weapon.name);
        upgrade.weapons.push_back(&hidden(image(e, name + "Model", &models, name + "_model").gameObject()));
    }
    upgrade.weaponNameText = &text(e, "WeaponNameText", &panel);

    for (const TrackParts& track : kTracks) {
        localisedText(e, track.prefix + "BarLabel", &panel, track.english, track.chinese);
        platform::Image& bar = image(e, track.prefix + "FillBar", &panel, "fill_bar");
        platform::markRole(bar.gameObject(), platform::ScreenRole::Bar);
        // The bar's text has the plain name "Text" for every track and is stored in no field here,
        // so it can only be found as a child of its bar. Keep the name and the parent.
        text(e, "Text", &bar.gameObject());
        // For the first row this is the same as assigning upgrade.damageFillBar.
        upgrade.*track.bar = &bar;
    }

    for (const TrackParts& track : kTracks) {
        localisedButton(e, track.prefix + "TabButton", &panel, upgrade, track.handler, track.english, track.chinese);
        GameObject& highlight =
            localisedText(e, track.prefix + "TabSelected", &panel, "▶ " + track.english, "▶ " + track.chinese)
                .gameObject();
        // The list follows the table: position 0 is damage and position 3 is range. Reordering the
        // table moves the highlights in the list too.
        upgrade.buttons.push_back(&hidden(highlight));
    }

    upgrade.priceText = &text(e, "PriceText", &panel);
    upgrade.cashImage = &currencyIcon(e, "CashIcon", panel, "cash_icon", "Cash", "钞票");
    // Cash is the icon visible at the start and gold is hidden, so the two do not show together.
    upgrade.goldImage = &hidden(currencyIcon(e, "GoldIcon", panel, "gold_icon", "Gold", "黄金"));
    upgrade.upgradeButton =
        &localisedButton(e, "UpgradeStepButton", &panel, upgrade, "_UpgradeButton", "Upgrade", "升级").gameObject();
    // The marker is the counterpart of the upgrade button, which starts visible.
    upgrade.upgradedButton = &hidden(localisedText(e, "UpgradedMarker", &panel, "Upgraded", "已满级").gameObject());
    upgrade.burstParticleEffect = &hidden(image(e, "BurstParticleEffect", &panel, "burst_particles").gameObject());

    // Back is handled by the upgrade manager and leads to the weapon shop, which is why the shop
    // panel was stored at the top.
    localisedButton(e, "WeaponUpgradeBackButton", &panel, upgrade, "_BackToWeaponShop", "Back", "返回");
}

}  // namespace scenes
