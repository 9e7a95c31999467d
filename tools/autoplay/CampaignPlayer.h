#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "tools/autoplay/AutoplayOptions.h"
#include "tools/autoplay/GameDriver.h"
#include "tools/autoplay/RunResult.h"
#include "tools/autoplay/Strategy.h"
#include "tools/tuning/Tuning.h"

namespace autoplay {

// What a run tells as it goes: the mission it is on, its attempts and day, and each mission done.
struct RunProgress {
    std::function<void(std::int32_t mission, std::int32_t attempts, std::int32_t day)> attempt;
    std::function<void(const MissionRow&)> missionDone;
};

// A simulated player who plays the campaign on one run of the game, through the game's buttons
// and the shooter framework's actions, as the options and its strategy say. Its own random
// choices (where it aims, how long it waits) follow the seed; the game's draws follow its moves.
class CampaignPlayer {
public:
    // A mission failed this many times ends the run as stuck.
    static constexpr std::int32_t kMostAttempts = 12;
    // Days played at most when the options set no limit.
    static constexpr std::int32_t kMostDays = 3650;

    // The tuning's catalogues must be in use meanwhile (TunedCatalogues); its player model is the
    // one the options name.
    CampaignPlayer(const AutoplayOptions& options, std::uint64_t seed, std::unique_ptr<platform::KeyValueStore> store,
                   const tuning::Tuning& tuning = tuning::Tuning::defaults());

    RunResult play(const RunProgress& progress = {});
    // The moves as a scenario that `campaign run` replays to the same end (after play).
    std::string recording() { return driver_.journal(); }

private:
    enum class Outcome { Completed, Failed };
    struct Stuck {
        std::string why;
    };

    void bootToMenu();
    void waitForMenu();
    void collectDailyReward();
    void spinWhenFree();
    void shop(MissionRow& row);
    void equipBest(const Armoury& before);
    void ensureEnergy(MissionRow& row);
    void nextDay();
    void openBriefing(std::int32_t mission);
    void briefingPurchases(std::int32_t mission, MissionRow& row);
    void startMission();
    Outcome fight(std::int32_t mission);
    void useHealthKit();
    void fireOnce();
    // Takes the model's time to find and turn to a target, then aims at it.
    void aimAt(bool head, std::int32_t distance);
    void turnTowardsTarget(bool head);
    // One shot that misses as often as the model does.
    void shoot(bool head, std::int32_t distance);
    void waitGameSeconds(double seconds);
    void endSessionIfDone();
    void moveClockTo(std::int64_t deviceSecond);
    void openStarsForPage(std::int32_t mission, MissionRow& row, const RunProgress& progress);
    void playMission(std::int32_t mission, MissionRow& row, const RunProgress& progress, bool replay);
    void recordAttempt(std::int32_t mission, std::int32_t attempt, bool replay, Outcome outcome);
    void backToMainMenu();

    std::int32_t day();
    Armoury armoury();
    std::int32_t pick(std::int32_t n) { return static_cast<std::int32_t>(random_() % static_cast<std::uint64_t>(n)); }

    AutoplayOptions options_;
    std::mt19937_64 random_;
    std::unique_ptr<Strategy> strategy_;
    GameDriver driver_;
    std::int64_t firstDeviceSecond_ = 0;
    std::int64_t lastFreeSpin_ = -1;
    std::int32_t videos_ = 0;
    tuning::PlayerModel model_;
    std::vector<AttemptRow> attempts_;
    std::int32_t missionsThisSession_ = 0;
};

}  // namespace autoplay
