/*
 * Checks unwiredReferences, which looks over the engine's loaded scene and returns one line of
 * text per fault. One test loads three scenes, each in a fresh run, and expects an empty list. The
 * other registers a small scene with planted faults and expects their exact texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/SceneWiring.h"
#include "platform/ui/Ui.h"
#include "scenes/Scenes.h"
#include "tests/platform/EngineTestSupport.h"

namespace {

// Every registered scene, built as the game builds it, wires every reference its controllers
// bind and binds every button to a handler its target has.
TEST(SceneWiring, EveryRegisteredSceneIsFullyWired) {
    for (const char* scene : {scenes::kBootScene, scenes::kMainMenuScene, scenes::kGameScene}) {
        auto run = testing_support::freshRun();
        platform::Engine& e = run->engine();
        scenes::registerScenes(e);
        e.loadSceneNow(scene);
        const std::vector<std::string> faults = platform::unwiredReferences(e);
        std::string all;
        for (const std::string& f : faults) all += "\n  " + f;
        EXPECT_TRUE(faults.empty()) << scene << all;
    }
}

class Wired : public platform::Component {
    CAMPAIGN_COMPONENT(Wired)
public:
    platform::Ref<platform::GameObject> panel;
    std::vector<platform::Ref<platform::GameObject>> pages;
    platform::Ref<platform::GameObject> current;  // the class's own, not the scene's
    int presses = 0;
    void onPress() { ++presses; }
    static void bindMembers(platform::Binder<Wired>& b) {
        // A field left null counts as a fault, but one bound with optionalReference does not:
        // current stays null in the fixture below and has no line in the expected list.
        b.field("panel", &Wired::panel)
            .field("pages", &Wired::pages)
            .optionalReference("current", &Wired::current)
            .method("_Press", &Wired::onPress);
    }
};

TEST(SceneWiring, ReportsAnUnwiredFieldAListAndAButtonBoundToNothing) {
    auto run = testing_support::freshRun();
    platform::Engine& e = run->engine();
    e.registerScene("Fixture", [](platform::Engine& eng) {
        platform::GameObject& root = eng.createObject("Root");
        auto& w = eng.createObject("Controller", &root).addComponent<Wired>();
        // Entry 0 is set and entry 1 is null, so the list is reported by index. Nothing assigns
        // panel, which gives the first expected line.
        w.pages = {&root, nullptr};
        auto& button = eng.createObject("Button", &root).addComponent<platform::Button>();
        button.bind(w, "_Press");
        // Listeners bind() refuses, as a scene file read from elsewhere would set them.
        button.listeners.push_back({&w, "_Pres", {}});
        // The name is right here, but onPress takes no argument and this listener passes one, so a
        // match needs both.
        button.listeners.push_back({&w, "_Press", platform::FieldValue(std::int64_t{1})});
    });
    e.loadSceneNow("Fixture");
    // Order counts too: the Controller's fields as bindMembers lists them, then the Button's
    // listeners as they were added.
    EXPECT_EQ(platform::unwiredReferences(e),
              (std::vector<std::string>{
                  "Root/Controller: Wired.panel is unset",
                  "Root/Controller: Wired.pages has no entry 1",
                  "Root/Button: the listener Wired._Pres names no handler that Wired binds with that argument",
                  "Root/Button: the listener Wired._Press names no handler that Wired binds with that argument",
              }));
}

}  // namespace
