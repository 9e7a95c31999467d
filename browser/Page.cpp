#include "browser/Page.h"

#include <nlohmann/json.hpp>

#include "app/runner/ScreenModel.h"
#include "browser/PressRefusal.h"
#include "platform/fps/BodyPart.h"
#include "platform/fps/Enemy.h"
#include "platform/fps/EnemyAttack.h"
#include "platform/fps/Inventory.h"
#include "platform/fps/Player.h"
#include "platform/fps/Weapon.h"
#include "platform/ui/Ui.h"
#include "scenes/Scenes.h"

namespace browser {

namespace {

// A shot from the page is taken from this far in front of the part: well inside every weapon's range.
constexpr float kShotDistance = 8;

std::string dump(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

fps::Player* livePlayer(platform::Engine& e) {
    fps::Player* p = fps::Player::instance;
    return p && !p->destroyed() && &p->engine() == &e ? p : nullptr;
}

}  // namespace

Page::Page() {
    scenes::registerScenes(platform_.engine());
    // A player on the page is fired at, as at the prompt.
    fps::setEnemyAttacks(true);
    platform_.engine().startApp();
}

int Page::advance(double realSeconds) { return platform_.advance(realSeconds); }

std::string Page::screenJson() {
    platform::Engine& e = platform_.engine();
    const runner::ScreenModel model = runner::ScreenModel::of(e, runner::ScreenModel::Showing::AlsoPictures);
    nlohmann::json lines = nlohmann::json::array();
    for (const runner::ScreenLine& l : model.lines) {
        nlohmann::json line = {{"depth", l.depth}, {"path", l.path}, {"name", l.name}, {"text", l.text},
                               {"presses", l.presses}};
        if (!l.picture.empty()) {
            line["picture"] = l.picture;
            line["fill"] = l.fill;
        }
        if (l.angle != 0) line["angle"] = l.angle;
        // A button that cannot act now looks it on the page.
        if (!l.presses.empty())
            if (std::string refusal = whyPressChangesNothing(l.presses, e); !refusal.empty()) line["refusal"] = refusal;
        lines.push_back(std::move(line));
    }
    return dump({{"scene", model.scene}, {"paused", e.timeScale() == 0}, {"frame", e.frameCount()}, {"lines", lines}});
}

std::string Page::press(const std::string& path) {
    platform::Engine& e = platform_.engine();
    // A fresh model: its objects are live now, whatever ran since the page last drew.
    const runner::ScreenModel model = runner::ScreenModel::of(e, runner::ScreenModel::Showing::AlsoPictures);
    for (const runner::ScreenLine& l : model.lines) {
        if (l.path != path || l.presses.empty()) continue;
        auto* button = l.object->getComponent<platform::Button>();
        if (!button) break;
        // Asked before the press, which may change what the reason reads.
        std::string refusal = whyPressChangesNothing(l.presses, e);
        button->click();
        return dump({{"pressed", true}, {"refusal", std::move(refusal)}});
    }
    return dump({{"pressed", false}, {"refusal", ""}});
}

std::string Page::levelJson() {
    platform::Engine& e = platform_.engine();
    nlohmann::json enemies = nlohmann::json::array();
    for (fps::Enemy* enemy : e.findObjectsOfType<fps::Enemy>(false)) {
        const platform::Vec3 at = enemy->gameObject().position;
        enemies.push_back({{"id", reinterpret_cast<std::uintptr_t>(enemy)}, {"x", at.x}, {"z", at.z},
                           {"hp", enemy->hitPoints}, {"max", enemy->maxHitPoints}, {"dead", enemy->isDead()}});
    }
    nlohmann::json level = {{"inLevel", e.activeSceneName() == scenes::kGameScene}, {"enemies", enemies}};
    if (fps::Player* p = livePlayer(e)) {
        const platform::Vec3 at = p->gameObject().position;
        level["player"] = {{"x", at.x}, {"z", at.z}, {"hp", p->hitPoints}, {"max", p->maxHitPoints},
                           {"zoomed", p->zoomed}, {"dead", p->isDead}};
    }
    return dump(level);
}

bool Page::shoot(std::uintptr_t enemyId, bool head) {
    platform::Engine& e = platform_.engine();
    fps::Player* player = livePlayer(e);
    if (!player || e.timeScale() == 0) return false;
    // The id is only compared with the live enemies' own, never followed.
    for (fps::Enemy* enemy : e.findObjectsOfType<fps::Enemy>(false)) {
        if (reinterpret_cast<std::uintptr_t>(enemy) != enemyId || enemy->isDead()) continue;
        fps::BodyPart* part = enemy->part(head);
        if (!part) part = enemy->part(!head);
        if (!part) return false;
        player->aimAt(part->gameObject().position, kShotDistance);
        if (fps::Weapon* w = player->inventory ? player->inventory->inHand() : nullptr) w->fire();
        return true;
    }
    return false;
}

}  // namespace browser
