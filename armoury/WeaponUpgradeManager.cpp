/*
 * Runs the upgrade panel for the one weapon whose name the shop left under
 * kSelectedWeaponForUpgrade. Enabling it selects the damage track and draws the weapon, its four
 * level bars and the price of the next level. A tab press changes the track and redraws the price;
 * the upgrade button buys one level of that track or opens a currency shop. Levels and balances
 * are read from the store at each redraw, so the tab flags, the press counter and
 * isShopButtonPressed are the main state kept between calls.
 */
#include "armoury/WeaponUpgradeManager.h"

#include <cstddef>
#include <cstdio>
#include <string>

#include "ads/internal/AdShow.h"
#include "frontend/MainMenuManager.h"
#include "locale_audio/MusicController.h"
#include "platform/Engine.h"
#include "platform/ListEntry.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"

namespace armoury {

namespace keys = profile::keys;
using frontend::MainMenuManager;
using locale_audio::MusicController;
using platform::GameObject;
using profile::Track;
using profile::WeaponCatalogue;

namespace {

using platform::entryAt;
using platform::hide;
using platform::show;

// The enumerator's value is the list index, so the buttons list must follow the order of Track.
std::size_t tabIndex(Track track) { return static_cast<std::size_t>(track); }

// Whole numbers print without decimals; the float error of a scaled fill (3.0000001) does not show.
std::string barNumber(float value) {
    if (value == 0) value = 0;  // no "-0"
    char out[32];
    // %g drops trailing zeros and keeps six significant digits, so 3.0 prints as "3" and 2.5 as
    // "2.5".
    std::snprintf(out, sizeof out, "%g", static_cast<double>(value));
    return out;
}

void openShopOf(profile::Currency currency) {
    if (!MainMenuManager::instance) return;
    if (currency == profile::Currency::Cash)
        MainMenuManager::instance->onCashShopButton();
    else
        MainMenuManager::instance->onGoldShopButton();
}

}  // namespace

// The track must be selected before updateText runs, since that reads the flags to find which
// price to show. Hiding the burst clears one left showing from an earlier visit.
void WeaponUpgradeManager::onEnable() {
    isShopButtonPressed = false;
    hide(burstParticleEffect);
    selectTrack(Track::Damage);
    hideAllButtons();
    show(entryAt(buttons, tabIndex(Track::Damage)));
    initWeapons();
    updateText();
}

void WeaponUpgradeManager::onDisable() {
    // Set on any disable, not only when a currency shop opens; onUpgradeButton reads it to learn
    // whether the panel closed during its own call.
    isShopButtonPressed = true;
    hideAllWeapons();
}

// The flags are bound fields and so may be set from elsewhere. If several are set the first in
// this order wins; if none is, there is no track and neither price nor upgrade.
std::optional<Track> WeaponUpgradeManager::selectedTrack() const {
    if (isDamageButtonPressed) return Track::Damage;
    if (isBurstButtonPressed) return Track::Burst;
    if (isBulletButtonPressed) return Track::Bullets;
    if (isRangeButtonPressed) return Track::Range;
    return std::nullopt;
}

// Assigns all four flags, so exactly the given track ends up selected.
void WeaponUpgradeManager::selectTrack(Track track) {
    isDamageButtonPressed = track == Track::Damage;
    isBurstButtonPressed = track == Track::Burst;
    isBulletButtonPressed = track == Track::Bullets;
    isRangeButtonPressed = track == Track::Range;
}

void WeaponUpgradeManager::initWeapons() {
    const std::string name = engine().store().getText(keys::kSelectedWeaponForUpgrade);
    // For a name the catalogue does not know, the weapon on display stays as it was, though the
    // name text and bars below are still updated.
    if (const auto weapon = WeaponCatalogue::byName(name)) {
        hideAllWeapons();
        show(entryAt(weapons, static_cast<std::size_t>(weapon->cataloguePosition)));
    }
    if (weaponNameText) weaponNameText->text = name;
    fillBar(damageFillBar, Track::Damage, name);
    fillBar(burstFillBar, Track::Burst, name);
    fillBar(bulletFillBar, Track::Bullets, name);
    fillBar(rangeFillBar, Track::Range, name);
}

// The number shown is read back from the bar, so a level outside the track's range shows
// clamped to it.
void WeaponUpgradeManager::fillBar(platform::Image* bar, Track track, const std::string& weaponName) {
    if (!bar) return;
    const float maximum = static_cast<float>(WeaponCatalogue::trackMaximum(track));
    const std::int32_t level = engine().store().getInt(WeaponCatalogue::trackKey(weaponName, track));
    // If the maximum were 8, level 3 would fill 0.375 of the bar, and multiplying back by 8 gives
    // the text "3/8". The maximum must not be zero.
    bar->setFillAmount((1.0f / maximum) * static_cast<float>(level));
    GameObject* textObject = bar->gameObject().child("Text");
    platform::Text* text = textObject ? textObject->getComponent<platform::Text>() : nullptr;
    if (text) text->text = barNumber(bar->fillAmount() * maximum) + "/" + barNumber(maximum);
}

void WeaponUpgradeManager::updateText() {
    // Resets the buttons first, so that the finished state of a track viewed earlier does not
    // carry over to this one.
    show(upgradeButton);
    hide(upgradedButton);
    const std::string name = engine().store().getText(keys::kSelectedWeaponForUpgrade);
    const auto weapon = WeaponCatalogue::byName(name);
    const auto track = selectedTrack();
    if (!weapon || !track) return;
    const std::int32_t level = engine().store().getInt(WeaponCatalogue::trackKey(name, *track));
    if (const auto price = WeaponCatalogue::upgradePrice(*weapon, *track, level)) {
        const bool cash = price->currency == profile::Currency::Cash;
        show(cash ? cashImage : goldImage);
        hide(cash ? goldImage : cashImage);
        if (priceText) priceText->text = std::to_string(price->amount);
    } else if (level == WeaponCatalogue::trackMaximum(*track)) {
        showMaximumReached();
    }
}

// The price and the icons keep what they showed before.
void WeaponUpgradeManager::showMaximumReached() {
    hide(upgradeButton);
    show(upgradedButton);
}

void WeaponUpgradeManager::onDamageButton() { pressTab(Track::Damage); }
void WeaponUpgradeManager::onBurstButton() { pressTab(Track::Burst); }
void WeaponUpgradeManager::onBulletButton() { pressTab(Track::Bullets); }
void WeaponUpgradeManager::onRangeButton() { pressTab(Track::Range); }

void WeaponUpgradeManager::pressTab(Track track) {
    // Saturates instead of overflowing. onEnable does not reset the counter, so presses add up
    // across visits: if kTabPressesPerAd were 3, the third, sixth and ninth would call for an ad.
    num = profile::saturatingAdd(num, 1);
    if (num % kTabPressesPerAd == 0) ads::AdShow::adCom();
    MusicController::click();
    hideAllButtons();
    show(entryAt(buttons, tabIndex(track)));
    selectTrack(track);
    updateText();
}

// Buys one level of the selected track. An unknown weapon, no selected track or a level without a
// price skips the purchase but still redraws.
void WeaponUpgradeManager::onUpgradeButton() {
    auto& store = engine().store();
    const std::string name = store.getText(keys::kSelectedWeaponForUpgrade);
    const auto weapon = WeaponCatalogue::byName(name);
    const auto track = selectedTrack();
    if (weapon && track) {
        const std::string levelKey = WeaponCatalogue::trackKey(name, *track);
        const auto price = WeaponCatalogue::upgradePrice(*weapon, *track, store.getInt(levelKey));
        if (price) {
            const std::string_view currencyKey = WeaponCatalogue::currencyKey(price->currency);
            if (store.getInt(currencyKey) < price->amount) {
                openShopOf(price->currency);
            } else {
                if (MusicController::instance) MusicController::instance->playPowerUpSound();
                // The routine is not awaited, so the level and balance change without waiting for
                // the effect to end.
                startRoutine(showBurstParticle());
                // The price was worked out from the old level, so raising the level first does not
                // alter the charge: going from level 2 to 3 costs the level 2 price.
                profile::addInt(store, levelKey, 1);
                profile::addInt(store, currencyKey, -price->amount);
                if (MainMenuManager::instance) MainMenuManager::instance->updateText();
            }
        }
    }
    // A currency shop opened above has disabled this controller: what it hid stays hidden.
    if (!isShopButtonPressed) {
        // Redraws the bars from the raised level, then the price of the level after it or the
        // finished state.
        initWeapons();
        updateText();
    }
}

platform::Routine WeaponUpgradeManager::showBurstParticle() {
    show(burstParticleEffect);
    // Suspends this routine for a span of game time without blocking the caller.
    co_await platform::waitGameSeconds(kBurstParticleSeconds);
    hide(burstParticleEffect);
}

void WeaponUpgradeManager::onBackToWeaponShop() {
    MusicController::click();
    showPanel(weaponShopPanel);
}

// Both panels are hidden first, so the one passed in must be shown last.
void WeaponUpgradeManager::showPanel(GameObject* panelToShow) {
    hide(weaponShopPanel);
    hide(weaponUpgradePanel);
    show(panelToShow);
}

void WeaponUpgradeManager::hideAllButtons() {
    for (GameObject* b : buttons) hide(b);
}

// onDisable calls this as well, so no weapon from the list is left on display once the panel
// closes.
void WeaponUpgradeManager::hideAllWeapons() {
    for (GameObject* w : weapons) hide(w);
}

// The track flags, isShopButtonPressed and num are bound along with the panel objects, so code
// that works by bound name may reach them too. Renaming a C++ member should leave its string
// alone.
void WeaponUpgradeManager::bindMembers(platform::Binder<WeaponUpgradeManager>& b) {
    b.field("weaponShopPanel", &WeaponUpgradeManager::weaponShopPanel);
    b.field("weaponUpgradePanel", &WeaponUpgradeManager::weaponUpgradePanel);
    b.field("weaponNameText", &WeaponUpgradeManager::weaponNameText);
    b.field("priceText", &WeaponUpgradeManager::priceText);
    b.field("damageFillBar", &WeaponUpgradeManager::damageFillBar);
    b.field("burstFillBar", &WeaponUpgradeManager::burstFillBar);
    b.field("bulletFillBar", &WeaponUpgradeManager::bulletFillBar);
    b.field("rangeFillBar", &WeaponUpgradeManager::rangeFillBar);
    b.field("cashImage", &WeaponUpgradeManager::cashImage);
    b.field("goldImage", &WeaponUpgradeManager::goldImage);
    b.field("upgradeButton", &WeaponUpgradeManager::upgradeButton);
    b.field("upgradedButton", &WeaponUpgradeManager::upgradedButton);
    b.field("burstParticleEffect", &WeaponUpgradeManager::burstParticleEffect);
    b.field("buttons", &WeaponUpgradeManager::buttons);
    b.field("weapons", &WeaponUpgradeManager::weapons);
    b.field("isDamageButtonPressed", &WeaponUpgradeManager::isDamageButtonPressed);
    b.field("isBurstButtonPressed", &WeaponUpgradeManager::isBurstButtonPressed);
    b.field("isBulletButtonPressed", &WeaponUpgradeManager::isBulletButtonPressed);
    b.field("isRangeButtonPressed", &WeaponUpgradeManager::isRangeButtonPressed);
    b.field("isShopButtonPressed", &WeaponUpgradeManager::isShopButtonPressed);
    b.field("num", &WeaponUpgradeManager::num);
    b.method("_DamageButton", &WeaponUpgradeManager::onDamageButton);
    b.method("_BurstButton", &WeaponUpgradeManager::onBurstButton);
    b.method("_BulletButton", &WeaponUpgradeManager::onBulletButton);
    b.method("_RangeButton", &WeaponUpgradeManager::onRangeButton);
    b.method("_UpgradeButton", &WeaponUpgradeManager::onUpgradeButton);
    b.method("_BackToWeaponShop", &WeaponUpgradeManager::onBackToWeaponShop);
    b.method("InitWeapons", &WeaponUpgradeManager::initWeapons);
    b.method("UpdateText", &WeaponUpgradeManager::updateText);
    b.method("ShowPanel", &WeaponUpgradeManager::showPanel);
    b.method("HideAllButtons", &WeaponUpgradeManager::hideAllButtons);
    b.method("HideAllWeapons", &WeaponUpgradeManager::hideAllWeapons);
    b.method("ShowBurstParticle", &WeaponUpgradeManager::showBurstParticle);
}

}  // namespace armoury
