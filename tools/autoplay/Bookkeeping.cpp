/*
 * Fills the rows of a run by comparing the game's state at two moments. Opening a mission's row
 * stores the balances and the running counts of frames and videos; closing it reads them again and
 * writes the differences. In between, the driver's ledger points into the row, and each attempt
 * adds a row of its own. Finishing hands the run's totals to the result.
 */
#include "tools/autoplay/Bookkeeping.h"

#include <algorithm>
#include <cmath>

#include "mission/GameManager.h"
#include "platform/fps/FpsActions.h"
#include "platform/fps/Player.h"
#include "profile/ProfileKeys.h"
#include "tools/autoplay/Armoury.h"
#include "tools/autoplay/LevelView.h"

namespace autoplay {

namespace {

// Measures kept as the CSV writes them, so that a run handed over as text (-j, shards) reads
// back to the same values and the reports made from either agree to the byte.
double rounded(double value, int decimals) {
    // For example 12.3456 with 2 decimals becomes 1234.56, then 1235, then 12.35.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

std::int32_t stars(const platform::KeyValueStore& profile, std::int32_t mission) {
    return profile.getInt(std::string(profile::keys::kLevelPrefix) + std::to_string(mission) +
                          std::string(profile::keys::kStarSuffix));
}

}  // namespace

void Bookkeeping::open(MissionRow& row, std::int32_t mission) {
    row.mission = mission;
    const Armoury before = Armoury::read(driver_.profile());
    row.cashBefore = before.cash;
    row.goldBefore = before.gold;
    row.energyBefore = before.energy;
    row.grenadesBefore = before.grenades;
    row.kitsBefore = before.healthKits;
    videosBefore_ = videos_;
    framesBefore_ = driver_.frames();
    // The driver keeps this pointer, so the row must stay alive at the same address until close or
    // finish detaches it.
    driver_.account(&row.ledger);
}

void Bookkeeping::close(MissionRow& row, std::int32_t day) {
    driver_.account(nullptr);
    const Armoury now = Armoury::read(driver_.profile());
    row.cashAfter = now.cash;
    row.goldAfter = now.gold;
    row.energyAfter = now.energy;
    row.grenadesAfter = now.grenades;
    row.kitsAfter = now.healthKits;
    // Frames are turned into minutes of game time: 10800 frames at 60 a second give 3.
    row.playMinutes = rounded(static_cast<double>(driver_.frames() - framesBefore_) / driver_.framesPerSecond() / 60, 2);
    row.stars = stars(driver_.profile(), row.mission);
    row.day = day;
    row.videos = videos_ - videosBefore_;
}

// Needs a live level and player, as neither pointer is checked; the campaign calls it before it
// leaves the won level.
void Bookkeeping::completed(MissionRow& row) {
    mission::GameManager* game = liveGame();
    row.gameSeconds = rounded(game->totalTime - game->remainingTime, 2);
    row.headShots = game->headShots;
    row.hitPointsLeft = rounded(fps::livePlayer(driver_.engine())->hitPoints, 1);
}

void Bookkeeping::attempt(std::int32_t mission, std::int32_t attempt, bool replay, Fighter::Outcome outcome) {
    AttemptRow a;
    a.mission = mission;
    a.attempt = attempt;
    a.replay = replay;
    fps::Player* player = fps::livePlayer(driver_.engine());
    if (mission::GameManager* g = liveGame()) {
        a.gameSeconds = rounded(g->totalTime - g->remainingTime, 2);
        a.kills = g->enemyKilled;
        a.headShots = g->headShots;
    }
    // Hit points below zero are written as 0, and so is a player who is no longer there.
    a.hitPointsLeft = player ? rounded(std::max(0.0, static_cast<double>(player->hitPoints)), 1) : 0;
    // An attempt that was not completed counts as out of time unless a live player is marked dead.
    a.outcome = outcome == Fighter::Outcome::Completed ? "completed" : player && player->isDead ? "died" : "out_of_time";
    attempts_.push_back(a);
}

void Bookkeeping::bought(MissionRow& row, const std::string& what) {
    row.bought += (row.bought.empty() ? "" : "; ") + what;
}

void Bookkeeping::finish(RunResult& result) {
    driver_.account(nullptr);
    result.videos = videos_;
    // Moves the list out, so this comes once, after the last attempt.
    result.attempts = std::move(attempts_);
}

}  // namespace autoplay
