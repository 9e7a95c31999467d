#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "profile/EconomyCatalogue.h"
#include "platform/ui/AnimationCurve.h"
#include "platform/ui/Ui.h"

namespace frontend {

// The prize wheel: one free spin every 12 hours, further spins for 10 gold. The prize is drawn
// before the wheel moves; the wheel, which carries this controller, then turns onto it in game
// time and the reward panel offers the prize to collect. The spin's price and the prizes' payouts
// are in profile::EconomyCatalogue.
class SpinWheelManager : public platform::Component {
    CAMPAIGN_COMPONENT(SpinWheelManager)
public:
    static constexpr float kSpinSeconds = 5;
    // Five full turns before the wheel settles on its sector.
    static constexpr int kFullTurnsDegrees = 1800;
    static constexpr std::int64_t kFreeSpinWaitSeconds = 12 * 60 * 60;

    enum class Prize { Nothing, Energy, Gold, Cash, Grenade };
    // Codes 1 and 6 are energy, 2 and 4 gold, 3 and 7 cash, 5 and 8 a grenade.
    static Prize prizeOfCode(int code);
    // What collecting the prize pays in this run; nothing for no prize.
    static std::optional<profile::Goods> payoutOf(Prize prize);

    platform::Ref<platform::GameObject> rewardPanel;
    platform::Ref<platform::GameObject> grenadePanel;
    platform::Ref<platform::GameObject> cashPanel;
    platform::Ref<platform::GameObject> goldPanel;
    platform::Ref<platform::GameObject> energyPanel;
    platform::Ref<platform::Text> timeText;
    std::vector<int> prize;
    platform::AnimationCurve animationCurve;

    void start() override;
    void onEnable() override;
    void update() override;
    void onDisable() override;
    static void bindMembers(platform::Binder<SpinWheelManager>& b);

    void onFreeButton();
    // Why _FreeButton does nothing: the free spin was used.
    std::optional<platform::NoChangeReason> whyFreeSpinDoesNothing() const;
    void onSpinButton();
    void onCollectButton();
    void showPanel(platform::GameObject* panelToShow);
    platform::Routine spinWheel(float time, float maxAngle);

    // The free-spin countdown for that many seconds since the last free spin: 11:59:59 right
    // after it, 00:00:00 from its last second on. A clock set before the spin reads as no time
    // passed.
    static std::string countdownText(std::int64_t elapsedSeconds);

    bool isSpinning() const { return spinning; }
    int sectorAngle() const { return anglePerItem; }
    int chosenSector() const { return itemNumber; }

private:
    void updateFreeSpinClock();
    // A wheel without sectors, or one that is not on screen, cannot turn.
    bool canTurn() const;
    void drawSector();
    void turnOntoChosenSector();
    void showReward();
    Prize chosenPrize() const;

    bool spinning = false;
    int anglePerItem = 0;
    int itemNumber = 0;
    // Where the current turn ends.
    float restingAngle = 0;
    // A turn cut short by hiding the panel: its prize is offered when the panel is shown again.
    bool rewardOwed = false;
};

}  // namespace frontend
