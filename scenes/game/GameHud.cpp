/*
 * Builds the heads-up layer of the level scene under one HUD object and hands each piece to the
 * object that drives it. addHud is the entry: it stores the counters, objectives, bar and popup in
 * the GameManager and calls the local helpers for the readouts, the scope overlay and the
 * controls. The readouts are stored in fields of the Player, so the player has to exist before
 * this runs.
 */
#include "mission/DestroyAfterTime.h"
#include "mission/GameManager.h"
#include "platform/fps/AmmoReadout.h"
#include "platform/fps/HealthReadout.h"
#include "platform/fps/Player.h"
#include "profile/WeaponCatalogue.h"
#include "scenes/SceneKit.h"
#include "scenes/game/internal/GameSceneParts.h"
#include "scenes/internal/LocalisedLabels.h"

namespace scenes::game {

namespace {

// The manager gets two handles: scopeImage is the whole overlay, to switch on and off, and
// scopeSprite is the one picture inside it. The per-weapon pictures sit under a hidden parent and
// are kept as a list to choose from.
void addScopeOverlay(platform::Engine& e, platform::GameObject& hud, mission::GameManager& manager) {
    platform::Image& overlay = image(e, "ScopeOverlay", &hud, "scope-overlay");
    overlay.gameObject().setActive(false);
    manager.scopeImage = &overlay.gameObject();
    manager.scopeSprite = &image(e, "ScopePicture", &overlay.gameObject());
    // The five scope pictures, in weapon-number order from 6; each is named after its weapon.
    platform::GameObject& pictures = object(e, "ScopePictures", &overlay.gameObject(), false);
    // The list index is the weapon number minus 6, so weapon 8 is at index 2. This holds only
    // while the catalogue returns the secondary slot in number order.
    for (const profile::WeaponInfo& info : profile::WeaponCatalogue::inSlot(profile::Slot::Secondary))
        manager.scopeSprites.push_back(&image(e, std::string(info.name), &pictures, std::string(info.name)));
}

// Each readout component sits on the same object as the text it writes to, and needs its text
// pointer set as well as its own place in the player.
void addReadouts(platform::Engine& e, platform::GameObject& hud, fps::Player& player) {
    platform::Text& ammo = text(e, "AmmoText", &hud);
    player.ammoReadout = &ammo.gameObject().addComponent<fps::AmmoReadout>();
    player.ammoReadout->text = &ammo;
    platform::Text& health = text(e, "HealthText", &hud);
    player.healthReadout = &health.gameObject().addComponent<fps::HealthReadout>();
    player.healthReadout->text = &health;
}

// Pause and health kit presses go to the manager, the other four to the player. Handlers are
// passed as strings, so the compiler does not catch a name that its target lacks.
void addControls(platform::Engine& e, platform::GameObject& hud, mission::GameManager& manager, fps::Player& player) {
    platform::GameObject& controls = object(e, "GamePlayPanel", &hud);
    manager.gamePlayPanel = &controls;
    localisedButton(e, "PauseButton", &controls, manager, "_PauseButton", "Pause", "暂停");
    localisedButton(e, "HealthKitButton", &controls, manager, "_HealthKitButton", "Health kit", "医疗包");
    localisedButton(e, "FireButton", &controls, player, "_FireButton", "Fire", "射击");
    localisedButton(e, "ZoomButton", &controls, player, "_ZoomButton", "Zoom", "瞄准");
    localisedButton(e, "SwitchWeaponButton", &controls, player, "_SwitchWeaponButton", "Switch weapon", "切换武器");
    localisedButton(e, "GrenadeButton", &controls, player, "_GrenadeButton", "Grenade", "手雷");
}

}  // namespace

void addHud(platform::Engine& e, platform::GameObject& ui, mission::GameManager& manager, fps::Player& player) {
    platform::GameObject& hud = object(e, "HUD", &ui);
    manager.uiCanvas = &hud;

    manager.enemyKilledText = &text(e, "EnemyKilledText", &hud, "0/0");
    manager.firstObjectiveText = &text(e, "FirstObjectiveText", &hud, "Mission Complete");
    manager.secondObjectiveText = &text(e, "SecondObjectiveText", &hud, "Second objective");
    manager.thirdObjectiveText = &text(e, "ThirdObjectiveText", &hud, "Third objective");
    localisedText(e, "HealthKitLabel", &hud, "Health kits", "医疗包");
    manager.healthKitAmountText = &text(e, "HealthKitAmountText", &hud, "0");
    localisedText(e, "GrenadeLabel", &hud, "Grenades", "手雷");
    manager.grenadeAmountText = &text(e, "GrenadeAmountText", &hud, "0");
    manager.healthFillImage = &image(e, "HealthBar", &hud, "health-bar");
    platform::markRole(manager.healthFillImage->gameObject(), platform::ScreenRole::Bar);
    addReadouts(e, hud, player);

    // Order matters in this list: index 0 is the crosshair and index 1 the weapon view.
    manager.scopes.push_back(&image(e, "CrossHair", &hud, "crosshair").gameObject());
    manager.scopes.push_back(&image(e, "WeaponView", &hud, "weapon-view").gameObject());
    addScopeOverlay(e, hud, manager);

    // The popup is built once and left hidden with its timing component attached. The manager
    // keeps the object rather than the text, as it is the object that gets switched on.
    platform::Text& headShot = localisedText(e, "HeadShotText", &hud, "HEAD SHOT!", "爆头!");
    headShot.gameObject().addComponent<mission::DestroyAfterTime>();
    headShot.gameObject().setActive(false);
    manager.headShotText = &headShot.gameObject();

    addControls(e, hud, manager, player);
}

}  // namespace scenes::game
