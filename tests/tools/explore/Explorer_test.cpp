#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/common/ProfileFiles.h"
#include "tools/runner/ScenarioFileRunner.h"
#include "platform/Engine.h"
#include "platform/ui/Ui.h"
#include "scenes/SceneKit.h"
#include "tools/explore/Explore.h"
#include "tools/explore/Findings.h"
#include "tools/explore/Explorer.h"
#include "tools/explore/ProfileInvariants.h"
#include "tools/explore/Report.h"

namespace explore {
namespace {

// Runs a scenario text as `campaign run` does: "" when it passes, else its failure line.
std::string runScenario(std::string_view name, std::string_view text, const SceneRegistration& registerScenes) {
    std::ostringstream printed;
    runner::RunSettings settings;
    settings.registerScenes = registerScenes;
    settings.openProfile = [] { return app::forRun(app::openMemoryProfile()); };
    settings.profileRules = gameProfileRules;
    runner::ScenarioFileRunner files(std::move(settings), printed);
    const runner::FileOutcome outcome = files.runText(name, text);
    return outcome.verdict == runner::Verdict::Pass ? std::string() : outcome.line;
}


// Planted faults switch off when the vault is mended: the same scenario file then passes.
bool mended = false;

// A vault of four rooms, each opened from the one before: the handler in the last room is
// reached only by a path of four presses, past a decoy in the first room that changes nothing.
// The faults planted for the explorer to find: `_Spend` pays out gold the profile does not have,
// `_Throw` throws, `_Crash` ends the process, `_Hang` never returns.
class Vault : public platform::Component {
    CAMPAIGN_COMPONENT(Vault)
public:
    platform::GameObject* rooms[4]{};
    static void bindMembers(platform::Binder<Vault>& b) {
        b.call("_Decoy", [](Vault&) {})
            .call("_Down", [](Vault& v) { v.enter(1); })
            .call("_Deeper", [](Vault& v) { v.enter(2); })
            .call("_Open", [](Vault& v) { v.enter(3); })
            .call("_Treasure", [](Vault& v) { v.engine().store().setInt("GOLD", 7); })
            .call("_Spend", [](Vault& v) { v.engine().store().setInt("GOLD", mended ? 0 : -5); })
            .call("_Throw", [](Vault&) {
                if (!mended) throw std::runtime_error("the safe's lock broke");
            })
            .call("_Crash", [](Vault&) {
                if (!mended) std::abort();
            })
            .call("_Hang", [](Vault&) {
                for (volatile bool forever = !mended; forever;) {
                }
            });
    }
    void enter(int room) {
        for (int i = 0; i < 4; ++i) rooms[i]->setActive(i == room);
    }
};

// The safe holds `lastHandler` and, beside it, the treasure.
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
            if (lastHandler != "_Treasure")
                scenes::label(scenes::button(engine, "TreasureButton", vault.rooms[3], vault, "_Treasure"), "Take");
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

// How a scenario run in a process of its own ended: its failure line, or the signal that ended
// it, or that it did not end within a few seconds.
struct Ended {
    std::string failure;
    int signal = 0;
    bool hung = false;
};

Ended runScenarioAlone(const std::string& text, const SceneRegistration& registerScenes) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        alarm(5);  // a hang ends here, well past the moment any of these files takes
        const std::string failure = runScenario("fault.scn", text, registerScenes);
        (void)!write(fds[1], failure.data(), failure.size());
        std::_Exit(0);
    }
    close(fds[1]);
    std::string failure;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) failure.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    Ended ended{failure};
    if (WIFSIGNALED(status)) {
        ended.signal = WTERMSIG(status);
        ended.hung = ended.signal == SIGALRM;
    }
    return ended;
}

