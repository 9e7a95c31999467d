// The campaign program with one scene more, which the program itself has not: `Faulty`, whose
// panel's handlers crash the process or hang it, as a fault in the game would. The runner's
// tests run files that reach it, to see the run report them and go on.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/Program.h"
#include "app/run/RunScenarios.h"
#include "platform/Engine.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace {

class FaultyPanel : public platform::Component {
    CAMPAIGN_COMPONENT(FaultyPanel)
public:
    static void bindMembers(platform::Binder<FaultyPanel>& b) {
        b.call("_Crash", [](FaultyPanel&) { std::raise(SIGSEGV); })
            .call("_Hang", [](FaultyPanel&) {
                // A mark that the hang has begun, for the test that stops it.
                if (const char* mark = std::getenv("FAULTY_HANG_MARK")) std::ofstream(mark) << "hanging\n";
                volatile bool forever = true;
                while (forever) {
                }
            });
    }
};

void buildFaulty(platform::Engine& e) { scenes::object(e, "Panel", nullptr).addComponent<FaultyPanel>(); }

}  // namespace

int main(int argc, char** argv) {
    app::setRunScenes([](platform::Engine& e) {
        scenes::registerScenes(e);
        e.registerScene("Faulty", buildFaulty);
    });
    return app::runProgram(argc, argv);
}
