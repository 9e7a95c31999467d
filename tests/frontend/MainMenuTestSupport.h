#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frontend/MainMenuManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"
#include "tests/platform/EngineTestSupport.h"

namespace testing_support {

// A run with the real scenes whose main menu is opened directly, as a scenario's `load MainMenu`.
struct MainMenuRun {
    MainMenuRun() { scenes::registerScenes(e); }

    // Loads the main menu and runs its first frame, where the start-up happens.
    frontend::MainMenuManager& open() {
        e.loadSceneNow(scenes::kMainMenuScene);
        e.runFrame();
        return *frontend::MainMenuManager::instance;
    }
    frontend::MainMenuManager& menu() const { return *frontend::MainMenuManager::instance; }
    platform::KeyValueStore& store() { return run->store(); }

    // A profile that has been through its first start and collected nothing.
    void initialisedProfile() {
        store().setInt("FIRSTTIME", 1);
        store().setInt("MUSIC", 1);
        store().setInt("SOUND", 1);
    }

    std::vector<std::string> heardSounds() const {
        std::vector<std::string> out;
        for (const auto& s : e.sounds())
            if (s.heard) out.push_back(s.clip);
        return out;
    }
    // Host commands as "METHOD PARAM", from the given index on.
    std::vector<std::string> commandsSince(std::size_t from) const {
        std::vector<std::string> out;
        const auto& all = run->host.commands();
        for (std::size_t i = from; i < all.size(); ++i) out.push_back(all[i].method + " " + all[i].argument);
        return out;
    }
    std::size_t commandCount() const { return run->host.commands().size(); }

    std::unique_ptr<platform::HeadlessPlatform> run = freshRun();
    platform::Engine& e = run->engine();
};

// The thirteen panels that ShowPanel switches between.
inline std::vector<platform::GameObject*> allPanels(const frontend::MainMenuManager& m) {
    return {m.mainMenuPanel,  m.firstTimePanel,     m.settingPanel,       m.quitPanel,        m.cashShopPanel,
            m.goldShopPanel,  m.energyShopPanel,    m.weaponShopPanel,    m.dailyRewardPanel, m.spinWheelPanel,
            m.levelSelectionPanel, m.weaponUpgradePanel, m.missionSelectionPanel};
}

inline std::vector<platform::GameObject*> shownPanels(const frontend::MainMenuManager& m) {
    std::vector<platform::GameObject*> out;
    for (auto* p : allPanels(m))
        if (p->activeInHierarchy()) out.push_back(p);
    return out;
}

}  // namespace testing_support
