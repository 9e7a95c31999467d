/*
 * Draws the level selection panel from stored progress whenever it is enabled, and answers its
 * buttons. Enabling lifts the locks of unlocked missions, then shows the stars and pays new star
 * results into the big star total, which the page buttons compare with the page thresholds. No
 * field holds the current page: it is read from which page panel is active. A press on an unlocked
 * mission stores its number and swaps this panel for the briefing.
 */
#include "frontend/LevelSelectionManager.h"

#include <string_view>

#include "ads/internal/AdShow.h"
#include "frontend/MainMenuManager.h"
#include "locale_audio/MusicController.h"
#include "platform/Engine.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"

namespace frontend {

namespace keys = profile::keys;
using locale_audio::MusicController;
using platform::GameObject;

namespace {

using platform::hide;
using platform::show;
// Reads the object's own flag, not that of its parents; an unset reference counts as inactive.
bool active(const GameObject* o) { return o && o->activeSelf(); }

// A button without a child of that name is left as it is.
void showChild(GameObject& parent, std::string_view name) {
    if (GameObject* c = parent.child(name)) c->setActive(true);
}

// The marker of each star result, indexed by the star count.
constexpr std::string_view kAwardedSuffix[] = {"", keys::kOneStarAwardedSuffix, keys::kTwoStarAwardedSuffix,
                                               keys::kThreeStarAwardedSuffix};

}  // namespace

void LevelSelectionManager::onEnable() {
    initLevels();
    initStars();
}

// Only takes locks away and never puts one back. Entry i belongs to mission i + 1, so the loop
// begins with mission 2.
void LevelSelectionManager::initLevels() {
    auto& store = engine().store();
    // Every entry from the second up to and including the last: the last mission must be able
    // to show unlocked too.
    for (std::size_t i = 1; i < levels.size(); ++i) {
        const auto mission = static_cast<std::int32_t>(i + 1);
        if (levels[i] && store.getInt(keys::levelKey(mission)) == 1)
            if (GameObject* lock = levels[i]->child("LockImage")) lock->setActive(false);
    }
    // Mission 1 is open from the start: without this write, the lock test in onLevelButton() would
    // refuse it on a new profile.
    store.setInt(keys::levelKey(1), 1);
}

void LevelSelectionManager::initStars() {
    auto& store = engine().store();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto mission = static_cast<std::int32_t>(i + 1);
        const std::int32_t stars = store.getInt(keys::levelKey(mission, keys::kStarSuffix));
        if (levels[i]) showStars(*levels[i], stars);
        // Overwritten on each turn rather than summed, so after the loop it holds the last
        // mission's stars. The sum is kept in the store.
        totalStars = stars;
        awardStarResult(mission, stars);
    }
    // Read after the loop, so the points just awarded are already in the number shown.
    if (totalStarsText) totalStarsText->text = std::to_string(store.getInt(keys::kBigStar));
}

void LevelSelectionManager::showStars(GameObject& levelButton, std::int32_t stars) {
    // One star lights the first child, two the first two, three all of them. Stars are only
    // switched on here.
    if (stars == 0) return;
    showChild(levelButton, "StarFilled-1");
    if (stars == 2 || stars == 3) showChild(levelButton, "StarFilled-2");
    if (stars == 3) showChild(levelButton, "StarFilled-3");
}

// Each distinct result of a mission adds its whole star count once.
void LevelSelectionManager::awardStarResult(std::int32_t mission, std::int32_t stars) {
    // Also keeps the index into kAwardedSuffix within its four entries. A mission first seen with
    // 1 star and later with 3 brings 1 + 3 = 4 points; seen again with 3 it brings none, as that
    // marker is set.
    if (stars < 1 || stars > 3) return;
    auto& store = engine().store();
    const std::string marker = keys::levelKey(mission, kAwardedSuffix[stars]);
    if (store.getInt(marker) != 0) return;
    profile::addInt(store, keys::kBigStar, stars);
    store.setInt(marker, 1);
}

// Hides both panels before showing one, because the panel asked for is normally one of the two.
void LevelSelectionManager::showPanel(GameObject* panel) {
    hide(levelSelectionPanel);
    hide(missionSelectionPanel);
    show(panel);
}

void LevelSelectionManager::onNextButton() {
    MusicController::click();
    const std::int32_t bigStar = engine().store().getInt(keys::kBigStar);
    if (active(level1To10Panel)) {
        hide(level1To10Panel);
        show(level11To20Panel);
        show(level11To20LockPanel);
        // The lock is shown first and lifted only above the threshold: 21 points leave page 2
        // locked, 22 open it. The page itself can be turned to either way.
        if (bigStar > kStarsBeforePage2) hide(level11To20LockPanel);
        show(nextButton);
        // The second test has to be an else: page 2 is active by now, and a separate test would go
        // straight on to page 3.
        show(previousButton);
    } else if (active(level11To20Panel)) {
        hide(level11To20Panel);
        hide(level11To20LockPanel);
        show(level21To30Panel);
        show(level21To30LockPanel);
        if (bigStar > kStarsBeforePage3) hide(level21To30LockPanel);
        hide(nextButton);
        show(previousButton);
    }
    countPagePress();
}

