/*
 * Builds the mission briefing: objectives, weapon choice, supplies for sale, the start button and
 * two free-trial offers. Two components sit on the panel, a presenter for the offers and a
 * controller, and the presenter gets a pointer to the controller. Most of the work is creating an
 * object and storing its address in the controller's field, so that the controller can later
 * change what is shown. Prices and the energy cost are read from the economy catalogue while the
 * scene is built and become part of the button captions.
 */
#include <string>
#include <vector>

#include "frontend/MainMenuManager.h"
#include "frontend/MissionSelectionManager.h"
#include "frontend/PromotionOfferPresenter.h"
#include "locale_audio/LanguageTextComponent.h"
#include "profile/EconomyCatalogue.h"
#include "profile/WeaponCatalogue.h"
#include "profile/ProfileKeys.h"
#include "scenes/mainmenu/internal/MainMenuPanels.h"
#include "scenes/SceneKit.h"
#include "scenes/internal/LocalisedLabels.h"

namespace scenes {

namespace {

using frontend::MissionSelectionManager;

// One hidden model per catalogue weapon, named after its slot list and the weapon ("Primary-MK16").
std::vector<platform::Ref<platform::GameObject>> weaponModels(platform::Engine& e, platform::GameObject& parent,
                                                const std::string& slotName) {
    platform::GameObject& holder = object(e, slotName + "WeaponModels", &parent);
    // Any slot name other than "Primary" gets the secondary key.
    platform::markTitleKey(holder, slotName == "Primary" ? "primary" : "secondary");
    std::vector<platform::Ref<platform::GameObject>> models;
    // The loop takes the whole catalogue and does not filter by slot. Both of the controller's
    // lists therefore have the same length and order, and one index means the same weapon in each.
    for (const auto& weapon : profile::WeaponCatalogue::all()) {
        const std::string name(weapon.name);
        // The last argument creates the model inactive. For the weapon MK16 in the primary list
        // the object is "Primary-MK16" and its mesh text is "[MK16]".
        platform::GameObject& model = object(e, slotName + "-" + name, &holder, false);
        model.addComponent<platform::TextMesh>().text = "[" + name + "]";
        platform::markPicture(model, name);
        models.push_back(&model);
    }
    return models;
}

// Makes one offer as a sub-panel of the briefing, with the prefix keeping object names apart
// ("AssaultFreeButton", "SniperFreeButton"). Both offers bind the same two handlers without an
// argument, so a press does not itself say which offer it came from.
platform::GameObject& promotionPanel(platform::Engine& e, platform::GameObject& briefingPanel,
                                     MissionSelectionManager& c, const std::string& prefix,
                                     const std::string& english, const std::string& chinese) {
    // This calls the panel helper. A parameter named panel, as the fill functions have, would hide
    // that helper, which is why sub-panels are made out here.
    platform::GameObject& p = panel(e, prefix + "PromotionPanel", &briefingPanel);
    localisedText(e, prefix + "PromotionText", &p, english, chinese);
    localisedButton(e, prefix + "FreeButton", &p, c, "_FreeButton", "Try It Free", "免费试用");
    localisedButton(e, prefix + "CloseButton", &p, c, "_CloseButton", "No Thanks", "不用了");
    return p;
}

}  // namespace

void fillMissionSelectionPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    // The presenter comes first so that it runs just before the briefing at each showing.
    auto& presenter = panel.addComponent<frontend::PromotionOfferPresenter>();
    auto& c = panel.addComponent<MissionSelectionManager>();
    presenter.briefing = &c;
    // The briefing can lead to other panels, so it gets their addresses straight from the refs.
    // They are valid because the scene creates every panel before filling the first one.
    c.levelSelectionPanel = &refs.levelSelectionPanel;
    c.missionSelectionPanel = &panel;
    c.weaponShopPanel = &refs.weaponShopPanel;
    c.weaponUpgradePanel = &refs.weaponUpgradePanel;
    c.loadingPanel = &refs.loadingPanel;

    titled(localisedText(e, "BriefingTitle", &panel, "Mission Briefing", "任务简报"));
    // Texts made without a wording start with none and carry no language component; the controller
    // holds them through its fields. Labels with a fixed wording use localisedText instead.
    c.missionNumberText = &text(e, "MissionNumberText", &panel);
    localisedText(e, "ObjectivesLabel", &panel, "Objectives", "任务目标");
    c.firstObjectiveText = &text(e, "FirstObjectiveText", &panel);
    c.secondObjectiveText = &text(e, "SecondObjectiveText", &panel);
    c.thirdObjectiveText = &text(e, "ThirdObjectiveText", &panel);

