/*
 * Builds the scenes Menu and Other out of a few components, for scenarios to act on. Each
 * component lists its fields and handlers by name in inspect(), and the buttons are bound to
 * handlers by those same names, so a rename has to be made in both places. A handler that calls
 * note() leaves its name and argument in lastCall or last and raises a counter; as these are
 * listed fields too, a script can press a button and then read what ran.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/Audio.h"
#include "platform/ui/Ui.h"
#include "scenes/SceneKit.h"

// Small scenes that pin the runner's meanings without the game: a panel controller with a
// field of every kind and handlers of every argument kind, its buttons, and a second scene.
namespace runner_test {

// The numbers 0 and 1 are paired with the names again in TestPanel::inspect, so a new or moved
// value has to be changed there as well.
enum class Mode { Easy, Hard };

class TestPanel : public platform::Component {
    CAMPAIGN_COMPONENT(TestPanel)
public:
    int count = 3;
    float speed = 0.5f;
    bool ready = false;
    std::string title = "hi";
    Mode mode = Mode::Easy;
    platform::GameObject* popup = nullptr;
    platform::Text* label = nullptr;
    std::vector<platform::GameObject*> items;
    std::vector<int> stars{1, 2, 3};
    // Outside the range that _Roll draws from, so -1 means that no roll has been made.
    int rolled = -1;
    std::string lastCall;  // the last handler run, with its argument
    int callCount = 0;

    void inspect(platform::Inspector& in) override {
        in.field("count", count);
        in.field("speed", speed);
        in.field("ready", ready);
        in.field("title", title);
        in.field("mode", mode, {{0, "Easy"}, {1, "Hard"}});
        in.field("popup", popup);
        in.field("label", label);
        in.field("items", items);
        in.field("stars", stars);
        in.field("rolled", rolled);
        in.field("lastCall", lastCall);
        in.field("callCount", callCount);
        // Needs popup to be set, which buildMenu does for the first panel.
        in.method("_Open", [this] {
            note("_Open");
            popup->setActive(true);
        });
        in.method("_Close", [this] {
            note("_Close");
            popup->setActive(false);
        });
        in.methodWith<int>("_Pick", [this](int i) { note("_Pick " + std::to_string(i)); });
        // _Set is listed twice, once for a number and once for text. The word int or text in the
        // note shows which of the two was chosen.
        in.methodWith<int>("_Set", [this](int i) { note("_Set int " + std::to_string(i)); });
        in.methodWith<std::string>("_Set", [this](std::string s) { note("_Set text " + s); });
        // Shows its effect in speed alone; lastCall and callCount stay as they were.
        in.methodWith<float>("_Speed", [this](float f) { speed = f; });
        // An empty object reference is a valid argument and is noted as "_Show none".
        in.methodWith<platform::GameObject*>("_Show", [this](platform::GameObject* o) {
            note("_Show " + (o ? o->name() : std::string("none")));
        });
        in.method("_Roll", [this] { rolled = engine().random().range(0, 100); });
        // Does nothing on an object without an AudioSource, such as Panel2; the first panel is
        // given one.
        in.method("_Beep", [this] {
            if (auto* a = gameObject().getComponent<platform::AudioSource>()) a->playOneShot({"button"});
        });
        in.method("_Send", [this] { engine().host().call("ADShowNative", "102"); });
        in.method("_Video", [this] { engine().host().call("ADShowVideo", "1"); });
        in.method("_Log", [this] { engine().log().write("panel: hello"); });
        in.method("_Boom", [] { throw std::runtime_error("the panel blew up"); });
        in.method("_GoOther", [this] { engine().loadScene("Other"); });
    }

private:
    // Replaces the last note but keeps counting, so callCount tells two equal calls in a row from
    // one.
    void note(std::string what) {
        lastCall = std::move(what);
        ++callCount;
    }
};

// Counts the frames it has been updated in.
class Ticker : public platform::Component {
    CAMPAIGN_COMPONENT(Ticker)
public:
    int updates = 0;
    void update() override { ++updates; }
    void inspect(platform::Inspector& in) override { in.field("updates", updates); }
};

// Throws from its update once armed, as a faulty controller would.
class Exploder : public platform::Component {
    CAMPAIGN_COMPONENT(Exploder)
public:
    bool armed = false;
    void update() override {
        if (armed) throw std::runtime_error("exploded in update");
    }
    void inspect(platform::Inspector& in) override { in.field("armed", armed); }
};

// Stands in for the game's host receiver.
class TestReceiver : public platform::Component {
    CAMPAIGN_COMPONENT(TestReceiver)
public:
    std::string last;
    int count = 0;
    void inspect(platform::Inspector& in) override {
        in.methodWith<std::string>("callMsg", [this](std::string t) { note("callMsg " + t); });
        in.methodWith<std::string>("callFail", [this](std::string t) { note("callFail " + t); });
        in.field("last", last);
        in.field("count", count);
    }

private:
    void note(std::string what) {
        last = std::move(what);
        ++count;
    }
};

// The panel component comes first because the buttons are bound to it. Its label, popup and items
// are filled in as those objects are made, so a script finds them set once the scene is built.
inline void buildMenu(platform::Engine& e) {
    platform::GameObject& canvas = scenes::object(e, "Canvas", nullptr);
    platform::GameObject& panelObject = scenes::object(e, "Panel", &canvas);
    auto& panel = panelObject.addComponent<TestPanel>();
    panelObject.addComponent<platform::AudioSource>();
    panelObject.addComponent<Ticker>();

    panel.label = &scenes::text(e, "Title", &panelObject, "Welcome");
    // A child of the canvas and not of the panel. It starts hidden until _Open activates it, and
    // the button that closes it lies inside.
    platform::GameObject& popup = scenes::panel(e, "Popup", &canvas, false);
    scenes::text(e, "PopupText", &popup, "A popup");
    scenes::label(scenes::button(e, "CloseButton", &popup, panel, "_Close"), "Close");
    panel.popup = &popup;

    for (int i = 0; i < 2; ++i) {
        platform::GameObject& item = scenes::object(e, "Item" + std::to_string(i), &panelObject);
        // Both items hold a child named Star, so the name alone does not single one out; the
        // parent or the text, "star 0" or "star 1", does.
        scenes::text(e, "Star", &item, "star " + std::to_string(i));
        panel.items.push_back(&item);
    }
    scenes::label(scenes::button(e, "OpenButton", &panelObject, panel, "_Open"), "Open");
    scenes::label(scenes::button(e, "PickOne", &panelObject, panel, "_Pick", std::int64_t{1}), "One");
    scenes::label(scenes::button(e, "PickTwo", &panelObject, panel, "_Pick", std::int64_t{2}), "Two");
    // The text argument goes to the text form of _Set, which notes "_Set text AK47".
    scenes::button(e, "NameButton", &panelObject, panel, "_Set", std::string("AK47"));
    scenes::button(e, "ShowButton", &panelObject, panel, "_Show", &popup);
    // One button with two handlers: a press notes "_Pick 7" and also plays the sound.
    auto& both = scenes::button(e, "BothButton", &panelObject, panel, "_Pick", std::int64_t{7});
    both.bind(panel, "_Beep");
    // Not interactable, though its handler throws, so a press that is refused can be told from one
    // that gets through.
    scenes::button(e, "BoomButton", &panelObject, panel, "_Boom").interactable = false;

    auto& image = scenes::image(e, "Bar", &panelObject, "bar-red");
    image.setFillAmount(0.25f);
    scenes::object(e, "Dial", &panelObject).setAngleZ(90);

    // A second panel controller, told apart by its object's name.
    auto& second = scenes::object(e, "Panel2", &canvas, false).addComponent<TestPanel>();
    // Differs from the 3 of the first panel, so a read of count shows which of the two was
    // reached.
    second.count = 20;

    scenes::object(e, "AdAndroidMessage", nullptr).addComponent<TestReceiver>();
    scenes::object(e, "Hazard", nullptr).addComponent<Exploder>();
}

inline void buildOther(platform::Engine& e) {
    // Ticker is in Menu as well, but this one is a new component whose updates start from 0.
    auto& ticker = scenes::object(e, "OtherRoot", nullptr).addComponent<Ticker>();
    // Bound to a handler the Ticker does not list: a scene wiring fault.
    scenes::button(e, "MiswiredButton", &ticker.gameObject(), ticker, "_Tick");
}

// The names given here are the ones a script uses in load and expect scene.
inline void registerTestScenes(platform::Engine& e) {
    e.registerScene("Menu", buildMenu);
    e.registerScene("Other", buildOther);
}

}  // namespace runner_test
