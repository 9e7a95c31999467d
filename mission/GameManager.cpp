/*
 * Carries one mission from scene start to the load of the next scene. start() takes the mission
 * number from the store and sets up the countdown, spawn, sky and texts; after that, kills and
 * health arrive through onEnemyKilled() and updatePlayerHealth() while update() runs the clock.
 * The two end sequences and the loading sequence are routines that wait in game seconds, so they
 * need a time scale above 0 until their wait is over. isLevelComplete, isLevelFail, isLeaving and
 * endPanelShown_ decide which of them may still act. Stars, pay and the next mission's unlock are
 * stored before the completion panel's wait.
 */
#include "mission/GameManager.h"

#include <string>

#include "ads/internal/AdShow.h"
#include "locale_audio/LanguageManager.h"
#include "locale_audio/MusicController.h"
#include "mission/LevelArrangement.h"
#include "mission/internal/StarJudgement.h"
#include "platform/Engine.h"
#include "platform/ListEntry.h"
#include "platform/RunStatics.h"
#include "platform/fps/Player.h"
#include "platform/fps/Skybox.h"
#include "profile/MissionCatalogue.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "profile/SceneNames.h"
#include "profile/internal/WeaponTrials.h"

namespace mission {

using platform::setShown;

namespace keys = profile::keys;
using profile::MissionCatalogue;

namespace {

constexpr double kCompletionPanelDelay = 2;
constexpr double kFailPanelDelay = 0.5;
constexpr double kLoadingPanelDelay = 2;
// The bar is filled against this and not against the player's own maximum: 75 hit points give a
// fill of 0.75.
constexpr float kFullHealthForBar = 100;
// The loss has to be greater than this: from 100, a fall to 90 raises nothing and a fall to 89
// does.
constexpr float kLossThatRaisesThePrompt = 10;
// Weapon numbers 6 to 10 map to entries 0 to 4 of scopeSprites, so the list and these two bounds
// change together.
constexpr std::int32_t kFirstScopedWeapon = 6;
constexpr std::int32_t kLastScopedWeapon = 10;



using platform::setText;
}  // namespace

// ---- life

void GameManager::makeSingleton() { instance.claim(*this); }

// initLevel() has to come before updateText(), which prints totalEnemies: a mission of 12 enemies
// then opens at 0/12.
void GameManager::start() {
    initTime();
    initLevel();
    initMissions();
    updateText();
    levelEvent("LevelStart");
}

// Read from the store at each call. setStars() and levelEvent() ask again instead of taking their
// caller's number, so the stored selection must not change while the level runs.
std::int32_t GameManager::selectedMission() const { return engine().store().getInt(keys::kSelectedLevelIndex); }

void GameManager::initTime() {
    // For a number the catalogue does not know, totalTime keeps the value it already had and the
    // countdown starts from that.
    if (auto mission = MissionCatalogue::byNumber(selectedMission())) totalTime = mission->timeLimit;
    remainingTime = totalTime;
}

void GameManager::initLevel() {
    std::int32_t n = selectedMission();
    auto place = LevelArrangement::forMission(n);
    auto mission = MissionCatalogue::byNumber(n);
    // Both lookups must succeed before anything is touched; otherwise the player stays where the
    // scene put him and totalEnemies keeps its value.
    if (!place || !mission) return;
    if (auto* start = platform::entryAt(playerSpawnPoints, place->spawn); start && player)
        player->gameObject().position = start->position;
    // The same index picks the start point and the spawner, so playerSpawnPoints and enemySpawners
    // must be kept in the same order.
    setShown(platform::entryAt(enemySpawners, place->spawn), true);
    totalEnemies = mission->enemyTotal;
    // Only the entry's name reaches the skybox, so renaming an entry in the scene changes which
    // sky is asked for.
    if (auto* material = platform::entryAt(skyboxMaterials, place->sky))
        if (auto* sky = engine().findObjectOfType<fps::Skybox>(true)) sky->material = material->name();
    // Only the chosen environment is switched on and the others are not switched off here, so they
    // have to be hidden in the scene already. The same goes for the spawners.
    setShown(platform::entryAt(environments, place->environment), true);
}

void GameManager::initMissions() {
    // The language is looked up once, so texts already set do not follow a later change.
    bool chinese = locale_audio::LanguageManager::mLanguage == locale_audio::Language::Chinese;
    setText(firstObjectiveText, std::string(MissionCatalogue::kFirstObjective.in(chinese)));
    std::int32_t n = selectedMission();
    auto second = MissionCatalogue::objectiveText(n, profile::ObjectiveLine::Second, chinese);
    auto third = MissionCatalogue::objectiveText(n, profile::ObjectiveLine::Third, chinese);
    // The first objective is the same for all missions and is set by now; the other two are set
    // together or not at all.
    if (!second || !third) return;
    setText(secondObjectiveText, std::string(*second));
    setText(thirdObjectiveText, std::string(*third));
}

// Kits and grenades are read from the store, not from the player, so a caller has to write the new
// count before calling this.
void GameManager::updateText() {
    const platform::KeyValueStore& store = engine().store();
    setText(enemyKilledText, std::to_string(enemyKilled) + "/" + std::to_string(totalEnemies));
    setText(healthKitAmountText, std::to_string(store.getInt(keys::kHealthKit)));
    setText(grenadeAmountText, std::to_string(store.getInt(keys::kGrenade)));
}

void GameManager::levelEvent(const std::string& value) {
    // In mission 7 the start event is the app version followed by _LevelStart_7.
    engine().analytics().event(engine().device().appVersion() + "_" + value + "_" + std::to_string(selectedMission()));
}

void GameManager::showPanel(platform::GameObject* panelToShow) {
    // Everything is hidden first because panelToShow may itself be one of these panels. The HUD
    // canvas stays hidden afterwards, and gamePlayPanel is not touched unless it is the one asked
    // for.
    setShown(uiCanvas, false);
    setShown(pausePanel, false);
    setShown(levelCompletePanel, false);
    setShown(levelFailPanel, false);
    setShown(loadingPanel, false);
    setShown(panelToShow, true);
}

// ---- play

void GameManager::update() {
    // The frame that takes the time below 0 is the last one subtracted, so a negative rest marks
    // time run out. That does not end the level here; it only costs the time objective.
    if (remainingTime >= 0 && !isLevelFail && !isLevelComplete && !isLevelPause)
        remainingTime -= static_cast<float>(engine().deltaTime());
}

void GameManager::onEnemyKilled() {
    // A kill after completion would judge and pay the mission a second time; one after the
    // player's death (a grenade still in the air) would record a win over the failure.
    if (isLevelComplete || isLevelFail || (player && player->isDead)) return;
    // Tested before the count goes up: with 12 enemies and 11 counted, this kill is the last one.
    // The 64-bit subtraction cannot overflow.
    if (static_cast<std::int64_t>(totalEnemies) - enemyKilled == 1) activateBulletTime = true;
    enemyKilled = profile::saturatingAdd(enemyKilled, 1);
    updateText();
    if (enemyKilled >= totalEnemies) startRoutine(showLevelComplete());
}

void GameManager::showHeadShotText() { setShown(headShotText, true); }

void GameManager::updatePlayerHealth(float hitPoints) {
    if (healthFillImage) healthFillImage->setFillAmount(hitPoints / kFullHealthForBar);
    // A prompt raised while the level is being left would carry time scale 0 into the next scene.
    if (isLeaving) return;
    // num is the health at the last prompt, not at the last hit, so small losses add up: 100, 94,
    // 89 raises the prompt at 89, and the next one comes below 79. Healing does not raise num.
    if (num - hitPoints > kLossThatRaisesThePrompt) {
        ads::AdShow::adCom();
        setShown(tig, true);
        num = hitPoints;
        // The game stands still until hideTig() or the resume button sets the scale back to 1.
        engine().setTimeScale(0);
    }
}

// ---- level end

bool GameManager::objectiveMet(const profile::Objective& objective) const {
    // A time objective ignores its threshold, because the mission's limit is already in the
    // countdown. A health objective counts as unmet when there is no player.
    switch (objective.kind) {
        case profile::ObjectiveKind::Time: return remainingTime >= 0;
        case profile::ObjectiveKind::Health: return player && player->hitPoints >= static_cast<float>(objective.threshold);
        case profile::ObjectiveKind::HeadShots: return headShots >= objective.threshold;
    }
    return false;
}

void GameManager::judgeStars(std::int32_t mission) {
    auto info = MissionCatalogue::byNumber(mission);
    if (!info) return;
    // Has to be read before setStars() writes the same key; the judgement needs the earlier result
    // so that a weaker replay does not lower it.
    std::int32_t stored = engine().store().getInt(keys::levelKey(mission, keys::kStarSuffix));
    std::int32_t stars =
        StarJudgement::stars(objectiveMet(info->secondObjective), objectiveMet(info->thirdObjective), stored);
    // Whatever is neither 3 nor 2 becomes one star, so a completed mission in the catalogue earns
    // at least one.
    if (stars == 3)
        setThreeStars();
    else if (stars == 2)
        setTwoStars();
    else
        setOneStar();
}

void GameManager::setOneStar() { setStars(1); }
void GameManager::setTwoStars() { setStars(2); }
void GameManager::setThreeStars() { setStars(3); }

// Writes the number as given, without comparing it to the stored one; judgeStars() has already
// done that. Stars are only switched on, so 2 shows the first two and leaves the third as the
// scene has it.
void GameManager::setStars(std::int32_t stars) {
    engine().store().setInt(keys::levelKey(selectedMission(), keys::kStarSuffix), stars);
    setShown(star1, true);
    if (stars >= 2) setShown(star2, true);
    if (stars >= 3) setShown(star3, true);
}

void GameManager::payRewards(std::int32_t mission) {
    auto info = MissionCatalogue::byNumber(mission);
    if (!info) return;
    platform::KeyValueStore& store = engine().store();
    // Added to the balances at each completion, replays included. The panel texts show the reward
    // itself, not the new balance.
    profile::addInt(store, keys::kCash, info->cashReward);
    profile::addInt(store, keys::kGold, info->goldReward);
    setText(cashRewardText, std::to_string(info->cashReward));
    setText(goldRewardText, std::to_string(info->goldReward));
}

// Composed in 64 bits: the mission after the largest stored number still has a key.
void GameManager::unlockNext(std::int32_t mission) {
    // Completing mission 5 writes 1 under the level prefix followed by 6.
    std::string key = std::string(keys::kLevelPrefix) + std::to_string(static_cast<std::int64_t>(mission) + 1);
    engine().store().setInt(key, 1);
}

void GameManager::endPromotionTrial(std::int32_t mission) {
    // At most one of the two: the assault trial is looked at first.
    platform::KeyValueStore& store = engine().store();
    // A trial is closed only if it has been taken and this is its own mission; finishing another
    // mission leaves it running.
    for (const profile::WeaponTrial& t : {profile::kAssaultTrial, profile::kSniperTrial})
        if (store.getInt(t.promotionKey) == profile::trial::kTaken && mission == t.mission) {
            store.setInt(t.promotionKey, profile::trial::kCompleted);
            return;
        }
}

platform::Routine GameManager::showLevelComplete() {
    if (isLeaving) co_return;
    levelEvent("LevelComplete");
    // Stops the countdown before the stars are judged and makes onEnemyKilled() ignore further
    // kills.
    isLevelComplete = true;
    std::int32_t n = selectedMission();
    // A number outside the catalogue gets neither stars nor pay, but the mission after it is still
    // unlocked.
    if (MissionCatalogue::byNumber(n)) {
        judgeStars(n);
        payRewards(n);
    }
    unlockNext(n);
    // Progress is stored by now, so leaving during these two seconds, which stops this routine,
    // does not lose it.
    co_await platform::waitGameSeconds(kCompletionPanelDelay);
    // The fail sequence waits only 0.5 s and may overtake this one: a death 1 s after the last
    // kill puts the fail panel up at 1.5 s, and this panel then stays away. The stars and pay are
    // kept.
    if (endPanelShown_) co_return;
    endPanelShown_ = true;
    ads::AdShow::adWin();
    showPanel(levelCompletePanel);
    // Unlike the stars and pay, the trial is closed only once the panel is up.
    endPromotionTrial(n);
    // Must follow the wait, which counts game time.
    engine().setTimeScale(0);
}

platform::Routine GameManager::showLevelFail() {
    if (isLeaving) co_return;
    // Stops the countdown and the counting of kills at once, before the panel appears.
    isLevelFail = true;
    co_await platform::waitGameSeconds(kFailPanelDelay);
    if (endPanelShown_) co_return;
    endPanelShown_ = true;
    showPanel(levelFailPanel);
    ads::AdShow::adLost();
    engine().setTimeScale(0);
}

// ---- scope

void GameManager::enableScopeImage() {
    setShown(scopeImage, true);
    for (platform::GameObject* o : scopes) setShown(o, false);
    // Without a player the number is 0, which lies outside the scoped range, so the picture is
    // left as it is.
    std::int32_t n = player ? player->currentWeaponNumber() : 0;
    if (n < kFirstScopedWeapon || n > kLastScopedWeapon || !scopeSprite) return;
    // Weapon 8 takes entry 2.
    platform::Image* picture = platform::entryAt(scopeSprites, n - kFirstScopedWeapon);
    // Runs every frame: copy the picture's name only when it changes.
    if (picture && scopeSprite->sprite != picture->sprite) scopeSprite->sprite = picture->sprite;
}

// The picture stays set; the next zoom replaces it if the weapon has changed.
void GameManager::disableScopeImage() {
    setShown(scopeImage, false);
    for (platform::GameObject* o : scopes) setShown(o, true);
}

// ---- buttons

void GameManager::onPauseButton() {
    if (isLeaving) return;
    ads::AdShow::adCom();
    // Holds the countdown, while the time scale below holds the rest of the game.
    isLevelPause = true;
    showPanel(pausePanel);
    engine().setTimeScale(0);
}

void GameManager::onResumeButton() {
    // Resuming while leaving would bring the HUD and its pause button back over the loading.
    if (isLeaving) return;
    engine().setTimeScale(1);
    locale_audio::MusicController::click();
    ads::AdShow::adCom();
    isLevelPause = false;
    showPanel(gamePlayPanel);
    // Has to come after showPanel(), which hides the canvas.
    setShown(uiCanvas, true);
}

// The first leaving press wins; a second one (the pause panel stays up for the 2 s before the
// loading panel) would start a second load.
bool GameManager::beginLeaving() {
    if (isLeaving) return false;
    isLeaving = true;
    // An end sequence still waiting would otherwise resume at time scale 1 during the loading
    // frames, put up its panel, send its placement and freeze the next scene.
    stopAllRoutines();
    return true;
}

// Call it only after beginLeaving() has returned true: its stopAllRoutines() would end a loading
// routine started earlier.
void GameManager::leaveFor(std::string sceneName) { startRoutine(showLoading(std::move(sceneName))); }

void GameManager::onRestartButton() {
    if (!beginLeaving()) return;
    ads::AdShow::adLoad();
    // The button can be pressed on a frozen pause or end panel, and at scale 0 the loading
    // sequence would never get through its wait. The stored selection is untouched, so the same
    // mission starts again.
    engine().setTimeScale(1);
    leaveFor(engine().activeSceneName());
}

void GameManager::onQuitButton() {
    if (!beginLeaving()) return;
    engine().setTimeScale(1);
    locale_audio::MusicController::click();
    ads::AdShow::adHome();
    leaveFor(std::string(scenes::kMainMenuScene));
}

void GameManager::onNextButton() {
    if (!beginLeaving()) return;
    ads::AdShow::adLoad();
    engine().setTimeScale(1);
    locale_audio::MusicController::click();
    // Next and Quit load the same scene; this flag sets them apart and is written before the load
    // begins.
    engine().store().setInt(keys::kNextButtonPressed, 1);
    leaveFor(std::string(scenes::kMainMenuScene));
}

void GameManager::onHealthKitButton() {
    locale_audio::MusicController::click();
    platform::KeyValueStore& store = engine().store();
    // Keeps the stored count from falling below 0. whyHealthKitDoesNothing() repeats this test, so
    // the two must change together.
    if (store.getInt(keys::kHealthKit) < 1) return;
    profile::addInt(store, keys::kHealthKit, -1);
    if (player) {
        player->hitPoints = player->maxHitPoints;
        // Takes the same path as damage, so that the bar follows the new health.
        updatePlayerHealth(player->hitPoints);
    }
    updateText();
}

// Returns nothing when a press would use a kit; otherwise the reason in English and Chinese, then
// the remedy in both.
std::optional<platform::NoChangeReason> GameManager::whyHealthKitDoesNothing() const {
    if (engine().store().getInt(keys::kHealthKit) >= 1) return std::nullopt;
    return platform::NoChangeReason{"no health kits left", "医疗包已用完", "buy health kits in the briefing before a mission",
                                    "在任务简报中购买医疗包"};
}

void GameManager::hideTig() {
    setShown(tig, false);
    engine().setTimeScale(1);
}

// The name is taken by value because the routine outlives the call: a reference to the caller's
// string could dangle after the first wait.
platform::Routine GameManager::showLoading(std::string sceneName) {
    // The load starts before the wait, so it is already under way when the loading panel comes up
    // two seconds later.
    auto load = engine().loadSceneAsync(sceneName);
    co_await platform::waitGameSeconds(kLoadingPanelDelay);
    ads::AdShow::adLoadEnd();
    showPanel(loadingPanel);
    while (!load->isDone()) co_await platform::waitNextFrame();
}

// ---- tools

void GameManager::bindMembers(platform::Binder<GameManager>& b) {
    // The strings are the names by which the members are looked up, and several differ from the
    // C++ names, such as star_1, DiableScopeImage and hideTIg. Renaming a member here must leave
    // its string alone.
    b.field("uiCanvas", &GameManager::uiCanvas);
    b.field("gamePlayPanel", &GameManager::gamePlayPanel);
    b.field("pausePanel", &GameManager::pausePanel);
    b.field("levelCompletePanel", &GameManager::levelCompletePanel);
    b.field("levelFailPanel", &GameManager::levelFailPanel);
    b.field("loadingPanel", &GameManager::loadingPanel);
    b.field("star_1", &GameManager::star1);
    b.field("star_2", &GameManager::star2);
    b.field("star_3", &GameManager::star3);
    b.field("headShotText", &GameManager::headShotText);
    b.field("player", &GameManager::player);
    b.field("enemyKilledText", &GameManager::enemyKilledText);
    b.field("healthKitAmountText", &GameManager::healthKitAmountText);
    b.field("grenadeAmountText", &GameManager::grenadeAmountText);
    b.field("firstObjectiveText", &GameManager::firstObjectiveText);
    b.field("secondObjectiveText", &GameManager::secondObjectiveText);
    b.field("thirdObjectiveText", &GameManager::thirdObjectiveText);
    b.field("cashRewardText", &GameManager::cashRewardText);
    b.field("goldRewardText", &GameManager::goldRewardText);
    b.field("healthFillImage", &GameManager::healthFillImage);
    b.field("scopeImage", &GameManager::scopeImage);
    b.field("scopeSprite", &GameManager::scopeSprite);
    b.field("scopeSprites", &GameManager::scopeSprites);
    b.field("scopes", &GameManager::scopes);
    b.field("skyboxMaterials", &GameManager::skyboxMaterials);
    b.field("environments", &GameManager::environments);
    b.field("playerSpawnPoints", &GameManager::playerSpawnPoints);
    b.field("enemySpawners", &GameManager::enemySpawners);
    b.field("tig", &GameManager::tig);
    b.field("headShots", &GameManager::headShots);
    b.field("totalEnemies", &GameManager::totalEnemies);
    b.field("enemyKilled", &GameManager::enemyKilled);
    b.field("totalTime", &GameManager::totalTime);
    b.field("remainingTime", &GameManager::remainingTime);
    b.field("isLevelPause", &GameManager::isLevelPause);
    b.field("isLevelComplete", &GameManager::isLevelComplete);
    b.field("isLevelFail", &GameManager::isLevelFail);
    b.field("activateBulletTime", &GameManager::activateBulletTime);
    b.field("num", &GameManager::num);
    b.field("isLeaving", &GameManager::isLeaving);
    b.method("MakeSingleton", &GameManager::makeSingleton);
    b.method("InitTime", &GameManager::initTime);
    b.method("InitLevel", &GameManager::initLevel);
    b.method("InitMissions", &GameManager::initMissions);
    b.method("UpdateText", &GameManager::updateText);
    b.method("LevelEvent", &GameManager::levelEvent);
    b.method("ShowPanel", &GameManager::showPanel);
    b.method("OnEnemyKilled", &GameManager::onEnemyKilled);
    b.method("ShowHeadShotText", &GameManager::showHeadShotText);
    // Bound for both number types, so that a caller passing a whole number reaches the same
    // method.
    b.methodWith<float>("UpdatePlayerHealth", [](GameManager& self, float hp) { self.updatePlayerHealth(hp); });
    b.methodWith<int>("UpdatePlayerHealth", [](GameManager& self, int hp) { self.updatePlayerHealth(static_cast<float>(hp)); });
    b.method("ShowLevelComplete", &GameManager::showLevelComplete);
    b.method("ShowLevelFail", &GameManager::showLevelFail);
    b.method("SetOneStar", &GameManager::setOneStar);
    b.method("SetTwoStars", &GameManager::setTwoStars);
    b.method("SetThreeStars", &GameManager::setThreeStars);
    b.method("EnableScopeImage", &GameManager::enableScopeImage);
    b.method("DiableScopeImage", &GameManager::disableScopeImage);
    b.method("_PauseButton", &GameManager::onPauseButton);
    b.method("_ResumeButton", &GameManager::onResumeButton);
    b.method("_RestartButton", &GameManager::onRestartButton);
    b.method("_QuitButton", &GameManager::onQuitButton);
    b.method("_NextButton", &GameManager::onNextButton);
    b.method("_HealthKitButton", &GameManager::onHealthKitButton);
    b.whyNothing("_HealthKitButton", &GameManager::whyHealthKitDoesNothing);
    b.method("hideTIg", &GameManager::hideTig);
    // Starts the loading directly, without beginLeaving(): isLeaving stays as it is and waiting
    // routines go on.
    b.methodWith<std::string>("ShowLoading", [](GameManager& self, std::string s) { self.startRoutine(self.showLoading(std::move(s))); });
}

}  // namespace mission
