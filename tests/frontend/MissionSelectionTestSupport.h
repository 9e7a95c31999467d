#pragma once

#include <string>
#include <vector>

#include "frontend/LevelSelectionManager.h"
#include "frontend/MissionSelectionManager.h"
#include "platform/store/MemoryStore.h"
#include "tests/frontend/MainMenuTestSupport.h"

namespace testing_support {

// The real main menu, opened on an initialised profile, with the briefing of a mission one
// press away.
struct BriefingRun : MainMenuRun {
    BriefingRun() { initialisedProfile(); }

    frontend::MissionSelectionManager& briefing() const {
        return *menu().missionSelectionPanel->getComponent<frontend::MissionSelectionManager>();
    }
    frontend::LevelSelectionManager& levels() const {
        return *menu().levelSelectionPanel->getComponent<frontend::LevelSelectionManager>();
    }
    // Opens the main menu and the briefing of an unlocked mission through the level selection.
    frontend::MissionSelectionManager& brief(int mission) {
        store().setInt("LEVEL-" + std::to_string(mission), 1);
        open();
        menu().onPlayButton();
        levels().onLevelButton(mission);
        return briefing();
    }
    void runSeconds(double seconds) {
        const double end = e.realTime() + seconds;
        while (e.realTime() + 1e-9 < end) e.runFrame();
    }

    platform::MemoryStore& memory() { return dynamic_cast<platform::MemoryStore&>(store()); }
    // Keys written since the log was last cleared, in order.
    std::vector<std::string> writtenKeys() {
        std::vector<std::string> out;
        for (const auto& w : memory().writeLog()) out.push_back(w.key);
        return out;
    }
};

}  // namespace testing_support
