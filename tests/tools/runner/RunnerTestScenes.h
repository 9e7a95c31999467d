/*
 * Builds the scenes Menu and Other out of small components whose fields and handlers are listed by
 * name in bindMembers, so that scenario lines can reach them. The builders create the objects and
 * bind buttons to those handler names, and registerTestScenes hands both builders to an engine.
 * Most handlers do no more than note their name and argument, which a scenario can then read back
 * from a field. Tests depend on the names, starting values and field order used here.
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

// The numbers 0 and 1 are repeated with their names in bindMembers, so a change here must be made
// there too.
enum class Mode { Easy, Hard };

class TestPanel : public platform::Component {
    CAMPAIGN_COMPONENT(TestPanel)
public:
    int count = 3;
    float speed = 0.5f;
    bool ready = false;
    std::string title = "hi";
    Mode mode = Mode::Easy;
    // Points to an object of the scene and stays null until buildMenu sets it. _Open and _Close
    // use it without a check, so they need a panel that has been given its popup.
    platform::GameObject* popup = nullptr;
    platform::Text* label = nullptr;
    std::vector<platform::GameObject*> items;
    std::vector<int> stars{1, 2, 3};
    // Lies outside what _Roll can draw, so -1 means that nothing has been rolled yet.
    int rolled = -1;
    std::string lastCall;  // the last handler run, with its argument
    int callCount = 0;

    // Error messages list the fields in the order they are bound here, and a test compares that
    // list word for word. _Set is bound twice, once for a number and once for text, and its note
    // tells which was chosen: "_Set int 5" or "_Set text AK47". _Speed and _Roll write their own
    // field and leave lastCall and callCount alone.
    static void bindMembers(platform::Binder<TestPanel>& b) {
        b.field("count", &TestPanel::count)
            .field("speed", &TestPanel::speed)
            .field("ready", &TestPanel::ready)
            .field("title", &TestPanel::title)
            .field("mode", &TestPanel::mode, {{0, "Easy"}, {1, "Hard"}})
            .field("popup", &TestPanel::popup)
            .field("label", &TestPanel::label)
            .field("items", &TestPanel::items)
            .field("stars", &TestPanel::stars)
            .field("rolled", &TestPanel::rolled)
            .field("lastCall", &TestPanel::lastCall)
            .field("callCount", &TestPanel::callCount)
            .call("_Open",
                  [](TestPanel& self) {
                      self.note("_Open");
                      self.popup->setActive(true);
                  })
            .call("_Close",
                  [](TestPanel& self) {
                      self.note("_Close");
                      self.popup->setActive(false);
                  })
            .methodWith<int>("_Pick", [](TestPanel& self, int i) { self.note("_Pick " + std::to_string(i)); })
            .methodWith<int>("_Set", [](TestPanel& self, int i) { self.note("_Set int " + std::to_string(i)); })
            .methodWith<std::string>("_Set", [](TestPanel& self, std::string s) { self.note("_Set text " + s); })
            .methodWith<float>("_Speed", [](TestPanel& self, float f) { self.speed = f; })
            .methodWith<platform::GameObject*>("_Show",
                                               [](TestPanel& self, platform::GameObject* o) {
                                                   // A null object is a valid argument and is noted as
                                                   // "none".
                                                   self.note("_Show " + (o ? o->name() : std::string("none")));
                                               })
            .call("_Roll", [](TestPanel& self) { self.rolled = self.engine().random().range(0, 100); })
            .call("_Beep",
                  [](TestPanel& self) {
                      // Does nothing on an object without an AudioSource; in buildMenu only Panel
                      // has one.
                      if (auto* a = self.gameObject().getComponent<platform::AudioSource>()) a->playOneShot({"button"});
                  })
            .call("_Send", [](TestPanel& self) { self.engine().host().call("ADShowNative", "102"); })
            .call("_Video", [](TestPanel& self) { self.engine().host().call("ADShowVideo", "1"); })
            .call("_Log", [](TestPanel& self) { self.engine().log().write("panel: hello"); })
            .call("_Boom", [](TestPanel&) { throw std::runtime_error("the panel blew up"); })
            .call("_GoOther", [](TestPanel& self) { self.engine().loadScene("Other"); });
    }

private:
    // The count goes up even when the same call is noted twice in a row, which lastCall alone
    // could not show.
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
    static void bindMembers(platform::Binder<Ticker>& b) { b.field("updates", &Ticker::updates); }
};

// Throws from its update once armed, as a faulty controller would.
class Exploder : public platform::Component {
    CAMPAIGN_COMPONENT(Exploder)
public:
    // Off at first, so the scene runs normally until a scenario sets the field; from then on each
    // update throws.
    bool armed = false;
    void update() override {
        if (armed) throw std::runtime_error("exploded in update");
    }
    static void bindMembers(platform::Binder<Exploder>& b) { b.field("armed", &Exploder::armed); }
};

// Stands in for the game's host receiver.
class TestReceiver : public platform::Component {
    CAMPAIGN_COMPONENT(TestReceiver)
public:
    std::string last;
    int count = 0;
    // Both handlers write to the same field, so the note starts with the handler's name: "callMsg
    // hi" or "callFail hi".
    static void bindMembers(platform::Binder<TestReceiver>& b) {
        b.methodWith<std::string>("callMsg", [](TestReceiver& self, std::string t) { self.note("callMsg " + t); })
            .methodWith<std::string>("callFail", [](TestReceiver& self, std::string t) { self.note("callFail " + t); })
            .field("last", &TestReceiver::last)
            .field("count", &TestReceiver::count);
    }

private:
    void note(std::string what) {
        last = std::move(what);
        ++count;
    }
};

// The panel component is added first because the buttons are bound to it. The popup comes before
// the close button, which is its child, and before ShowButton, which takes its address as the
// argument.
inline void buildMenu(platform::Engine& e) {
    platform::GameObject& canvas = scenes::object(e, "Canvas", nullptr);
    platform::GameObject& panelObject = scenes::object(e, "Panel", &canvas);
    auto& panel = panelObject.addComponent<TestPanel>();
    panelObject.addComponent<platform::AudioSource>();
    panelObject.addComponent<Ticker>();

    panel.label = &scenes::text(e, "Title", &panelObject, "Welcome");
    // Created inactive, so the popup, its text and its close button are hidden until _Open runs.
    platform::GameObject& popup = scenes::panel(e, "Popup", &canvas, false);
    scenes::text(e, "PopupText", &popup, "A popup");
    scenes::label(scenes::button(e, "CloseButton", &popup, panel, "_Close"), "Close");
    panel.popup = &popup;

    // Each item has a child called Star, so the two can only be told apart by their parents, Item0
    // and Item1, or by their texts.
    for (int i = 0; i < 2; ++i) {
        platform::GameObject& item = scenes::object(e, "Item" + std::to_string(i), &panelObject);
        scenes::text(e, "Star", &item, "star " + std::to_string(i));
        panel.items.push_back(&item);
    }
    scenes::label(scenes::button(e, "OpenButton", &panelObject, panel, "_Open"), "Open");
    scenes::label(scenes::button(e, "PickOne", &panelObject, panel, "_Pick", std::int64_t{1}), "One");
    scenes::label(scenes::button(e, "PickTwo", &panelObject, panel, "_Pick", std::int64_t{2}), "Two");
    scenes::button(e, "NameButton", &panelObject, panel, "_Set", std::string("AK47"));
    scenes::button(e, "ShowButton", &panelObject, panel, "_Show", &popup);
    // Has two listeners: _Pick with 7, given here, and _Beep, added on the next line.
    auto& both = scenes::button(e, "BothButton", &panelObject, panel, "_Pick", std::int64_t{7});
    both.bind(panel, "_Beep");
    // The button cannot be used as built, while its handler can still be called by name and
    // throws.
    scenes::button(e, "BoomButton", &panelObject, panel, "_Boom").interactable = false;

    auto& image = scenes::image(e, "Bar", &panelObject, "bar-red");
    image.setFillAmount(0.25f);
    scenes::object(e, "Dial", &panelObject).setAngleZ(90);

    // A second panel controller, told apart by its object's name.
    auto& second = scenes::object(e, "Panel2", &canvas, false).addComponent<TestPanel>();
    // Differs from the 3 of the first panel, so a value read back shows which of the two was
    // found.
    second.count = 20;

    scenes::object(e, "AdAndroidMessage", nullptr).addComponent<TestReceiver>();
    scenes::object(e, "Hazard", nullptr).addComponent<Exploder>();
}

inline void buildOther(platform::Engine& e) {
    auto& ticker = scenes::object(e, "OtherRoot", nullptr).addComponent<Ticker>();
    // A listener naming a handler the Ticker does not list: a scene wiring fault that
    // Button::bind refuses, so it is set the way a scene file read from elsewhere would set it.
    auto& miswired = scenes::object(e, "MiswiredButton", &ticker.gameObject()).addComponent<platform::Button>();
    // Ticker binds one field and no handlers, so no _Tick can be found for this listener.
    miswired.listeners.push_back({&ticker, "_Tick", {}});
}

// Menu must stay first: the prompt boots into the first scene, and a test expects that to be Menu.
inline void registerTestScenes(platform::Engine& e) {
    e.registerScene("Menu", buildMenu);
    e.registerScene("Other", buildOther);
}

}  // namespace runner_test
