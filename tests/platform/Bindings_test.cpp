/*
 * Checks how components are reached by name and how references to them end. A component lists its
 * fields and methods once in bindMembers(); buttons, host messages and field access then all go
 * through that one table, which picks a method by its name and the kind of its argument. The Ref
 * and Singleton tests cover the other side, lifetime: a destroyed object must read as none at
 * once, and a singleton's place must become free again. Most tests load a scene first, so that
 * objects are awake before they are used.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ClassBinding.h"
#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/Singleton.h"
#include "platform/ui/Ui.h"
#include "tests/platform/EngineTestSupport.h"

namespace {

using platform::Engine;
using platform::FieldValue;
using platform::GameObject;

// Counts how often its table is built; a press or a message must never build it again.
class Counted : public platform::Component {
    CAMPAIGN_COMPONENT(Counted)
public:
    // Shared by every test in the process and not reset between them, so a test has to compare a
    // difference and not the plain value.
    static inline int tablesBuilt = 0;
    int presses = 0;
    std::string lastMessage;
    platform::Ref<GameObject> target;
    void onPress() { ++presses; }
    void onMessage(const std::string& text) { lastMessage = text; }
    void onNumber(int n) { presses += n; }
    // "_Press" is listed twice on purpose, once without an argument and once with a number. Both
    // stay in the table as overloads, because their argument kinds differ.
    static void bindMembers(platform::Binder<Counted>& b) {
        ++tablesBuilt;
        b.field("presses", &Counted::presses)
            .field("target", &Counted::target)
            .method("_Press", &Counted::onPress)
            .method("_Number", &Counted::onNumber)
            .method("callMsg", &Counted::onMessage)
            .method("_Press", &Counted::onNumber);
    }
};

class Kept : public platform::Component {
    CAMPAIGN_COMPONENT(Kept)
public:
    static inline platform::Singleton<Kept> instance;
    // Claiming on waking lets a later instance find the place taken; its own object is then
    // destroyed, and the first one stays.
    void awake() override { instance.claim(*this); }
};

TEST(ClassBinding, PressesAndMessagesGoThroughOneTableBuiltOnce) {
    auto run = testing_support::freshRun();
    Engine& e = run->engine();
    Counted* counted = nullptr;
    platform::Button* button = nullptr;
    e.registerScene("S", [&](Engine& eng) {
        GameObject& o = eng.createObject("AdAndroidMessage");
        counted = &o.addComponent<Counted>();
        button = &eng.createObject("Button").addComponent<platform::Button>();
        button->bind(*counted, "_Press");
    });
    e.loadSceneNow("S");
    // Read after the load, since binding the button there already needs the table. The limit of 1
    // below still allows a first build after this point.
    const int before = Counted::tablesBuilt;
    const platform::ClassBinding* table = &counted->binding();
    for (int i = 0; i < 3; ++i) {
        button->click();
        e.postMessage("AdAndroidMessage", "callMsg", "watched");
        e.runFrame();
    }
    // Each of the three clicks runs the overload without an argument and adds 1; the three
    // messages leave the count alone.
    EXPECT_EQ(counted->presses, 3);
    EXPECT_EQ(counted->lastMessage, "watched");
    EXPECT_EQ(&counted->binding(), table);
    EXPECT_LE(Counted::tablesBuilt - before, 1);
}

// Overloads of one name sit together and are told apart by their argument; a later binding of
// the same name and argument kind replaces the earlier one.
TEST(ClassBinding, OverloadsAreFoundByTheirArgument) {
    // The table belongs to the type, so it can be read here with neither an engine nor an
    // instance.
    const platform::ClassBinding& table = platform::bindingOf<Counted>();
    EXPECT_EQ(table.findMethods("_Press").size(), 2u);
    EXPECT_EQ(table.findMethods("_Nothing").size(), 0u);
    // The 64-bit value matches the handler that takes an int, while the string on the next line
    // matches neither overload.
    ASSERT_NE(table.findMethod("_Press", FieldValue(std::int64_t{2})), nullptr);
    EXPECT_EQ(table.findMethod("_Press", FieldValue(std::string("x"))), nullptr);
    // An empty FieldValue means no argument, and onMessage needs a string.
    EXPECT_EQ(table.findMethod("callMsg", FieldValue()), nullptr);
    const platform::FieldBinding* target = table.findField("target");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->kind, platform::FieldKind::Object);
    // The Ref field counts as wired by the scene, the plain int does not.
    EXPECT_TRUE(target->wiredByScene);
    EXPECT_FALSE(table.findField("presses")->wiredByScene);
}

// A listener that would run nothing is refused where the scene binds it, with what is wrong.
TEST(ClassBinding, AButtonRefusesAListenerItsTargetCannotRun) {
    auto run = testing_support::freshRun();
    Engine& e = run->engine();
    struct Case {
        const char* handler;
        FieldValue arg;
        const char* error;  // empty: bound
    };
    const Case cases[] = {
        {"_Press", {}, ""},
        {"_Press", FieldValue(std::int64_t{2}), ""},
        {"_Pres", {}, "button Button: Counted has no handler \"_Pres\""},
        {"_Press", FieldValue(std::string("x")), "button Button: Counted's handler \"_Press\" takes no such argument"},
        {"callMsg", {}, "button Button: Counted's handler \"callMsg\" takes no such argument"},
    };
    Counted& counted = e.createObject("Target").addComponent<Counted>();
    platform::Button& button = e.createObject("Button").addComponent<platform::Button>();
    for (const Case& c : cases) {
        // Each case starts from an empty list, so the checks below see only what this one bind
        // did.
        button.listeners.clear();
        if (*c.error == '\0') {
            EXPECT_NO_THROW(button.bind(counted, c.handler, c.arg)) << c.handler;
            EXPECT_EQ(button.listeners.size(), 1u);
            continue;
        }
        try {
            button.bind(counted, c.handler, c.arg);
            // Reached only when bind() did not throw, which is a failure for these cases.
            ADD_FAILURE() << c.handler << " was bound";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), c.error);
        }
        // A refused bind must leave no half-made listener behind.
        EXPECT_TRUE(button.listeners.empty()) << c.handler;
    }
}

// A host message that no shown object takes is said in the log, not lost without a word.
TEST(ClassBinding, AMessageNoObjectTakesIsLogged) {
    auto run = testing_support::freshRun();
    Engine& e = run->engine();
    e.registerScene("S", [](Engine& eng) { eng.createObject("AdAndroidMessage").addComponent<Counted>(); });
    e.loadSceneNow("S");
    // The first message is right; the second misspells the object and the third the method. All
    // three wait for the frame, and each wrong one gives its own log line.
    e.postMessage("AdAndroidMessage", "callMsg", "watched");
    e.postMessage("AdAndroidMessag", "callMsg", "watched");
    e.postMessage("AdAndroidMessage", "callMessage", "watched");
    e.runFrame();
    std::vector<std::string> said;
    // Only lines that begin with this text are kept, so other log output cannot upset the
    // comparison.
    for (const std::string& line : run->log.lines())
        if (line.rfind("a message went undelivered", 0) == 0) said.push_back(line);
    EXPECT_EQ(said, (std::vector<std::string>{
                        "a message went undelivered: no shown object \"AdAndroidMessag\" takes \"callMsg\"",
                        "a message went undelivered: no shown object \"AdAndroidMessage\" takes \"callMessage\"",
                    }));
    // The message that was right still arrives, although others in the same frame failed.
    EXPECT_EQ(e.findObjectOfType<Counted>(false)->lastMessage, "watched");
}

TEST(Ref, ADestroyedTargetReadsAsNoneWhereverItIsHeld) {
    auto run = testing_support::freshRun();
    Engine& e = run->engine();
    Counted* holder = nullptr;
    GameObject* panel = nullptr;
    e.registerScene("S", [&](Engine& eng) {
        holder = &eng.createObject("Holder").addComponent<Counted>();
        panel = &eng.createObject("Panel");
        panel->addComponent<Counted>();
    });
    e.loadSceneNow("S");
    const platform::FieldBinding* target = holder->binding().findField("target");
    // Writes the Ref through the table from a plain object pointer, the way a field is set when
    // only its name is known.
    ASSERT_TRUE(target->set(*holder, FieldValue(panel)));
    // Together with holder->target this makes three references: two to the object and one to a
    // component on it. All must go empty when the object is destroyed.
    platform::Ref<Counted> onPanel = panel->getComponent<Counted>();
    platform::Ref<GameObject> copy = holder->target;
    EXPECT_EQ(holder->target.get(), panel);
    e.destroy(*panel);
    // At once, not only after the frame frees it.
    EXPECT_EQ(holder->target.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_EQ(onPanel.get(), nullptr);
    // Reading through the table gives a null GameObject*, not an empty value; std::get would throw
    // if the variant held another type.
    EXPECT_EQ(std::get<GameObject*>(target->get(*holder)), nullptr);
    e.runFrame();
    EXPECT_EQ(copy.get(), nullptr);
}

TEST(Singleton, TheFirstLiveInstanceIsKeptAndACopyRemovesItself) {
    {
        auto run = testing_support::freshRun();
        Engine& e = run->engine();
        Kept* first = nullptr;
        Kept* second = nullptr;
        e.registerScene("A", [&](Engine& eng) { first = &eng.createObject("First").addComponent<Kept>(); });
        e.registerScene("B", [&](Engine& eng) { second = &eng.createObject("Second").addComponent<Kept>(); });
        e.loadSceneNow("A");
        EXPECT_EQ(Kept::instance.get(), first);
        // Without this, loading B would remove the first instance along with scene A, and the
        // second could take the place.
        e.keepAcrossLoads(first->gameObject());
        e.loadSceneNow("B");
        EXPECT_EQ(Kept::instance.get(), first);
        EXPECT_TRUE(second->gameObject().destroyed());
        e.destroy(first->gameObject());
        EXPECT_EQ(Kept::instance.get(), nullptr);
        // The place is free after the destroy above, so this time the instance from B keeps it.
        e.loadSceneNow("B");
        EXPECT_NE(Kept::instance.get(), nullptr);
    }
    // A new run starts with none.
    auto run = testing_support::freshRun();
    // The run above ended while an instance held the place, and that must not carry over.
    EXPECT_EQ(Kept::instance.get(), nullptr);
}

}  // namespace
