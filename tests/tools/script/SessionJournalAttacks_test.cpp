#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tools/script/SessionJournal.h"
#include "platform/fps/EnemyAttack.h"
#include "platform/store/MemoryStore.h"
#include "scenes/Scenes.h"

namespace script {
namespace {

// A file plays with the enemies holding fire, so a recording of a session in which they fired
// back must say so before anything is played, or its replay would be a different game.
TEST(SessionJournalAttacks, ARecordingWritesFpsAttacksOnAtItsStartOnlyWhenTheyWereOn) {
    for (bool on : {true, false}) {
        script::GameSession session(std::make_unique<platform::MemoryStore>(), scenes::registerScenes);
        fps::setEnemyAttacks(on);
        SessionJournal journal(session);
        journal.add("start");
        const std::string text = journal.scenario(session);
        const std::size_t attacks = text.find("\nfps attacks on\n");
        EXPECT_EQ(attacks != std::string::npos, on) << text;
        if (on) {
            EXPECT_LT(attacks, text.find("\nstart\n")) << text;
        }
    }
}

}  // namespace
}  // namespace script