// The mirror of onNextButton(). Page 1 has no lock panel, while going back to page 2 tests its
// lock again.
void LevelSelectionManager::onPreviousButton() {
    MusicController::click();
    const std::int32_t bigStar = engine().store().getInt(keys::kBigStar);
    if (active(level11To20Panel)) {
        hide(level11To20Panel);
        hide(level11To20LockPanel);
        show(level1To10Panel);
        show(nextButton);
        hide(previousButton);
    } else if (active(level21To30Panel)) {
        hide(level21To30Panel);
        hide(level21To30LockPanel);
        show(level11To20Panel);
        show(level11To20LockPanel);
        if (bigStar > kStarsBeforePage2) hide(level11To20LockPanel);
        show(nextButton);
        show(previousButton);
    }
    countPagePress();
}

// Counts a press even when no page turned. The third, sixth and ninth presses call the ad; the
// saturating sum stops at the largest value instead of overflowing.
void LevelSelectionManager::countPagePress() {
    num = profile::saturatingAdd(num, 1);
    if (num % kPagePressesPerAd == 0) ads::AdShow::adCom();
}

std::optional<platform::NoChangeReason> LevelSelectionManager::whyLevelButtonDoesNothing(
    const platform::FieldValue& mission) const {
    // An argument that is not a whole number names no mission, so no reason is given.
    const auto* number = std::get_if<std::int64_t>(&mission);
    if (!number) return std::nullopt;
    const auto index = static_cast<std::int32_t>(*number);
    // The same test as the press's.
    if (engine().store().getInt(keys::levelKey(index)) == 1) return std::nullopt;
    const std::string n = std::to_string(index);
    platform::NoChangeReason why{"mission " + n + " is locked", "任务 " + n + " 未解锁", "", ""};
    // Mission 7 gets the remedy "finish mission 6"; mission 1 has none before it, so its remedy
    // stays empty.
    if (index > 1) {
        const std::string before = std::to_string(index - 1);
        why.englishRemedy = "finish mission " + before;
        why.chineseRemedy = "先完成任务 " + before;
    }
    return why;
}

void LevelSelectionManager::onLevelButton(int index) {
    MusicController::click();
    // The press writes the mission before its lock test; during a paid start that would hand
    // the pending load another mission, a locked one included.
    if (MainMenuManager::missionStartUnderWay()) return;
    auto& store = engine().store();
    store.setInt(keys::kSelectedLevelIndex, index);
    // A locked mission stops here: its number is already stored, but neither the ad call nor the
    // briefing follows.
    if (store.getInt(keys::levelKey(index)) != 1) return;
    ads::AdShow::adLevelChoose();
    showPanel(missionSelectionPanel);
}

// The strings are the names used from outside and differ from some members, as "level1_10Panel"
// does from level1To10Panel. A member can be renamed freely, its string cannot.
void LevelSelectionManager::bindMembers(platform::Binder<LevelSelectionManager>& b) {
    b.field("levelSelectionPanel", &LevelSelectionManager::levelSelectionPanel);
    b.field("missionSelectionPanel", &LevelSelectionManager::missionSelectionPanel);
    b.field("level1_10Panel", &LevelSelectionManager::level1To10Panel);
    b.field("level11_20Panel", &LevelSelectionManager::level11To20Panel);
    b.field("level21_30Panel", &LevelSelectionManager::level21To30Panel);
    b.field("level11_20LockPanel", &LevelSelectionManager::level11To20LockPanel);
    b.field("level21_30LockPanel", &LevelSelectionManager::level21To30LockPanel);
    b.field("nextButton", &LevelSelectionManager::nextButton);
    b.field("previousButton", &LevelSelectionManager::previousButton);
    b.field("totalStarsText", &LevelSelectionManager::totalStarsText);
    b.field("levels", &LevelSelectionManager::levels);
    b.field("totalStars", &LevelSelectionManager::totalStars);
    b.field("num", &LevelSelectionManager::num);
    b.method("InitLevels", &LevelSelectionManager::initLevels);
    b.method("InitStars", &LevelSelectionManager::initStars);
    b.method("ShowPanel", &LevelSelectionManager::showPanel);
    b.method("_NextButton", &LevelSelectionManager::onNextButton);
    b.method("_PreviousButton", &LevelSelectionManager::onPreviousButton);
    b.method("_LevelButton", &LevelSelectionManager::onLevelButton);
    b.whyNothing("_LevelButton", &LevelSelectionManager::whyLevelButtonDoesNothing);
}

}  // namespace frontend
