/*
 * Drives the briefing a player sees between choosing a mission and loading it. The profile store
 * is the shared state: each button handler writes its result there, and the display methods read
 * it back, so no weapon or amount is cached here. Showing the panel either marks a due trial
 * offer, which leaves the briefing unfilled until the offer is answered, or refreshes everything
 * at once. A start takes its energy first, then runs a short routine that ends on the loading
 * panel. While that routine runs, startPending blocks the buttons that leave the briefing, and
 * onDisable uses the same flag to recognise a start that was cut short.
 */
#include "frontend/MissionSelectionManager.h"

#include "ads/AD.h"
#include "ads/internal/AdShow.h"
#include "ads/AdvertisingSystem.h"
#include "frontend/GoodsLimit.h"
#include "frontend/MainMenuManager.h"
#include "locale_audio/LanguageManager.h"
#include "locale_audio/MusicController.h"
#include "platform/Engine.h"
#include "profile/MissionCatalogue.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "profile/WeaponCatalogue.h"
#include "profile/internal/WeaponTrials.h"

namespace frontend {

namespace keys = profile::keys;
using locale_audio::Language;
using locale_audio::LanguageManager;
using locale_audio::MusicController;
using platform::GameObject;
using profile::Track;
using profile::WeaponCatalogue;

namespace {

const std::string kPurchaseSucceededEnglish = "Purchase succeeded!";
const std::string kPurchaseSucceededChinese = "购买成功!";
const std::string kPrimaryEnglish = "Primary";
const std::string kPrimaryChinese = "主武器";
const std::string kSecondaryEnglish = "Secondary";
const std::string kSecondaryChinese = "副武器";
// The mission number is appended directly, so both prefixes keep their trailing space: mission 5
// reads "Mission 5".
const std::string kMissionEnglish = "Mission ";
const std::string kMissionChinese = "任务 ";

// Both names must exist in the weapon catalogue, because takeTrial uses the looked-up entry
// without testing for an empty result.
constexpr std::string_view kAssaultTrialWeapon = "MK16";
constexpr std::string_view kSniperTrialWeapon = "DragonOv";

using platform::hide;
using platform::show;
using platform::setText;
bool chinese() { return LanguageManager::mLanguage == Language::Chinese; }

void hideAll(const std::vector<platform::Ref<GameObject>>& models) {
    for (GameObject* m : models) hide(m);
}

// Shows the model of the named weapon; a name outside the catalogue shows none.
void showModelOf(const std::vector<platform::Ref<GameObject>>& models, const std::string& weaponName) {
    // Hiding comes before the lookup, so an unknown name leaves the slot empty instead of keeping
    // the previous weapon on show.
    hideAll(models);
    const auto weapon = WeaponCatalogue::byName(weaponName);
    if (!weapon) return;
    // The position indexes the list directly, so the models must be stored in catalogue order.
    // With ten models the valid positions are 0 to 9; a negative position turns into a huge
    // unsigned value and fails the bounds test below.
    const auto index = static_cast<std::size_t>(weapon->cataloguePosition);
    if (index < models.size()) show(models[index]);
}

// Does nothing when no main menu is live; the new amounts are in the store either way.
void refreshMainMenuCurrencies() {
    if (MainMenuManager::instance) MainMenuManager::instance->updateText();
}

}  // namespace

// When an offer has just been marked, the refresh is left to onFreeButton or onCloseButton, which
// both end with it.
void MissionSelectionManager::onEnable() {
    if (markDueOffer()) return;
    refresh();
}

// Runs when the panel is hidden and also when just this component is switched off. The models go
// in both cases, and the next onEnable brings them back through refresh or, after an offer,
// through its buttons. The refund needs the object itself to be inactive, so a component disabled
// under an overlay keeps its running start.
void MissionSelectionManager::onDisable() {
    hideModels();
    // A start stopped half-way (the panel hidden within its wait, which no button of the
    // briefing does any more, but a shop opened before the start and left by buying energy
    // does) gives its energy back and leaves no animation up for the next showing.
    if (!gameObject().activeInHierarchy() && startPending) {
        hide(energyAnim);
        startPending = false;
        // Returns the same catalogue amount that onStartButton took: with a cost of 5, energy that
        // went from 12 to 7 is 12 again.
        profile::addInt(engine().store(), keys::kEnergy, profile::EconomyCatalogue::values().energyPerMission);
        // Lifts the main menu's block on leaving or changing the mission, since no start is under
        // way any more.
        if (MainMenuManager::instance) MainMenuManager::instance->missionStarting = false;
        refreshMainMenuCurrencies();
    }
}

// The offer's own panel is put on screen by the scene; here the offer is only marked, and
// the briefing waits for its free or close button.
bool MissionSelectionManager::markDueOffer() {
    auto& store = engine().store();
    const auto due = profile::dueTrialOffer(store, store.getInt(keys::kSelectedLevelIndex));
    if (!due) return false;
    // Written as soon as the offer is found, before the player answers. Taking the trial later
    // replaces this mark with kTaken, while closing the offer leaves it as it is.
    store.setInt(due->promotionKey, profile::trial::kOffered);
    hideModels();
    return true;
}

void MissionSelectionManager::refresh() {
    initMissions();
    initWeapons();
    updateText();
}

void MissionSelectionManager::hideModels() {
    hideAll(primaryWeapons);
    hideAll(secondaryWeapons);
}

void MissionSelectionManager::initMissions() {
    const std::int32_t mission = engine().store().getInt(keys::kSelectedLevelIndex);
    const bool zh = chinese();
    setText(missionNumberText, (zh ? kMissionChinese : kMissionEnglish) + std::to_string(mission));
    setText(firstObjectiveText, std::string(profile::MissionCatalogue::kFirstObjective.in(zh)));
    // The second and third objectives are optional results; when one is empty, its text field
    // keeps what it showed before.
    const auto second = profile::MissionCatalogue::objectiveText(mission, profile::ObjectiveLine::Second, zh);
    const auto third = profile::MissionCatalogue::objectiveText(mission, profile::ObjectiveLine::Third, zh);
    if (second) setText(secondObjectiveText, std::string(*second));
    if (third) setText(thirdObjectiveText, std::string(*third));
}

void MissionSelectionManager::initWeapons() {
    auto& store = engine().store();
    showModelOf(primaryWeapons, store.getText(keys::kPrimaryEquippedWeapon));
    showModelOf(secondaryWeapons, store.getText(keys::kSecondaryEquippedWeapon));
}

void MissionSelectionManager::updateText() {
    auto& store = engine().store();
    setText(grenadeAmountText, std::to_string(store.getInt(keys::kGrenade)));
    setText(healthKitAmountText, std::to_string(store.getInt(keys::kHealthKit)));
}

// Hides the whole group first, including the target if it belongs to it, so exactly one of these
// panels remains. Hiding the briefing panel leads to onDisable, which matters to callers that have
// a start in progress.
void MissionSelectionManager::showPanel(GameObject* panel) {
    hide(levelSelectionPanel);
    hide(missionSelectionPanel);
    hide(weaponShopPanel);
    hide(weaponUpgradePanel);
    hide(loadingPanel);
    show(panel);
}

void MissionSelectionManager::onSwitchButton() {
    MusicController::click();
    auto& store = engine().store();
    // The primary name has to be held aside, as the next line overwrites it. A weapon is stored as
    // a name and a number under separate keys, and both must be swapped or a slot would describe
    // two different weapons.
    const std::string primaryName = store.getText(keys::kPrimaryEquippedWeapon);
    store.setText(keys::kPrimaryEquippedWeapon, store.getText(keys::kSecondaryEquippedWeapon));
    store.setText(keys::kSecondaryEquippedWeapon, primaryName);
    const std::int32_t primaryNumber = store.getInt(keys::kPrimaryWeapon);
    store.setInt(keys::kPrimaryWeapon, store.getInt(keys::kSecondaryWeapon));
    store.setInt(keys::kSecondaryWeapon, primaryNumber);
    // The flag picks the label and nothing else: from false, the first press shows "Secondary" and
    // the second shows "Primary" again. The weapons come from the store.
    if (isSwitched) {
        isSwitched = false;
        setText(selectedWeaponText, LanguageManager::pick(kPrimaryChinese, kPrimaryEnglish));
    } else {
        isSwitched = true;
        setText(selectedWeaponText, LanguageManager::pick(kSecondaryChinese, kSecondaryEnglish));
    }
    initWeapons();
}

void MissionSelectionManager::onUpgradePrimaryWeaponButton() {
    if (startPending) return;
    MusicController::click();
    auto& store = engine().store();
    // The choice is stored before the upgrade panel is shown, so it is already in place when that
    // panel becomes active.
    store.setText(keys::kSelectedWeaponForUpgrade, store.getText(keys::kPrimaryEquippedWeapon));
    showPanel(weaponUpgradePanel);
}

void MissionSelectionManager::onUpgradeSecondaryWeaponButton() {
    if (startPending) return;
    auto& store = engine().store();
    store.setText(keys::kSelectedWeaponForUpgrade, store.getText(keys::kSecondaryEquippedWeapon));
    showPanel(weaponUpgradePanel);
}

void MissionSelectionManager::onBuyGrenadeButton() {
    buy(keys::kCash, profile::EconomyCatalogue::values().grenadePriceInCash, keys::kGrenade, &MainMenuManager::onCashShopButton);
}

void MissionSelectionManager::onBuyHealthKitButton() {
    buy(keys::kGold, profile::EconomyCatalogue::values().healthKitPriceInGold, keys::kHealthKit, &MainMenuManager::onGoldShopButton);
}

// Too little cash gives no reason here, because the press then turns to the cash shop instead of
// doing nothing. With enough cash, what can still stop the purchase is a grenade that does not
// fit.
std::optional<platform::NoChangeReason> MissionSelectionManager::whyBuyGrenadeDoesNothing() const {
    const auto& store = engine().store();
    if (store.getInt(keys::kCash) < profile::EconomyCatalogue::values().grenadePriceInCash) return std::nullopt;
    return whyGoodsDoNotFit(store, keys::kGrenade, 1);
}

std::optional<platform::NoChangeReason> MissionSelectionManager::whyBuyHealthKitDoesNothing() const {
    const auto& store = engine().store();
    if (store.getInt(keys::kGold) < profile::EconomyCatalogue::values().healthKitPriceInGold) return std::nullopt;
    return whyGoodsDoNotFit(store, keys::kHealthKit, 1);
}

// Shared by both goods; the caller supplies the currency, price, goods and the main menu handler
// that opens the matching shop. With 80 of a currency and a price of 100, the shop opens and
// nothing is bought, so the player has to press again after topping up. A balance equal to the
// price is enough.
void MissionSelectionManager::buy(std::string_view currencyKey, std::int32_t price, std::string_view goodsKey,
                                  void (MainMenuManager::*openShop)()) {
    MusicController::click();
    auto& store = engine().store();
    if (store.getInt(currencyKey) < price) {
        if (MainMenuManager::instance) (MainMenuManager::instance->*openShop)();
        return;
    }
    // Tested before either amount changes, so a full stock costs the player nothing.
    if (!profile::addsInFull(store, goodsKey, 1)) return;
    profile::addInt(store, goodsKey, 1);
    profile::addInt(store, currencyKey, -price);
    refreshMainMenuCurrencies();
    updateText();
    ads::AdvertisingSystem::control(ads::AD::Alert,
                                    LanguageManager::pick(kPurchaseSucceededChinese, kPurchaseSucceededEnglish));
}

void MissionSelectionManager::onWeaponShopButton() {
    // Leaving now would hide the briefing in the middle of a paid start, and onDisable would
    // cancel it.
    if (startPending) return;
    MusicController::click();
    showPanel(weaponShopPanel);
    ads::AdShow::adCom();
}

void MissionSelectionManager::onBackToLevelSelection() {
    if (startPending) return;
    ads::AdShow::adCom();
    MusicController::click();
    showPanel(levelSelectionPanel);
}

void MissionSelectionManager::onFreeButton() {
    MusicController::click();
    // The active panel tells which offer is being answered: the assault trial goes to the primary
    // slot, otherwise the sniper trial goes to the secondary one.
    if (assaultPromotionPanel && assaultPromotionPanel->activeSelf()) {
        takeTrial(keys::kPrimaryEquippedWeapon, keys::kPrimaryWeapon, keys::kPreviousPrimaryEquippedWeapon,
                  keys::kPreviousPrimaryWeapon, kAssaultTrialWeapon, keys::kAssaultPromotion);
        hide(assaultPromotionPanel);
    } else {
        takeTrial(keys::kSecondaryEquippedWeapon, keys::kSecondaryWeapon, keys::kPreviousSecondaryEquippedWeapon,
                  keys::kPreviousSecondaryWeapon, kSniperTrialWeapon, keys::kSniperPromotion);
        hide(sniperPromotionPanel);
    }
    // Fills in the briefing that onEnable skipped, now with the trial weapon in its slot.
    refresh();
}

// Keeps the slot's weapon aside, equips the trial weapon at its highest damage, bullets and
// range levels, and marks the trial as taken. It is lent, not given: ownership and burst stay.
void MissionSelectionManager::takeTrial(std::string_view nameKey, std::string_view numberKey,
                                        std::string_view previousNameKey, std::string_view previousNumberKey,
                                        std::string_view trialWeapon, std::string_view promotionKey) {
    auto& store = engine().store();
    // The slot's name and number must be copied aside before the lines below overwrite them, or
    // the player's own weapon could not be put back.
    store.setText(previousNameKey, store.getText(nameKey));
    store.setInt(previousNumberKey, store.getInt(numberKey));
    store.setText(nameKey, trialWeapon);
    store.setInt(numberKey, WeaponCatalogue::byName(trialWeapon)->number);
    for (Track track : {Track::Damage, Track::Bullets, Track::Range})
        store.setInt(WeaponCatalogue::trackKey(trialWeapon, track), WeaponCatalogue::kHighestLevel);
    store.setInt(promotionKey, profile::trial::kTaken);
}

// Declining changes neither slot nor any weapon level; it uncovers the briefing and fills it in.
void MissionSelectionManager::onCloseButton() {
    MusicController::click();
    if (assaultPromotionPanel && assaultPromotionPanel->activeSelf())
        hide(assaultPromotionPanel);
    else
        hide(sniperPromotionPanel);
    refresh();
}

// Uses the same comparison as onStartButton, and the two must stay in step. With 3 energy and a
// cost of 5 the text says a mission takes 5 and you have 3; with exactly 5 there is no reason to
// give.
std::optional<platform::NoChangeReason> MissionSelectionManager::whyStartDoesNothing() const {
    const std::int32_t energy = engine().store().getInt(keys::kEnergy);
    const std::int32_t needed = profile::EconomyCatalogue::values().energyPerMission;
    if (energy >= needed) return std::nullopt;
    const std::string takes = std::to_string(needed), has = std::to_string(energy);
    return platform::NoChangeReason{"not enough energy (a mission takes " + takes + ", you have " + has + ")",
                                    "能量不足(一个任务需要 " + takes + ",你有 " + has + ")",
                                    "buy energy in the energy shop", "在能量商店购买能量"};
}

// The checks come before the charge, so a repeated press or too little energy takes nothing. The
// energy is gone before the routine begins, which is why a start that is cut short has to be
// refunded.
void MissionSelectionManager::onStartButton() {
    MusicController::click();
    if (startPending) return;
    auto& store = engine().store();
    if (store.getInt(keys::kEnergy) < profile::EconomyCatalogue::values().energyPerMission) return;
    profile::addInt(store, keys::kEnergy, -profile::EconomyCatalogue::values().energyPerMission);
    refreshMainMenuCurrencies();
    if (MainMenuManager::instance) MainMenuManager::instance->missionStarting = true;
    startRoutine(loadLoadingPanel());
}

platform::Routine MissionSelectionManager::loadLoadingPanel() {
    startPending = true;
    show(energyAnim);
    co_await platform::waitGameSeconds(kEnergyAnimSeconds);
    hide(energyAnim);
    // Must be cleared before showPanel hides the briefing: onDisable would otherwise take this
    // finished start for an interrupted one, refund the energy and clear missionStarting.
    startPending = false;
    showPanel(loadingPanel);
}

// Fields and handlers are bound by these strings, which are independent of the C++ names, so
// renaming a member does not rename its binding.
void MissionSelectionManager::bindMembers(platform::Binder<MissionSelectionManager>& b) {
    b.field("levelSelectionPanel", &MissionSelectionManager::levelSelectionPanel);
    b.field("missionSelectionPanel", &MissionSelectionManager::missionSelectionPanel);
    b.field("weaponShopPanel", &MissionSelectionManager::weaponShopPanel);
    b.field("weaponUpgradePanel", &MissionSelectionManager::weaponUpgradePanel);
    b.field("loadingPanel", &MissionSelectionManager::loadingPanel);
    b.field("assualtPromotionPanel", &MissionSelectionManager::assaultPromotionPanel);
    b.field("sniperPromotionPanel", &MissionSelectionManager::sniperPromotionPanel);
    b.field("missionNumberText", &MissionSelectionManager::missionNumberText);
    b.field("firstObjectiveText", &MissionSelectionManager::firstObjectiveText);
    b.field("secondObjectiveText", &MissionSelectionManager::secondObjectiveText);
    b.field("thirdObjectiveText", &MissionSelectionManager::thirdObjectiveText);
    b.field("selectedWeaponText", &MissionSelectionManager::selectedWeaponText);
    b.field("energyAnim", &MissionSelectionManager::energyAnim);
    b.field("grenadeAmountText", &MissionSelectionManager::grenadeAmountText);
    b.field("healthKitAmountText", &MissionSelectionManager::healthKitAmountText);
    b.field("primaryWeapons", &MissionSelectionManager::primaryWeapons);
    b.field("secondaryWeapons", &MissionSelectionManager::secondaryWeapons);
    b.field("isSwitched", &MissionSelectionManager::isSwitched);
    b.field("startPending", &MissionSelectionManager::startPending);
    b.method("InitMissions", &MissionSelectionManager::initMissions);
    b.method("InitWeapons", &MissionSelectionManager::initWeapons);
    b.method("UpdateText", &MissionSelectionManager::updateText);
    b.method("ShowPanel", &MissionSelectionManager::showPanel);
    b.method("_StartButton", &MissionSelectionManager::onStartButton);
    // Registered under the same string as the button's method, which ties the explanation to that
    // button.
    b.whyNothing("_StartButton", &MissionSelectionManager::whyStartDoesNothing);
    b.method("_SwitchButton", &MissionSelectionManager::onSwitchButton);
    b.method("_UpgradePrimaryWeaponButton", &MissionSelectionManager::onUpgradePrimaryWeaponButton);
    b.method("_UpgradeSecondaryWeaponButton", &MissionSelectionManager::onUpgradeSecondaryWeaponButton);
    b.method("_BuyGrenadeButton", &MissionSelectionManager::onBuyGrenadeButton);
    b.whyNothing("_BuyGrenadeButton", &MissionSelectionManager::whyBuyGrenadeDoesNothing);
    b.method("_BuyHealthKitButton", &MissionSelectionManager::onBuyHealthKitButton);
    b.whyNothing("_BuyHealthKitButton", &MissionSelectionManager::whyBuyHealthKitDoesNothing);
    b.method("_WeaponShopButton", &MissionSelectionManager::onWeaponShopButton);
    b.method("_BackToLevelSelection", &MissionSelectionManager::onBackToLevelSelection);
    b.method("_FreeButton", &MissionSelectionManager::onFreeButton);
    b.method("_CloseButton", &MissionSelectionManager::onCloseButton);
    b.method("LoadLoadingPanel", &MissionSelectionManager::loadLoadingPanel);
}

}  // namespace frontend