std::string fileText(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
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
    const std::string csv = coverageCsv(result);
    EXPECT_NE(csv.find("Vault,Vault._Treasure,yes,yes,4,\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("Vault,Vault._Decoy,yes,no,1,"), std::string::npos) << "a press that changes nothing: " << csv;
    EXPECT_EQ(result.effectiveCount(), 4u) << csv;
}

// Each planted fault: found by the explorer in processes of its own, written as a fault file
// of about the moves a person would write (three doors and the fault), which fails on the
// faulty vault the way the fault does and passes on the mended one.
TEST(Explorer, EachPlantedFaultBecomesAShortFaultFileThatFailsUntilMended) {
    struct Case {
        std::string handler, what;
        int signal;
        bool hangs;
    };
    for (const Case& c : std::vector<Case>{{"_Spend", "the profile breaks its rules", 0, false},
                                           {"_Throw", "a game fault at \"press Vault._Throw\"", 0, false},
                                           {"_Crash", "a crash: the game ended on signal 6", SIGABRT, false},
                                           {"_Hang", "a hang: the game ran \"press Vault._Hang\"", 0, true}}) {
        SCOPED_TRACE(c.handler);
        mended = false;
        ExploreOptions options;
        options.search = vault(c.handler, 400);
        options.moveSeconds = 1;
        options.reportFolder = testing::TempDir() + "explore-planted" + c.handler;
        std::filesystem::remove_all(*options.reportFolder);
        std::ostringstream out, err;
        ASSERT_EQ(runExplore(options, out, err), 1) << out.str() << err.str();
        EXPECT_NE(out.str().find("FAULT: " + c.what), std::string::npos) << out.str();
        const std::string fault = fileText(*options.reportFolder + "/faults/fault-1.scn");
        std::size_t presses = 0;
        for (std::size_t at = 0; (at = fault.find("\npress ", at)) != std::string::npos; ++at) ++presses;
        EXPECT_LE(presses, 8u) << fault;
        EXPECT_NE(fault.find("expect profile rules\npress Vault." + c.handler + "\n"), std::string::npos) << fault;
        EXPECT_TRUE(fault.ends_with("expect profile rules\n")) << fault;
        // The search went on past the fault: the treasure beside it was reached too.
        EXPECT_NE(fileText(*options.reportFolder + "/coverage.csv").find("Vault,Vault._Treasure,yes,yes,"), std::string::npos);

        const Ended faulty = runScenarioAlone(fault, options.search.registerScenes);
        if (c.signal) EXPECT_EQ(faulty.signal, c.signal) << faulty.failure;
        else if (c.hangs) EXPECT_TRUE(faulty.hung);
        else EXPECT_FALSE(faulty.failure.empty()) << fault;
        mended = true;
        const Ended fixed = runScenarioAlone(fault, options.search.registerScenes);
        EXPECT_EQ(fixed.signal, 0);
        EXPECT_EQ(fixed.failure, "") << fault;
        mended = false;
    }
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

TEST(Explorer, TheCommandWritesTheShrunkFaultWithTheRulesCheckedAndFails) {
    ExploreOptions options;
    options.search = vault("_Spend", 600);
    options.reportFolder = testing::TempDir() + "explore-fault";
    std::filesystem::remove_all(*options.reportFolder);
    std::ostringstream out, err;
    EXPECT_EQ(runExplore(options, out, err), 1) << out.str() << err.str();
    EXPECT_EQ(fileText(*options.reportFolder + "/faults/fault-1.scn"),
              "# the profile breaks its rules after \"press Vault._Spend\": GOLD is -5, below 0;\n"
              "start\nframes 1\npress Vault._Down\nwait 0.2\npress Vault._Deeper\nwait 0.2\npress Vault._Open\nwait 0.2\n"
              "expect profile rules\npress Vault._Spend\nwait 0.2\nexpect profile rules\n");
}

TEST(Explorer, TheSameSeedAndBudgetGiveTheSameCoverageAndAnotherSeedAnotherSearch) {
    SearchOptions options;
    options.moves = 800;
    options.seed = 7;
    options.shortenPaths = false;  // the search's own choices; shortening has tests of its own
    const SearchResult first = search(options);
    EXPECT_EQ(coverageCsv(search(options)), coverageCsv(first));
    options.seed = 8;
    EXPECT_NE(serialize(search(options)), serialize(first)) << "the seed steers the search";
}

TEST(Explorer, TheMapShowsEveryScene) {
    SearchOptions options;
    options.moves = 800;
    options.shortenPaths = false;
    const SearchResult result = search(options);
    const std::string dot = mapDot(result);
    for (const char* scene : {"scene Boot", "scene MainMenu", "scene Game"}) EXPECT_NE(dot.find(scene), std::string::npos) << scene;
    EXPECT_NE(mapHtml(result, "<svg/>").find("<svg/>"), std::string::npos);
}

TEST(Explorer, FindingsSurviveTheTripBetweenProcesses) {
    SearchOptions options;
    options.moves = 400;
    options.shortenPaths = false;
    const SearchResult result = search(options);
    ASSERT_FALSE(result.reached.empty());
    const std::string text = serialize(result);
    EXPECT_EQ(serialize(deserialize(text)), text);
    EXPECT_EQ(coverageCsv(deserialize(text)), coverageCsv(result));
}

}  // namespace
}  // namespace explore
