/*
 * Runs the main menu: it swaps full panels, lays the cash, gold and energy shops over them, keeps
 * the counters in step with the store and pays for watched videos. Starting picks the first panel
 * and sets the music and sound switches from the profile. Handlers change the store first and then
 * call updateText(), which draws what the store holds. A shop overlay switches off the controller
 * it covers, so each way out has to switch it on again. Videos are answered through a callback for
 * one reward or through a shared payer that goes by pending flags.
 */
#include "frontend/MainMenuManager.h"

#include <array>
#include <string_view>
#include <utility>

#include "ads/AD.h"
#include "ads/internal/AdShow.h"
#include "ads/AdvertisingSystem.h"
#include "ads/RewardedVideoManager.h"
#include "locale_audio/LanguageManager.h"
#include "locale_audio/MusicController.h"
#include "platform/Engine.h"
#include "platform/RunStatics.h"
#include "profile/EconomyCatalogue.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"

namespace frontend {

namespace keys = profile::keys;
using locale_audio::LanguageManager;
using locale_audio::MusicController;
using platform::GameObject;

namespace {


// What sets one free reward apart from the others, so that asking, paying and the alert can share
// their code. The amount is a pointer to a member: it says which economy value to read, not what
// it is.
struct FreeRewardTerms {
    std::string videoTag;
    std::string_view key;
    std::int32_t profile::EconomyValues::*amount;  // read from the run's economy when paid
    // The alert of a paid reward: the words around the amount paid, in each language.
    std::string paidEnglishBefore, paidEnglishAfter;
    std::string paidChineseBefore, paidChineseAfter;
};

// The enum value is the index, so the entries must stand in the order of FreeReward. The table is
// static, which keeps the returned reference valid after the call.
const FreeRewardTerms& termsOf(MainMenuManager::FreeReward r) {
    static const std::array<FreeRewardTerms, 3> terms{{
        {"Cash", keys::kCash, &profile::EconomyValues::freeVideoCash, "congratulations! Successfully obtain the cash+",
         " award", "恭喜!成功获得 钞票+", " 奖励"},
        {"Gold", keys::kGold, &profile::EconomyValues::freeVideoGold, "congratulations! Successfully obtain the gold+",
         " award", "恭喜!成功获得 黄金+", " 奖励"},
        {"Energy", keys::kEnergy, &profile::EconomyValues::freeVideoEnergy,
         "congratulations! Reward for successfully filling energy+", "", "恭喜!成功填充 能量+", " 奖励"},
    }};
    return terms[static_cast<std::size_t>(r)];
}

const std::string kVideoNotWatchedEnglish = "Watch the full video to get rewards";
const std::string kVideoNotWatchedChinese = "观看完整视频才可获得奖励";

using platform::hide;
using platform::show;

const profile::EconomyValues& economy() { return profile::EconomyCatalogue::values(); }
// Unlike a test of the object's own flag, this is false for a panel whose parent is hidden.
bool shown(const GameObject* o) { return o && o->activeInHierarchy(); }
}  // namespace

// Claims the shared instance first, as the payer installed next reaches the menu through it.
void MainMenuManager::awake() {
    instance.claim(*this);
    // The answer may come after this scene was left: it reaches the live main menu, if any.
    ads::RewardedVideoManager::installRewardPayer([] {
        if (instance) instance->payVideoReward();
    });
    // Without such an object the field stays as it was; later uses test it for null.
    if (GameObject* music = engine().find("BackgroundMusic")) backgroundMusic = music->getComponent<platform::AudioSource>();
}

void MainMenuManager::start() { startUp(); }

void MainMenuManager::startUp() {
    auto& store = engine().store();
    // A one-time request to open on the level selection: it is cleared as it is read, so the next
    // start shows the main menu again.
    if (store.getInt(keys::kNextButtonPressed) == 1) {
        store.setInt(keys::kNextButtonPressed, 0);
        showPanel(levelSelectionPanel);
    } else {
        showPanel(mainMenuPanel);
    }
    updateText();
    // Comes after the choice above so that the first-time panel replaces whichever panel was
    // picked. The switches below are read after the initialisation and so see what it wrote.
    if (store.getInt(keys::kFirstTime) == 0) {
        profile::runFirstRunInitialisation(store);
        showPanel(firstTimePanel);
    }
    // Only a stored 1 means on. The marker shows that music is off, so it is hidden when the music
    // plays.
    const bool musicOn = store.getInt(keys::kMusic) == 1;
    if (musicOn)
        hide(musicOFFButton);
    else
        show(musicOFFButton);
    if (backgroundMusic) backgroundMusic->mute = !musicOn;
    if (store.getInt(keys::kSound) != 1) show(soundOFFButton);
    profile::runTrialRestore(store);
}

// Hides all thirteen panels and then shows one, so two of them are not left up together. A new
// full panel has to join this list, or it would stay visible behind the others. Controllers
// switched off by an overlay are not switched on again here.
void MainMenuManager::showPanel(GameObject* panelToShow) {
    for (GameObject* p : {mainMenuPanel, firstTimePanel, settingPanel, quitPanel, cashShopPanel, goldShopPanel,
                          energyShopPanel, weaponShopPanel, dailyRewardPanel, spinWheelPanel, levelSelectionPanel,
                          weaponUpgradePanel, missionSelectionPanel})
        hide(p);
    show(panelToShow);
}

// Closes the three shop overlays and leaves the panel beneath them in place, unlike showPanel().
void MainMenuManager::showPanelS() {
    hide(cashShopPanel);
    hide(goldShopPanel);
    hide(energyShopPanel);
    // The overlays may have covered a controller that they switched off.
    setCoveredControllersEnabled(true);
    show(character);
}

// Copies the numbers from the store and keeps none itself, so it has to be called after each
// change that should be seen. A counter that is not bound is skipped.
void MainMenuManager::updateText() {
    auto& store = engine().store();
    if (cashText) cashText->text = std::to_string(store.getInt(keys::kCash));
    if (goldText) goldText->text = std::to_string(store.getInt(keys::kGold));
    if (energyText) energyText->text = std::to_string(store.getInt(keys::kEnergy));
}

void MainMenuManager::onPlayButton() {
    MusicController::click();
    showPanel(levelSelectionPanel);
    ads::AdShow::adLevelChoose();
}

void MainMenuManager::onWeaponShopButton() {
    MusicController::click();
    showPanel(weaponShopPanel);
    ads::AdShow::adCom();
}

void MainMenuManager::onSpinWheelButton() {
    MusicController::click();
    showPanel(spinWheelPanel);
    ads::AdShow::adCom();
}

void MainMenuManager::onDailyBonusButton() {
    ads::AdShow::adCom();
    MusicController::click();
    showPanel(dailyRewardPanel);
}

void MainMenuManager::onSettingButton() {
    ads::AdShow::adCom();
    MusicController::click();
    showPanel(settingPanel);
}

void MainMenuManager::onQuitButton() {
    ads::AdShow::adCom();
    MusicController::click();
    showPanel(quitPanel);
}

// Nothing is closed here; the confirmed quit is only passed on.
void MainMenuManager::onYesButton() { ads::AdShow::adQuit(); }

// Leaves covered controllers as they are, so a caller coming from an overlay switches them on
// first, as onBuyEnergyButton() does.
void MainMenuManager::onBackToMainMenu() {
    ads::AdShow::adHome();
    MusicController::click();
    show(character);
    showPanel(mainMenuPanel);
}

// Adds to what the profile holds instead of setting it. On a new profile with the game's own
// economy, cash ends at 200 and gold at 20. The counters are drawn last, when all five amounts are
// in.
void MainMenuManager::onCollectFirstTimeRewardButton() {
    MusicController::bonus();
    showPanel(mainMenuPanel);
    auto& store = engine().store();
    profile::addInt(store, keys::kCash, economy().startingCash);
    profile::addInt(store, keys::kGold, economy().startingGold);
    profile::addInt(store, keys::kGrenade, economy().startingGrenades);
    profile::addInt(store, keys::kHealthKit, economy().startingHealthKits);
    profile::addInt(store, keys::kEnergy, economy().startingEnergy);
    updateText();
}

void MainMenuManager::onMusicButton(GameObject* offMarker) {
    MusicController::click();
    if (!offMarker) return;
    // The marker's own flag: the switch works wherever the settings panel stands.
    const bool wasOff = offMarker->activeSelf();
    // The press flips the state. A visible marker means music was off: 1 is stored, the marker is
    // hidden and the mute lifted. A hidden one leads to 0, a visible marker and muted music.
    engine().store().setInt(keys::kMusic, wasOff ? 1 : 0);
    offMarker->setActive(!wasOff);
    if (backgroundMusic) backgroundMusic->mute = !wasOff;
}

// The switch written here is the one the sound-effect player reads.
static_assert(MusicController::kSoundSwitchKey == keys::kSound);

void MainMenuManager::onSoundButton(GameObject* offMarker) {
    if (offMarker) {
        const bool wasOff = offMarker->activeSelf();
        engine().store().setInt(keys::kSound, wasOff ? 1 : 0);
        offMarker->setActive(!wasOff);
    }
    // The click comes after the switch is written, so it follows the new setting: turning sound on
    // is heard, turning it off is silent. The music button can click first, as its switch does not
    // govern this sound.
    MusicController::click();
}

void MainMenuManager::onCashShopButton() { openOverlay(cashShopPanel); }
void MainMenuManager::onGoldShopButton() { openOverlay(goldShopPanel); }
void MainMenuManager::onEnergyShopButton() { openOverlay(energyShopPanel); }

void MainMenuManager::onBackFromCashShopButton() { closeOverlays(cashShopPanel, nullptr); }
// The gold shop may sit on top of the energy shop (buying energy without gold): close both.
void MainMenuManager::onBackFromGoldShopButton() { closeOverlays(goldShopPanel, energyShopPanel); }
void MainMenuManager::onBackFromEnergyShopButton() { closeOverlays(energyShopPanel, nullptr); }

// While a mission is starting, the press is dropped whole, with no sound or ad call. Otherwise the
// panel beneath stays visible, which is why its controller is switched off before the shop is laid
// over it.
void MainMenuManager::openOverlay(GameObject* overlay) {
    if (missionStarting) return;
    ads::AdShow::adCom();
    MusicController::click();
    setCoveredControllersEnabled(false);
    hide(character);
    show(overlay);
}

// The second panel may be null when only one overlay has to go.
void MainMenuManager::closeOverlays(GameObject* overlay, GameObject* alsoHide) {
    showCharacterOverMainMenu();
    setCoveredControllersEnabled(true);
    ads::AdShow::adHome();
    hide(overlay);
    hide(alsoHide);
}

// A shop can also be opened over other panels; there the character stays hidden.
void MainMenuManager::showCharacterOverMainMenu() {
    if (shown(mainMenuPanel)) show(character);
}

// Reaches only panels that are shown at this moment. Switching back on therefore has to happen
// before the covered panel is hidden, or its controller would be passed over and stay off.
void MainMenuManager::setCoveredControllersEnabled(bool enabled) {
    const std::array<std::pair<GameObject*, std::string_view>, 3> covered{{
        {weaponShopPanel, "WeaponShopManager"},
        {weaponUpgradePanel, "WeaponUpgradeManager"},
        {missionSelectionPanel, "MissionSelectionManager"},
    }};
    for (const auto& [panel, controllerType] : covered) {
        if (!shown(panel)) continue;
        // The controller is matched by its type name as text. If a class is renamed and this table
        // is not, the match fails without an error.
        for (const auto& c : panel->components())
            if (!c->destroyed() && c->typeName() == controllerType) c->setEnabled(enabled);
    }
}

void MainMenuManager::onFreeCashButton() { askForVideo(FreeReward::Cash); }
void MainMenuManager::onFreeGoldButton() { askForVideo(FreeReward::Gold); }
void MainMenuManager::onFreeEnergyButton() { askForVideo(FreeReward::Energy); }

void MainMenuManager::askForVideo(FreeReward reward) {
    MusicController::click();
    // The flag marks the reward as pending for payVideoReward(). It is set before the request, so
    // an answer given during that call already finds it.
    switch (reward) {
        case FreeReward::Cash: freeCash = true; break;
        case FreeReward::Gold: freeGold = true; break;
        case FreeReward::Energy: freeEnergy = true; break;
    }
    // No pointer to this controller goes into the callback: the host may answer after the
    // main menu is gone.
    ads::AdvertisingSystem::control(ads::AD::Video, termsOf(reward).videoTag,
                                    ads::VideoCallback([reward](bool watched) { freeRewardVideoEnded(reward, watched); }));
}

// Pays only for a video watched to its end, but shows an alert either way. With a live main menu
// the payment also refreshes its counters and closes the shop; without one, the amount goes
// straight into the current engine's store.
void MainMenuManager::freeRewardVideoEnded(FreeReward reward, bool watched) {
    const FreeRewardTerms& terms = termsOf(reward);
    if (watched) {
        if (instance)
            instance->payFreeReward(reward);
        else
            profile::addInt(platform::Engine::current().store(), terms.key, economy().*terms.amount);
    }
    // The amount the economy pays, tuned or not (the game's own values give the game's own texts).
    const std::string paid = std::to_string(economy().*terms.amount);
    // The amount is set between two fixed pieces: if the economy pays 50 cash, the English text
    // ends in "cash+50 award".
    const std::string message =
        watched ? LanguageManager::pick(terms.paidChineseBefore + paid + terms.paidChineseAfter,
                                        terms.paidEnglishBefore + paid + terms.paidEnglishAfter)
                : LanguageManager::pick(kVideoNotWatchedChinese, kVideoNotWatchedEnglish);
    ads::AdvertisingSystem::control(ads::AD::Alert, message);
}

// Clearing the flag keeps payVideoReward() from paying this reward again later. Only the overlay
// of this reward is closed.
void MainMenuManager::payFreeReward(FreeReward reward) {
    const FreeRewardTerms& terms = termsOf(reward);
    GameObject* overlay = nullptr;
    switch (reward) {
        case FreeReward::Cash:
            freeCash = false;
            overlay = cashShopPanel;
            break;
        case FreeReward::Gold:
            freeGold = false;
            overlay = goldShopPanel;
            break;
        case FreeReward::Energy:
            freeEnergy = false;
            overlay = energyShopPanel;
            break;
    }
    profile::addInt(engine().store(), terms.key, economy().*terms.amount);
    updateText();
    showCharacterOverMainMenu();
    setCoveredControllersEnabled(true);
    hide(overlay);
}

// Pays every pending reward: with cash and energy waiting, both are paid and gold is left alone.
// Each flag is cleared before its payment, so a second call finds nothing to pay, though it still
// redraws the counters and closes the shops.
void MainMenuManager::payVideoReward() {
    auto& store = engine().store();
    if (freeCash) {
        freeCash = false;
        profile::addInt(store, keys::kCash, economy().freeVideoCash);
    }
    if (freeGold) {
        freeGold = false;
        profile::addInt(store, keys::kGold, economy().freeVideoGold);
    }
    if (freeEnergy) {
        freeEnergy = false;
        profile::addInt(store, keys::kEnergy, economy().freeVideoEnergy);
    }
    updateText();
    showPanelS();
}

void MainMenuManager::onBuyEnergyButton() {
    auto& store = engine().store();
    // Gold equal to the price is enough; one less opens the gold shop on top of the energy shop,
    // and nothing is charged.
    if (store.getInt(keys::kGold) < economy().energyPriceInGold) {
        onGoldShopButton();
        return;
    }
    // Tested before the gold is taken, so a player whose energy cannot rise by the full amount
    // loses nothing.
    if (!profile::addsInFull(store, keys::kEnergy, economy().energyBought)) return;
    MusicController::bonus();
    // The price is taken by adding a negative amount; the test above has made sure that the gold
    // covers it.
    profile::addInt(store, keys::kGold, -economy().energyPriceInGold);
    profile::addInt(store, keys::kEnergy, economy().energyBought);
    updateText();
    // Going straight back to the main menu would leave a covered shop, upgrade or briefing
    // controller switched off, and its panel would no longer set itself up when shown.
    setCoveredControllersEnabled(true);
    onBackToMainMenu();
}

// Buttons find their handlers by these strings, leading underscore included, so a string must stay
// the same when its member is renamed. The music and sound handlers are bound with a parameter:
// the marker object they switch.
void MainMenuManager::bindMembers(platform::Binder<MainMenuManager>& b) {
    b.field("firstTimePanel", &MainMenuManager::firstTimePanel);
    b.field("mainMenuPanel", &MainMenuManager::mainMenuPanel);
    b.field("settingPanel", &MainMenuManager::settingPanel);
    b.field("quitPanel", &MainMenuManager::quitPanel);
    b.field("cashShopPanel", &MainMenuManager::cashShopPanel);
    b.field("goldShopPanel", &MainMenuManager::goldShopPanel);
    b.field("energyShopPanel", &MainMenuManager::energyShopPanel);
    b.field("weaponShopPanel", &MainMenuManager::weaponShopPanel);
    b.field("weaponUpgradePanel", &MainMenuManager::weaponUpgradePanel);
    b.field("missionSelectionPanel", &MainMenuManager::missionSelectionPanel);
    b.field("dailyRewardPanel", &MainMenuManager::dailyRewardPanel);
    b.field("spinWheelPanel", &MainMenuManager::spinWheelPanel);
    b.field("levelSelectionPanel", &MainMenuManager::levelSelectionPanel);
    b.field("character", &MainMenuManager::character);
    b.field("musicOFFButton", &MainMenuManager::musicOFFButton);
    b.field("soundOFFButton", &MainMenuManager::soundOFFButton);
    b.field("cashText", &MainMenuManager::cashText);
    b.field("goldText", &MainMenuManager::goldText);
    b.field("energyText", &MainMenuManager::energyText);
    b.field("backgroundMusic", &MainMenuManager::backgroundMusic);
    b.field("freeCash", &MainMenuManager::freeCash);
    b.field("freeGold", &MainMenuManager::freeGold);
    b.field("freeEnergy", &MainMenuManager::freeEnergy);
    b.field("missionStarting", &MainMenuManager::missionStarting);
    b.method("ShowPanel", &MainMenuManager::showPanel);
    b.method("ShowPanel_S", &MainMenuManager::showPanelS);
    b.method("UpdateText", &MainMenuManager::updateText);
    b.method("_PlayButton", &MainMenuManager::onPlayButton);
    b.method("_WeaponShopButton", &MainMenuManager::onWeaponShopButton);
    b.method("_SpinWheelButton", &MainMenuManager::onSpinWheelButton);
    b.method("_DailyBonusButton", &MainMenuManager::onDailyBonusButton);
    b.method("_SettingButton", &MainMenuManager::onSettingButton);
    b.method("_QuitButton", &MainMenuManager::onQuitButton);
    b.method("_YesButton", &MainMenuManager::onYesButton);
    b.method("_BackToMainMenu", &MainMenuManager::onBackToMainMenu);
    b.method("_CollectFirstTimeRewardButton", &MainMenuManager::onCollectFirstTimeRewardButton);
    b.method("_MusicButton", &MainMenuManager::onMusicButton);
    b.method("_SoundButton", &MainMenuManager::onSoundButton);
    b.method("_CashShopButton", &MainMenuManager::onCashShopButton);
    b.method("_GoldShopButton", &MainMenuManager::onGoldShopButton);
    b.method("_EnergyShopButton", &MainMenuManager::onEnergyShopButton);
    b.method("_BackFromCashShopButton", &MainMenuManager::onBackFromCashShopButton);
    b.method("_BackFromGoldShopButton", &MainMenuManager::onBackFromGoldShopButton);
    b.method("_BackFromEnergyShopButton", &MainMenuManager::onBackFromEnergyShopButton);
    b.method("_FreeCashButton", &MainMenuManager::onFreeCashButton);
    b.method("_FreeGoldButton", &MainMenuManager::onFreeGoldButton);
    b.method("_FreeEnergyButton", &MainMenuManager::onFreeEnergyButton);
    b.method("_BuyEnergyButton", &MainMenuManager::onBuyEnergyButton);
    b.method("_RateButton", &MainMenuManager::onRateButton);
    b.method("_ShareButton", &MainMenuManager::onShareButton);
    b.method("_MoreButton", &MainMenuManager::onMoreButton);
    b.method("_PrivacyButton", &MainMenuManager::onPrivacyButton);
}

}  // namespace frontend
