#include "tools/autoplay/CampaignPlayer.h"

#include "frontend/LevelSelectionManager.h"
#include "platform/fps/EnemyAttack.h"
#include "profile/ProfileKeys.h"
#include "tools/autoplay/Stuck.h"
#include "tools/inspect/ScenarioError.h"

namespace autoplay {

namespace keys = profile::keys;

namespace {

const tuning::PlayerModel& modelNamed(const tuning::Tuning& tuning, const std::string& name) {
    const auto* model = tuning.player(name);
    if (!model) throw inspect::ScenarioError("no player named " + name);
    return *model;
}

std::unique_ptr<Strategy> strategyNamed(const AutoplayOptions& options) {
    std::unique_ptr<Strategy> strategy = Strategy::named(options.strategy, !options.noVideos);
    if (!strategy) throw inspect::ScenarioError("no strategy named " + options.strategy);
    return strategy;
}

std::int32_t starsOf(const platform::KeyValueStore& profile, std::int32_t mission) {
    return profile.getInt(std::string(keys::kLevelPrefix) + std::to_string(mission) + std::string(keys::kStarSuffix));
}

}  // namespace

CampaignPlayer::CampaignPlayer(const AutoplayOptions& options, std::uint64_t seed,
                               std::unique_ptr<platform::KeyValueStore> store, const tuning::Tuning& tuning)
    : options_(options), random_(seed), strategy_(strategyNamed(options)), model_(modelNamed(tuning, options.player)),
      driver_(std::move(store)), routes_(driver_), pacing_(driver_, routes_, options_), book_(driver_),
      shopper_(driver_, routes_, pacing_, book_, *strategy_, model_, options_, random_),
      fighter_(driver_, routes_, model_, random_) {
    // Enemies fire back at a player, and the recording says so at its start.
    fps::setEnemyAttacks(true);
    if (options_.recordPath) driver_.startJournal();
}

RunResult CampaignPlayer::play(const RunProgress& progress) {
    RunResult result;
    result.strategy = strategy_->name();
    std::int32_t mission = options_.firstMission;
    MissionRow row;
    bool begun = false;  // the row of `mission` is open
    try {
        // The first mission's row opens on the profile as it is before the game first starts, so
        // that the start's grant and day 1's reward are in its ledger.
        book_.open(row, mission);
        begun = true;
        {
            FlowScope start(driver_, Flow::Start);
            driver_.make(moves::answerVideos(!options_.noVideos));
            routes_.boot();
        }
        for (; mission <= options_.lastMission; ++mission) {
            // Each mission played unlocks the next, so only the first asked for can be locked.
            if (driver_.profile().getInt(std::string(keys::kLevelPrefix) + std::to_string(mission)) != 1 && mission > 1)
                throw inspect::ScenarioError("mission " + std::to_string(mission) +
                                            " is locked on this profile: --missions must start at an unlocked one");
            if (!begun) {
                row = MissionRow{};
                book_.open(row, mission);
                begun = true;
            }
            pacing_.endSessionIfDone();  // the coming back belongs to the next mission's ledger
            openStarsForPage(mission, row, progress);
            playMission(mission, row, progress, false);
            book_.close(row, pacing_.day());
            begun = false;
            result.missions.push_back(row);
            if (progress.missionDone) progress.missionDone(row);
            pacing_.missionPlayed();
        }
        result.finished = true;
    } catch (const Stuck& stuck) {
        result.stuck = stuck.why;
        result.stuckMission = mission;
    } catch (const std::exception& fault) {
        // A fault of the game or of a move ends the run too, as an error: it is counted, never lost.
        result.error = fault.what();
        result.stuckMission = mission;
    }
    // What the mission it stopped at cost is the run's too: its row, marked not completed.
    if (begun) {
        book_.close(row, pacing_.day());
        row.completed = false;
        result.unfinished.push_back(row);
    }
    book_.finish(result);
    result.days = pacing_.day();
    result.player = options_.player;
    result.moves = driver_.moves();
    return result;
}

void CampaignPlayer::enterLevel(std::int32_t mission, MissionRow& row) {
    shopper_.spinWhenFree();
    shopper_.shop(row);
    shopper_.ensureEnergy(row);
    routes_.openBriefing(mission);
    shopper_.briefingPurchases(row);
    if (!shopper_.canStart()) {
        routes_.backToMainMenu();
        shopper_.ensureEnergy(row);
        routes_.openBriefing(mission);
    }
    FlowScope flow(driver_, Flow::Mission);
    routes_.startMission();
}

void CampaignPlayer::playMission(std::int32_t mission, MissionRow& row, const RunProgress& progress, bool replay) {
    bool inLevel = false;
    for (std::int32_t attempt = 1;; ++attempt) {
        if (!inLevel) enterLevel(mission, row);
        FlowScope flow(driver_, Flow::Mission);
        if (!replay) row.attempts = attempt;
        if (progress.attempt) progress.attempt(mission, attempt, pacing_.day());
        const Fighter::Outcome outcome = fighter_.fight(mission);
        book_.attempt(mission, attempt, replay, outcome);
        if (outcome == Fighter::Outcome::Completed) {
            if (!replay) book_.completed(row);
            routes_.leaveWonLevel();
            return;
        }
        routes_.awaitFailPanel();
        // A wall: so many failures in a row; the player comes back the next day, as long as it
        // may play one and has not hit this wall on too many days already.
        if (attempt % kMostAttempts == 0) {
            const std::int32_t walls = attempt / kMostAttempts;
            if (walls >= kMostWalls || !pacing_.mayComeBackTomorrow())
                throw Stuck{"mission " + std::to_string(mission) + " failed " + std::to_string(kMostAttempts) + " times" +
                            (walls > 1 ? " on each of " + std::to_string(walls) + " days" : "")};
            routes_.quitLevel();
            pacing_.nextDay();
            inLevel = false;
            continue;
        }
        // Two restarts at once, then back to the menu to shop and stock up before the next.
        inLevel = attempt % 3 != 0;
        inLevel ? routes_.restartLevel() : routes_.quitLevel();
    }
}

// The total grows as the level selection sees the results: the weakest earlier mission is
// played again until the page opens.
void CampaignPlayer::openStarsForPage(std::int32_t mission, MissionRow& row, const RunProgress& progress) {
    if (mission <= 10) return;
    const std::int32_t needed = mission <= 20 ? frontend::LevelSelectionManager::kStarsBeforePage2
                                              : frontend::LevelSelectionManager::kStarsBeforePage3;
    for (int replays = 0; driver_.profile().getInt(keys::kBigStar) <= needed; ++replays) {
        if (replays >= 3 * mission) throw Stuck{"not enough stars to open mission " + std::to_string(mission) + "'s page"};
        std::int32_t weakest = 0;
        for (std::int32_t m = 1; m < mission; ++m)
            if (starsOf(driver_.profile(), m) < 3 && (!weakest || starsOf(driver_.profile(), m) < starsOf(driver_.profile(), weakest)))
                weakest = m;
        if (!weakest) throw Stuck{"every mission has three stars and mission " + std::to_string(mission) + "'s page is locked"};
        playMission(weakest, row, progress, true);
        ++row.replays;
    }
}

}  // namespace autoplay
