#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Singleton.h"
#include "platform/ui/Audio.h"
#include "platform/ui/Ui.h"

namespace frontend {

// The main-menu scene's controller: switches between its thirteen panels, shows the currency
// counters, hands out the first-time reward, keeps the music and sound switches and runs the
// cash, gold and energy shops, which open as overlays over the current panel.
class MainMenuManager : public platform::Component {
    CAMPAIGN_COMPONENT(MainMenuManager)
public:
    static inline platform::Singleton<MainMenuManager> instance;

    // What the free rewards, the energy shop and the first-time reward pay and cost is in
    // profile::EconomyCatalogue.
    enum class FreeReward { Cash, Gold, Energy };

    platform::Ref<platform::GameObject> firstTimePanel;
    platform::Ref<platform::GameObject> mainMenuPanel;
    platform::Ref<platform::GameObject> settingPanel;
    platform::Ref<platform::GameObject> quitPanel;
    platform::Ref<platform::GameObject> cashShopPanel;
    platform::Ref<platform::GameObject> goldShopPanel;
    platform::Ref<platform::GameObject> energyShopPanel;
    platform::Ref<platform::GameObject> weaponShopPanel;
    platform::Ref<platform::GameObject> weaponUpgradePanel;
    platform::Ref<platform::GameObject> missionSelectionPanel;
    platform::Ref<platform::GameObject> dailyRewardPanel;
    platform::Ref<platform::GameObject> spinWheelPanel;
    platform::Ref<platform::GameObject> levelSelectionPanel;
    platform::Ref<platform::GameObject> character;
    platform::Ref<platform::GameObject> musicOFFButton;
    platform::Ref<platform::GameObject> soundOFFButton;
    platform::Ref<platform::Text> cashText;
    platform::Ref<platform::Text> goldText;
    platform::Ref<platform::Text> energyText;

    // Set while a free reward of that currency waits for its video; a video that a video
    // service reports finished directly (payVideoReward) pays and clears them too.
    bool freeCash = false;
    bool freeGold = false;
    bool freeEnergy = false;
    // Set from a paid mission start until the level scene replaces this one. A start that is
    // paid always loads its mission, so what would leave it or change the mission does nothing.
    bool missionStarting = false;
    static bool missionStartUnderWay() { return instance && instance->missionStarting; }

    void awake() override;
    void start() override;
    static void bindMembers(platform::Binder<MainMenuManager>& b);

    void showPanel(platform::GameObject* panelToShow);
    void showPanelS();
    void updateText();

    void onPlayButton();
    void onWeaponShopButton();
    void onSpinWheelButton();
    void onDailyBonusButton();
    void onSettingButton();
    void onQuitButton();
    void onYesButton();
    void onBackToMainMenu();
    void onCollectFirstTimeRewardButton();
    void onMusicButton(platform::GameObject* offMarker);
    void onSoundButton(platform::GameObject* offMarker);
    void onCashShopButton();
    void onGoldShopButton();
    void onEnergyShopButton();
    void onBackFromCashShopButton();
    void onBackFromGoldShopButton();
    void onBackFromEnergyShopButton();
    void onFreeCashButton();
    void onFreeGoldButton();
    void onFreeEnergyButton();
    void onBuyEnergyButton();
    void onRateButton() {}
    void onShareButton() {}
    void onMoreButton() {}
    void onPrivacyButton() {}

    // The host's answer to a free-reward video. It reaches the live main menu, if any: the
    // answer may come after the scene that asked was left.
    static void freeRewardVideoEnded(FreeReward reward, bool watched);
    // A video reported finished through the rewarded-video manager: pays every pending free
    // reward and closes the shops.
    void payVideoReward();

    platform::AudioSource* backgroundMusicSource() const { return backgroundMusic; }

private:
    void startUp();
    void openOverlay(platform::GameObject* overlay);
    void closeOverlays(platform::GameObject* overlay, platform::GameObject* alsoHide);
    void askForVideo(FreeReward reward);
    void payFreeReward(FreeReward reward);
    // The weapon shop, upgrade and briefing controllers of the shown panels among those three.
    void setCoveredControllersEnabled(bool enabled);
    void showCharacterOverMainMenu();

    platform::Ref<platform::AudioSource> backgroundMusic;
};

}  // namespace frontend