    // The label follows the swaps for the scene's life, so it takes the language once at the
    // scene load and not at every showing of the panel.
    c.selectedWeaponText = &localisedText(e, "SelectedWeaponText", &panel, "Primary", "主武器");
    // The lookup result is used without a null check. That holds because localisedText has just
    // added the component to this same object, so keep the two lines together.
    c.selectedWeaponText->gameObject().getComponent<locale_audio::LanguageTextComponent>()->setEnabled(false);
    c.primaryWeapons = weaponModels(e, panel, "Primary");
    c.secondaryWeapons = weaponModels(e, panel, "Secondary");
    localisedButton(e, "SwitchButton", &panel, c, "_SwitchButton", "Switch Weapons", "切换武器");
    localisedButton(e, "UpgradePrimaryWeaponButton", &panel, c, "_UpgradePrimaryWeaponButton", "Upgrade Primary",
                    "升级主武器");
    localisedButton(e, "UpgradeSecondaryWeaponButton", &panel, c, "_UpgradeSecondaryWeaponButton",
                    "Upgrade Secondary", "升级副武器");
    localisedButton(e, "BriefingWeaponShopButton", &panel, c, "_WeaponShopButton", "Weapon Shop", "武器商店");

    localisedText(e, "GrenadeLabel", &panel, "Grenades", "手雷");
    // The "0" is only the starting text; the counter is reachable through the controller's field.
    c.grenadeAmountText = &text(e, "GrenadeAmountText", &panel, "0");
    // Grenades are priced in cash and health kits in gold. The key passed here selects the
    // currency named in the caption, so it has to agree with the catalogue field beside it.
    const Wording grenadePrice = priceOf(profile::keys::kCash, profile::EconomyCatalogue::values().grenadePriceInCash);
    localisedButton(e, "BuyGrenadeButton", &panel, c, "_BuyGrenadeButton", "Buy Grenade: " + grenadePrice.english,
                    "购买手雷:" + grenadePrice.chinese);
    localisedText(e, "HealthKitLabel", &panel, "Health Kits", "医疗包");
    c.healthKitAmountText = &text(e, "HealthKitAmountText", &panel, "0");
    const Wording kitPrice = priceOf(profile::keys::kGold, profile::EconomyCatalogue::values().healthKitPriceInGold);
    localisedButton(e, "BuyHealthKitButton", &panel, c, "_BuyHealthKitButton", "Buy Health Kit: " + kitPrice.english,
                    "购买医疗包:" + kitPrice.chinese);

    // What a start takes, as the run's economy has it ("Start: 5 Energy" with the game's values).
    const std::string takes = std::to_string(profile::EconomyCatalogue::values().energyPerMission);
    platform::markRole(localisedButton(e, "StartButton", &panel, c, "_StartButton", "Start: " + takes + " Energy",
                                       "开始:" + takes + " 能量")
                           .gameObject(),
                       platform::ScreenRole::Action);
    localisedButton(e, "BackToLevelSelectionButton", &panel, c, "_BackToLevelSelection", "Back", "返回");

    // The energy notice starts hidden and its text is a child, so showing the parent shows both.
    // It reuses the number from the start button: with a cost of 5 the button reads "Start: 5
    // Energy" and the notice "-5 Energy".
    c.energyAnim = &object(e, "EnergyAnim", &panel, false);
    localisedText(e, "EnergyAnimText", c.energyAnim, "-" + takes + " Energy", "-" + takes + " 能量");

    // Drawn over the briefing; the presenter puts a due offer on screen.
    c.assaultPromotionPanel =
        &promotionPanel(e, panel, c, "Assault", "Free trial: MK16, fully upgraded, until you are back in the menu",
                        "免费试用:满级 MK16,直到返回主菜单");
    c.sniperPromotionPanel =
        &promotionPanel(e, panel, c, "Sniper", "Free trial: DragonOv, fully upgraded, until you are back in the menu",
                        "免费试用:满级 DragonOv,直到返回主菜单");
}

}  // namespace scenes
