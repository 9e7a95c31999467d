#include "browser/Page.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "tools/inspect/ScreenModel.h"
#include "locale_audio/MusicController.h"
#include "mission/GameManager.h"
#include "platform/Physics.h"
#include "browser/PressRefusal.h"
#include "browser/WorldSnapshot.h"
#include "platform/fps/BodyPart.h"
#include "platform/fps/Enemy.h"
#include "platform/fps/EnemyAttack.h"
#include "platform/fps/FpsActions.h"
#include "platform/fps/Skybox.h"
#include "platform/fps/Inventory.h"
#include "platform/fps/Player.h"
#include "platform/fps/Weapon.h"
#include "platform/ui/Audio.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Ui.h"
#include "profile/WeaponCatalogue.h"
#include "scenes/Scenes.h"

namespace browser {

using fps::livePlayer;

namespace {

// Writes compact JSON. Invalid UTF-8 in a name or text is replaced, where the library's default
// handler would throw and lose the whole screen.
std::string dump(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// The part of the living enemy with that id the page names (the other part if it has no such
// one); none for an id no living enemy has. The id is only compared with the enemies' own,
// never followed.
fps::BodyPart* livingEnemyPart(platform::Engine& e, std::uintptr_t enemyId, bool head) {
    for (fps::Enemy* enemy : e.findObjectsOfType<fps::Enemy>(false)) {
        if (reinterpret_cast<std::uintptr_t>(enemy) != enemyId || enemy->isDead()) continue;
        fps::BodyPart* part = enemy->part(head);
        return part ? part : enemy->part(!head);
    }
    return nullptr;
}

nlohmann::json xyz(platform::Vec3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }

nlohmann::json partJson(const fps::BodyPart* part) {
    if (!part) return nullptr;
    const auto* sphere = part->gameObject().getComponent<platform::SphereCollider>();
    nlohmann::json j = xyz(part->gameObject().position);
    j.push_back(sphere ? sphere->radius : 0.3f);
    return j;
}

// The looping clip that plays now: the first shown, unmuted source that holds one.
std::string musicPlaying(platform::Engine& e) {
    for (platform::AudioSource* s : e.findObjectsOfType<platform::AudioSource>(false))
        if (!s->mute && !s->clip.name.empty() && s->isActiveAndEnabled()) return s->clip.name;
    return "";
}

}  // namespace

Page::Page() {
    scenes::registerScenes(platform_.engine());
    // A player on the page is fired at, as at the prompt.
    fps::setEnemyAttacks(true);
    // A profile the store refuses (a newer game's) is not played on: the page says why.
    if (!platform_.store().refused()) platform_.engine().startApp();
}

int Page::advance(double realSeconds) { return platform_.advance(realSeconds); }

std::string Page::screenJson() {
    platform::Engine& e = platform_.engine();
    const inspect::ScreenModel model = inspect::ScreenModel::of(e, inspect::ScreenModel::Showing::AlsoPictures);
    nlohmann::json lines = nlohmann::json::array();
    for (const inspect::ScreenLine& l : model.lines) {
        nlohmann::json line = {{"depth", l.depth}, {"path", l.path}, {"name", l.name}, {"text", l.text},
                               {"presses", l.presses}};
        if (!l.picture.empty()) {
            line["picture"] = l.picture;
            line["fill"] = l.fill;
        }
        if (l.angle != 0) line["angle"] = l.angle;
        if (l.role != platform::ScreenRole::Plain) line["role"] = platform::screenRoleName(l.role);
        if (!l.titleKey.empty()) line["titleKey"] = l.titleKey;
        // A button that cannot act now looks it on the page.
        if (const auto* button = l.presses.empty() ? nullptr : l.object->getComponent<platform::Button>())
            if (std::string refusal = whyPressChangesNothing(*button); !refusal.empty()) line["refusal"] = refusal;
        lines.push_back(std::move(line));
    }
    // No frame count: the page reads the model again only when its text changes.
    return dump({{"scene", model.scene}, {"paused", e.timeScale() == 0}, {"lines", lines}});
}

std::string Page::press(const std::string& path) {
    platform::Engine& e = platform_.engine();
    // A fresh model: its objects are live now, whatever ran since the page last drew.
    const inspect::ScreenModel model = inspect::ScreenModel::of(e, inspect::ScreenModel::Showing::AlsoPictures);
    for (const inspect::ScreenLine& l : model.lines) {
        if (l.path != path || l.presses.empty()) continue;
        auto* button = l.object->getComponent<platform::Button>();
        if (!button) break;
        // Asked before the press, which may change what the reason reads.
        std::string refusal = whyPressChangesNothing(*button);
        button->click();
        platform_.commitNow();
        return dump({{"pressed", true}, {"refusal", std::move(refusal)}});
    }
    return dump({{"pressed", false}, {"refusal", ""}});
}

std::string Page::levelJson() {
    platform::Engine& e = platform_.engine();
    nlohmann::json enemies = nlohmann::json::array();
    for (fps::Enemy* enemy : e.findObjectsOfType<fps::Enemy>(false)) {
        const platform::Vec3 at = enemy->gameObject().position;
        const platform::Vec3 facing = enemy->gameObject().forward;
        enemies.push_back({{"id", reinterpret_cast<std::uintptr_t>(enemy)}, {"x", at.x}, {"y", at.y}, {"z", at.z},
                           {"facing", std::atan2(facing.x, facing.z)},
                           {"hp", enemy->hitPoints}, {"max", enemy->maxHitPoints}, {"dead", enemy->isDead()},
                           {"shots", enemy->shotsAtPlayer}, {"sees", enemy->seesPlayer},
                           {"head", partJson(enemy->part(true))}, {"body", partJson(enemy->part(false))}});
    }
    nlohmann::json level = {{"inLevel", e.activeSceneName() == scenes::kGameScene},
                            {"enemies", enemies},
                            {"timeScale", e.timeScale()},
                            {"frame", e.frameCount()}};
    if (fps::Player* p = livePlayer(e)) {
        const platform::Vec3 at = p->gameObject().position;
        level["player"] = {{"x", at.x}, {"y", at.y}, {"z", at.z}, {"hp", p->hitPoints}, {"max", p->maxHitPoints},
                           {"zoomed", p->zoomed}, {"dead", p->isDead}, {"yaw", p->yaw}, {"pitch", p->pitch},
                           {"weapon", p->currentWeaponNumber()},
                           {"scoped", profile::WeaponCatalogue::isScoped(p->currentWeaponNumber())}};
        // The weapon in hand as the page's controls need it: how often Fire held shoots, how far a
        // shot reaches, and whether a press finds the magazine empty.
        if (const fps::Weapon* w = p->inventory ? p->inventory->inHand() : nullptr)
            level["player"]["inHand"] = {{"name", w->weaponName()}, {"fireInterval", w->fireInterval}, {"range", w->range},
                                         {"rounds", w->roundsInMagazine}, {"ammo", w->ammo}, {"reloads", w->reloads},
                                         {"reloading", w->isReloading}};
        if (const fps::Weapon* g = p->inventory ? p->inventory->grenade.get() : nullptr)
            level["grenade"] = {{"thrown", g->shotsFired}, {"burst", xyz(g->lastBurst)}, {"radius", g->blastRadius},
                                 {"range", g->range}};
        if (platform::Camera* eye = p->aimCamera()) {
            level["camera"] = {{"at", xyz(eye->gameObject().position)},
                               {"forward", xyz(eye->gameObject().forward)},
                               {"fov", eye->verticalFieldOfView}};
        }
    }
    for (fps::Skybox* sky : e.findObjectsOfType<fps::Skybox>(false)) level["sky"] = sky->material;
    std::int32_t environment = -1;
    for (mission::GameManager* m : e.findObjectsOfType<mission::GameManager>(false)) {
        if (m->totalTime > 0) level["clock"] = {{"total", m->totalTime}, {"remaining", m->remainingTime}};
        // The mission's end as the game decided it, for the page's win and loss sounds.
        if (m->isLevelComplete || m->isLevelFail) level["outcome"] = m->isLevelComplete ? "won" : "lost";
        for (std::size_t i = 0; i < m->environments.size(); ++i)
            if (m->environments[i] && m->environments[i]->activeSelf()) environment = static_cast<std::int32_t>(i);
    }
    std::string text = dump(level);
    // The environment switched on, as the game lays it out; its text is written once and kept.
    if (const std::string& world = worldJson(environment); !world.empty()) {
        text.pop_back();
        text += ",\"world\":" + world + "}";
    }
    return text;
}

std::string Page::soundsJson() {
    platform::Engine& e = platform_.engine();
    const auto& record = e.soundRecord();
    nlohmann::json sounds = nlohmann::json::array();
    for (std::size_t place = record.searchFrom(soundsSeen_); place < record.recorded(); ++place) {
        const platform::PlayedSound& s = record.at(place);
        sounds.push_back({{"clip", s.clip}, {"volume", s.volume}, {"heard", s.heard}});
    }
    soundsSeen_ = record.recorded();
    const bool soundOn = e.store().getInt(locale_audio::MusicController::kSoundSwitchKey) != 0;
    return dump({{"sounds", sounds}, {"music", musicPlaying(e)}, {"soundOn", soundOn}});
}

bool Page::look(float yawDegrees, float pitchDegrees) {
    fps::Player* player = livePlayer(platform_.engine());
    if (!player || platform_.engine().timeScale() == 0) return false;
    player->turn(yawDegrees, pitchDegrees);
    return true;
}

void Page::stick(float right, float forward) {
    if (fps::Player* player = livePlayer(platform_.engine())) player->setWalkInput(right, forward);
}

bool Page::turnTowards(std::uintptr_t enemyId, bool head) {
    platform::Engine& e = platform_.engine();
    fps::Player* player = livePlayer(e);
    if (!player || e.timeScale() == 0) return false;
    fps::BodyPart* part = livingEnemyPart(e, enemyId, head);
    if (!part) return false;
    player->turnTowards(part->gameObject().position);
    return true;
}

}  // namespace browser
