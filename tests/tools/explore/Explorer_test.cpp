#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/common/ProfileFiles.h"
#include "tools/runner/ScenarioFileRunner.h"
#include "platform/Engine.h"
#include "platform/ui/Ui.h"
#include "scenes/SceneKit.h"
#include "tools/explore/ExploreCommand.h"
#include "tools/explore/Explorer.h"
#include "tools/explore/Report.h"

namespace explore {
namespace {

// Runs a scenario text as `campaign run` does: "" when it passes, else its failure line.
std::string runScenario(std::string_view name, std::string_view text, const SceneRegistration& registerScenes) {
    std::ostringstream printed;
    runner::RunSettings settings;
    settings.registerScenes = registerScenes;
    settings.openProfile = [] { return app::forRun(app::openMemoryProfile()); };
    runner::ScenarioFileRunner files(std::move(settings), printed);
    const runner::FileOutcome outcome = files.runText(name, text);
    return outcome.verdict == runner::Verdict::Pass ? std::string() : outcome.line;
}


// A vault of four rooms, each opened from the one before: the handler in the last room is
// reached only by a path of four presses, past a decoy in the first room. `_Spend` there pays
// out gold the profile does not have, a fault planted for the explorer to find.
class Vault : public platform::Component {
    CAMPAIGN_COMPONENT(Vault)
public:
    platform::GameObject* rooms[4]{};
    static void bindMembers(platform::Binder<Vault>& b) {
        b.call("_Decoy", [](Vault&) {})
            .call("_Down", [](Vault& v) { v.enter(1); })
            .call("_Deeper", [](Vault& v) { v.enter(2); })
            .call("_Open", [](Vault& v) { v.enter(3); })
            .call("_Treasure", [](Vault&) {})
            .call("_Spend", [](Vault& v) { v.engine().store().setInt("GOLD", v.engine().store().getInt("GOLD") - 5); })
            .call("_Crash", [](Vault&) { std::abort(); });
    }
    void enter(int room) {
        for (int i = 0; i < 4; ++i) rooms[i]->setActive(i == room);
    }
};

SceneRegistration vaultWith(const std::string& lastHandler) {
    return [lastHandler](platform::Engine& e) {
        e.registerScene("Vault", [lastHandler](platform::Engine& engine) {
            platform::GameObject& canvas = scenes::object(engine, "Canvas", nullptr);
            auto& vault = scenes::object(engine, "Keeper", nullptr).addComponent<Vault>();
            const char* names[4] = {"Hall", "Stairs", "Cellar", "Safe"};
            const char* handlers[4] = {"_Down", "_Deeper", "_Open", nullptr};
            for (int i = 0; i < 4; ++i) {
                vault.rooms[i] = &scenes::object(engine, names[i], &canvas, i == 0);
                scenes::label(scenes::button(engine, std::string(names[i]) + "Button", vault.rooms[i], vault,
                                             handlers[i] ? handlers[i] : lastHandler),
                              "On");
            }
            scenes::label(scenes::button(engine, "DecoyButton", vault.rooms[0], vault, "_Decoy"), "Decoy");
        });
    };
}

SearchOptions vault(const std::string& lastHandler, std::int64_t moves = 300) {
    SearchOptions options;
    options.registerScenes = vaultWith(lastHandler);
    options.boot = {"start", "frames 1"};
    options.moves = moves;
    return options;
}

TEST(Explorer, ReachesAHandlerOnlyADeepPathLeadsToAndThePathReplays) {
    const SearchOptions options = vault("_Treasure");
    const SearchResult result = search(options);
    EXPECT_TRUE(result.faults.empty()) << result.faults.front().what;
    ASSERT_EQ(result.handlerCount(), 5u) << "every button's handler of the vault, shown or not";
    const auto treasure = result.reached.find({"Vault", "Vault._Treasure"});
    ASSERT_NE(treasure, result.reached.end()) << coverageCsv(result);
    EXPECT_EQ(treasure->second.size(), 4u) << "the shortest path: three doors and the treasure";
    EXPECT_EQ(runScenario("treasure.scn", scenarioOf(options.boot, treasure->second, "treasure"), options.registerScenes), "");
    EXPECT_NE(coverageCsv(result).find("Vault,Vault._Treasure,yes,4,\n"), std::string::npos) << coverageCsv(result);
}

TEST(Explorer, FindsAPlantedFaultAndShrinksItToTheMovesThatShowIt) {
    const SearchOptions options = vault("_Spend", 600);
    const SearchResult result = search(options);
    ASSERT_EQ(result.faults.size(), 1u);
    const Fault& fault = result.faults.front();
    EXPECT_NE(fault.what.find("GOLD is -5, below 0"), std::string::npos) << fault.what;
    const Path shrunk = shrinkFault(options, fault.path, fault.what);
    ASSERT_EQ(shrunk.size(), 4u) << scenarioOf(options.boot, shrunk, fault.what);
    EXPECT_EQ(shrunk.back().lines.front(), "press Vault._Spend");
    EXPECT_TRUE(showsFault(options, shrunk, fault.what));
    Path withoutADoor = shrunk;
    withoutADoor.erase(withoutADoor.begin() + 1);
    EXPECT_FALSE(showsFault(options, withoutADoor, fault.what)) << "the safe is shut without the stairs";
}

TEST(Explorer, TheCommandWritesTheShrunkFaultAndFails) {
    ExploreOptions options;
    options.search = vault("_Spend", 600);
    options.reportFolder = testing::TempDir() + "explore-fault";
    std::ostringstream out, err;
    EXPECT_EQ(runExplore(options, out, err), 1) << out.str() << err.str();
    std::ifstream file(*options.reportFolder + "/faults/fault-1.scn");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(),
              "# the profile breaks its rules after \"press Vault._Spend\": GOLD is -5, below 0;\n"
              "start\nframes 1\npress Vault._Down\nwait 0.2\npress Vault._Deeper\nwait 0.2\npress Vault._Open\nwait 0.2\n"
              "press Vault._Spend\nwait 0.2\n");
}

TEST(Explorer, TheSameSeedAndBudgetGiveTheSameCoverageAndAnotherSeedAnotherSearch) {
    SearchOptions options;
    options.moves = 800;
    options.seed = 7;
    const SearchResult first = search(options);
    EXPECT_EQ(coverageCsv(search(options)), coverageCsv(first));
    options.seed = 8;
    EXPECT_NE(serialize(search(options)), serialize(first)) << "the seed steers the search";
}

TEST(Explorer, TheMapShowsEveryScene) {
    SearchOptions options;
    options.moves = 800;
    const SearchResult result = search(options);
    const std::string dot = mapDot(result);
    for (const char* scene : {"scene Boot", "scene MainMenu", "scene Game"}) EXPECT_NE(dot.find(scene), std::string::npos) << scene;
    EXPECT_NE(mapHtml(result, "<svg/>").find("<svg/>"), std::string::npos);
}

TEST(Explorer, FindingsSurviveTheTripBetweenProcesses) {
    SearchOptions options;
    options.moves = 400;
    const SearchResult result = search(options);
    ASSERT_FALSE(result.reached.empty());
    const std::string text = serialize(result);
    EXPECT_EQ(serialize(deserialize(text)), text);
    EXPECT_EQ(coverageCsv(deserialize(text)), coverageCsv(result));
}

TEST(Explorer, ACrashedSearchProcessIsReportedAsAFault) {
    ExploreOptions options;
    options.search = vault("_Crash", 600);
    options.jobs = 2;
    std::ostringstream out, err;
    EXPECT_EQ(runExplore(options, out, err), 1) << out.str() << err.str();
    EXPECT_NE(out.str().find("FAULT: a search process crashed or hung (ended by signal 6), seed "), std::string::npos)
        << out.str();
}

}  // namespace
}  // namespace explore
