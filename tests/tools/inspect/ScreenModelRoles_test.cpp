/*
 * Builds the same scene twice, bare and with marks, and compares the two models path by path.
 * Without a mark the role follows from the components: a bound button is Button, an image with a
 * sprite is Picture, and text alone is Plain. A mark replaces that role, while the text written by
 * ScreenPrinter must be the same for both scenes. A separate test checks the names of the roles.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <sstream>
#include <string>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/ScreenRole.h"
#include "platform/ui/Ui.h"
#include "tools/inspect/ScreenModel.h"
#include "tools/inspect/ScreenPrinter.h"

// A page draws each line by its role: the scene's mark when it set one, else what the object
// is (a pressable button, a shown picture). The prompt's screen does not change with the marks.
namespace {

// Gives the button a method to be bound to. The button finds it by the string "_Go", so the name
// given here and the one passed to bind() have to agree.
class Goer : public platform::Component {
    CAMPAIGN_COMPONENT(Goer)
public:
    void go() {}
    static void bindMembers(platform::Binder<Goer>& b) { b.method("_Go", &Goer::go); }
};

// Each Fixture has a platform and engine of its own, so the marked and the unmarked scene can be
// alive side by side and be compared.
struct Fixture {
    platform::HeadlessPlatform run{std::make_unique<platform::MemoryStore>()};

    void build(bool marked) {
        platform::Engine& e = run.engine();
        // The flag is captured by value, so the builder does not depend on a parameter that is
        // gone once build() returns.
        e.registerScene("S", [marked](platform::Engine& eng) {
            platform::GameObject& panel = eng.createObject("Panel");
            platform::GameObject& title = eng.createObject("Heading", &panel);
            title.addComponent<platform::Text>().text = "Shop";
            platform::GameObject& go = eng.createObject("Go", &panel);
            go.addComponent<platform::Button>().bind(go.addComponent<Goer>(), "_Go");
            go.addComponent<platform::Text>().text = "Go";
            platform::GameObject& star = eng.createObject("Star", &panel);
            star.addComponent<platform::Image>().sprite = "star";
            platform::GameObject& figure = eng.createObject("Figure", &panel);
            figure.addComponent<platform::Text>().text = "[A soldier]";
            platform::GameObject& bar = eng.createObject("Gauge", &panel);
            bar.addComponent<platform::Image>().sprite = "gauge";
            // Both versions have made the same objects in the same order by this point, so a
            // difference between their models can come only from the marks below.
            if (!marked) return;
            platform::markRole(title, platform::ScreenRole::Title);
            platform::markRole(go, platform::ScreenRole::Action);
            // Sets the picture name and the role together: the figure has no image, yet its line
            // becomes a Picture named "soldier".
            platform::markPicture(figure, "soldier");
            platform::markRole(bar, platform::ScreenRole::Bar);
            platform::markTitleKey(panel, "missions 1 10");
        });
        e.loadSceneNow("S");
    }
};

// Throws on a missing path, so callers can read the fields directly and a failure names the path.
// The reference leads into m.lines, so the model must outlive it.
const inspect::ScreenLine& lineAt(const inspect::ScreenModel& m, const std::string& path) {
    for (const inspect::ScreenLine& l : m.lines)
        if (l.path == path) return l;
    throw std::runtime_error("no line " + path);
}

std::string printed(const platform::Engine& e) {
    std::ostringstream out;
    inspect::ScreenPrinter(e).print(out);
    return out.str();
}

TEST(ScreenModelRoles, MarksOverrideWhatTheObjectIs) {
    using platform::ScreenRole;
    struct Case {
        const char* path;
        ScreenRole unmarked, marked;
        const char* picture;  // once marked
    };
    // Panel is Plain in both columns, which shows that a title key leaves the role alone. Gauge
    // goes from Picture to Bar but keeps its sprite as the picture.
    const Case cases[] = {
        {"Panel", ScreenRole::Plain, ScreenRole::Plain, ""},
        {"Panel/Heading", ScreenRole::Plain, ScreenRole::Title, ""},
        {"Panel/Go", ScreenRole::Button, ScreenRole::Action, ""},
        {"Panel/Star", ScreenRole::Picture, ScreenRole::Picture, "star"},
        {"Panel/Figure", ScreenRole::Plain, ScreenRole::Picture, "soldier"},
        {"Panel/Gauge", ScreenRole::Picture, ScreenRole::Bar, "gauge"},
    };
    Fixture plain, marked;
    plain.build(false);
    marked.build(true);
    // Needed for Star and Gauge: they have an image and no text, so an unmarked scene read the
    // default way would not list them and lineAt would throw.
    const auto pictures = inspect::ScreenModel::Showing::AlsoPictures;
    const inspect::ScreenModel before = inspect::ScreenModel::of(plain.run.engine(), pictures);
    const inspect::ScreenModel after = inspect::ScreenModel::of(marked.run.engine(), pictures);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(lineAt(before, c.path).role, c.unmarked);
        EXPECT_EQ(lineAt(after, c.path).role, c.marked);
        EXPECT_EQ(lineAt(after, c.path).picture, c.picture);
    }
    EXPECT_EQ(lineAt(after, "Panel").titleKey, "missions 1 10");
    // The key stays with the object it was set on and is not handed down to the children.
    EXPECT_EQ(lineAt(after, "Panel/Heading").titleKey, "");
    EXPECT_EQ(printed(marked.run.engine()), printed(plain.run.engine()));
}

TEST(ScreenModelRoles, EveryRoleHasADistinctName) {
    using platform::ScreenRole;
    // Plain is left out because its name is empty, as the last check shows. Nothing walks the
    // enum, so a new role has to be added to this list by hand to be covered.
    const ScreenRole roles[] = {ScreenRole::Button, ScreenRole::Action,  ScreenRole::Switch,  ScreenRole::Title,
                                ScreenRole::Bar,    ScreenRole::Wheel,   ScreenRole::Picture, ScreenRole::Currency,
                                ScreenRole::Overlay};
    // A repeated name is dropped by the set: if two of the nine roles shared one, the size would
    // be 8 and the comparison below would fail.
    std::set<std::string_view> names;
    for (ScreenRole r : roles) {
        EXPECT_FALSE(platform::screenRoleName(r).empty());
        names.insert(platform::screenRoleName(r));
    }
    EXPECT_EQ(names.size(), std::size(roles));
    EXPECT_EQ(platform::screenRoleName(ScreenRole::Plain), "");
}

}  // namespace
