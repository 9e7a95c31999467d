/*
 * Runs `tree` and `find` on a scene built here in code and compares the printed text.
 * buildDashboard makes the objects in the order the expected output repeats, Gauge supplies fields
 * of several kinds to print, and run() registers the scene and plays a script on it. The last test
 * joins the two commands: REFs printed by `find` are given to `tree`, and the object names must
 * agree. A change to the scene therefore has to be carried into the expected texts of several
 * tests.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tools/runner/RunnerFixture.h"

// `tree` and `find` on a scene small enough to write its whole tree out: a hidden panel and
// what it hides, a disabled component, a tag and a layer, two objects of the same name.
namespace runner_test {
namespace {

using runner::Verdict;

// Has a number, a text, an object, a list of objects and a list of numbers. The defaults matter:
// the Gauge on Spare Part keeps them, which is where `none` and `list of 0` come from. The label
// holds quotes so that its printed form has to escape them.
class Gauge : public platform::Component {
    CAMPAIGN_COMPONENT(Gauge)
public:
    int level = 2;
    std::string label = "fuel \"A\"";
    platform::GameObject* needle = nullptr;
    std::vector<platform::GameObject*> marks;
    std::vector<int> steps{1, 2, 3};
    // `tree --fields` prints the fields in the order they are bound here and under these names, so
    // reordering the calls changes the expected output.
    static void bindMembers(platform::Binder<Gauge>& b) {
        b.field("level", &Gauge::level)
            .field("label", &Gauge::label)
            .field("needle", &Gauge::needle)
            .field("marks", &Gauge::marks)
            .field("steps", &Gauge::steps);
    }
};

void buildDashboard(platform::Engine& e) {
    platform::GameObject& dash = scenes::object(e, "Dash", nullptr);
    dash.setTag("Player");
    dash.setLayer(8);
    // Plain Gauge as a REF reaches this one; the Gauge on the other root object needs Gauge@Spare
    // Part.
    auto& gauge = dash.addComponent<Gauge>();
    gauge.needle = &scenes::object(e, "Needle", &dash);
    // Created hidden, so its children are hidden through it and not in their own right.
    platform::GameObject& marks = scenes::panel(e, "Marks", &dash, false);
    // Both objects are named Mark and so have the same path; the entries of this list tell them
    // apart, marks[0] with the text m0 and marks[1] with m1.
    for (int i = 0; i < 2; ++i) gauge.marks.push_back(&scenes::text(e, "Mark", &marks, "m" + std::to_string(i)).gameObject());
    // The space in the name forces quotes around it, and around a REF that contains it, when
    // printed.
    platform::GameObject& spare = scenes::object(e, "Spare Part", nullptr);
    spare.addComponent<Gauge>().setEnabled(false);
    spare.addComponent<Ticker>();
}

// Takes the fixture's settings but puts in its own scene registration, which makes Dashboard
// loadable. Error messages begin with the name given here, t.scn. The stream is declared before
// the runner that holds it, so it is destroyed after it.
ScriptResult run(std::string_view text) {
    runner::RunSettings settings = testSettings();
    settings.registerScenes = [](platform::Engine& e) { e.registerScene("Dashboard", buildDashboard); };
    std::ostringstream out;
    runner::ScenarioFileRunner runner(settings, out);
    runner::FileOutcome outcome = runner.runText("t.scn", text);
    return {outcome.verdict, outcome.line, out.str()};
}

TEST(Tree, ShowsEveryObjectInCreationOrderWithItsStateTagLayerAndComponents) {
    ScriptResult r = run("load Dashboard\ntree\n");
    ASSERT_EQ(r.verdict, Verdict::Pass) << r.line;
    // Each level indents by two spaces. Marks is plainly hidden, while each Mark names the
    // ancestor that hides it.
    EXPECT_EQ(r.output,
              "scene Dashboard\n"
              "  Dash  shown  tag Player  layer 8  [Gauge]\n"
              "    Needle  shown  tag Untagged  layer 0  []\n"
              "    Marks  hidden  tag Untagged  layer 0  []\n"
              "      Mark  hidden by Dash/Marks  tag Untagged  layer 0  [Text]\n"
              "      Mark  hidden by Dash/Marks  tag Untagged  layer 0  [Text]\n"
              "  \"Spare Part\"  shown  tag Untagged  layer 0  [Gauge (disabled), Ticker]\n");
}

TEST(Tree, StartsAtAReferenceAndStopsAtADepth) {
    // Depth counts levels below the start: 1 gives Dash and its children, 0 the starting objects
    // alone. Without a REF the start is the scene's root objects, under a scene line. Starting at
    // marks[1] still reports Dash/Marks as the cause of hiding, though neither of those is
    // printed.
    ScriptResult r = run("load Dashboard\ntree Gauge --depth 1\ntree Gauge.marks[1]\ntree --depth 0\n");
    ASSERT_EQ(r.verdict, Verdict::Pass) << r.line;
    EXPECT_EQ(r.output,
              "Dash  shown  tag Player  layer 8  [Gauge]\n"
              "  Needle  shown  tag Untagged  layer 0  []\n"
              "  Marks  hidden  tag Untagged  layer 0  []\n"
              "Mark  hidden by Dash/Marks  tag Untagged  layer 0  [Text]\n"
              "scene Dashboard\n"
              "  Dash  shown  tag Player  layer 8  [Gauge]\n"
              "  \"Spare Part\"  shown  tag Untagged  layer 0  [Gauge (disabled), Ticker]\n");
}

TEST(Tree, WithFieldsShowsEachBoundFieldUnderTheREFThatReachesItsComponent) {
    // The script quotes the REF as a whole because of its space, and the output does the same with
    // the field name inside the quotes. The two frames must run before the first tree, since they
    // give Ticker.updates = 2; the disabled Gauge on the same object does not hold the Ticker
    // back.
    ScriptResult r = run("load Dashboard\nframes 2\ntree --fields \"Gauge@Spare Part\"\ntree --fields Gauge --depth 0\n");
    ASSERT_EQ(r.verdict, Verdict::Pass) << r.line;
    EXPECT_EQ(r.output,
              "\"Spare Part\"  shown  tag Untagged  layer 0  [Gauge (disabled), Ticker]\n"
              "  \"Gauge@Spare Part.level\" = 2\n"
              "  \"Gauge@Spare Part.label\" = \"fuel \\\"A\\\"\"\n"
              "  \"Gauge@Spare Part.needle\" = none\n"
              "  \"Gauge@Spare Part.marks\" = list of 0\n"
              "  \"Gauge@Spare Part.steps\" = list of 3\n"
              "  Ticker.updates = 2\n"
              "Dash  shown  tag Player  layer 8  [Gauge]\n"
              "  Gauge.level = 2\n"
              "  Gauge.label = \"fuel \\\"A\\\"\"\n"
              "  Gauge.needle = Needle\n"
              "  Gauge.marks = list of 2\n"
              "  Gauge.steps = list of 3\n");
}

TEST(Tree, AReferenceThatDoesNotResolveSaysWhichPartFailed) {
    // The REF resolves as far as Gauge.needle, so the message speaks of that object and its
    // children.
    ScriptResult r = run("load Dashboard\ntree Gauge.needle/Tip\n");
    EXPECT_EQ(r.verdict, Verdict::Error);
    EXPECT_EQ(r.line, "t.scn:2: error: Gauge.needle (object \"Needle\") has no child named \"Tip\" (its children: none)");
    EXPECT_EQ(run("tree Gauge\n").line,
              "t.scn:1: error: no live Gauge in the loaded scenes (no scene is loaded yet: use start or load)");
}

TEST(Find, ListsMatchesByNameTextOrTypeInAnyCaseWithTheREFThatReachesEach) {
    // m1 is found through a text, MARK through names in another case, and tick through a component
    // type. No field holds Marks, so its REF is the child path Gauge/Marks, while each Mark is
    // reached through the list. A search without a match prints a sentence and the script still
    // passes.
    ScriptResult r = run("load Dashboard\nfind m1\nfind MARK\nfind tick\nfind nothing-like-it\n");
    ASSERT_EQ(r.verdict, Verdict::Pass) << r.line;
    EXPECT_EQ(r.output,
              "Gauge.marks[1]  Dash/Marks/Mark: \"m1\"  [Text]\n"
              "Gauge/Marks  Dash/Marks  []\n"
              "Gauge.marks[0]  Dash/Marks/Mark: \"m0\"  [Text]\n"
              "Gauge.marks[1]  Dash/Marks/Mark: \"m1\"  [Text]\n"
              "Ticker  \"Spare Part\"  [Gauge (disabled), Ticker]\n"
              "no object's name, text or component type contains \"nothing-like-it\"\n");
}

TEST(Find, EveryREFItPrintsReachesAnObjectOfThatName) {
    // Each line's REF, given to `tree`, must print a line of the object the line names.
    ScriptResult r = run("load Dashboard\nfind \"\"\n");
    ASSERT_EQ(r.verdict, Verdict::Pass) << r.line;
    std::istringstream lines(r.output);
    std::string script = "load Dashboard\n", names;
    for (std::string line; std::getline(lines, line);) {
        // Two spaces part the columns. For the line of m1 the first gap is at 14, so the REF is
        // Gauge.marks[1], and the text up to the next gap is Dash/Marks/Mark: "m1".
        const std::size_t cut = line.find("  ");
        script += "tree " + line.substr(0, cut) + " --depth 0\n";
        std::string path = line.substr(cut + 2, line.find("  ", cut + 2) - cut - 2);
        // Cutting at the colon leaves Dash/Marks/Mark. Without a colon find gives npos, and the
        // whole path stays.
        path = path.substr(0, path.find(':'));
        if (path.front() == '"') path = path.substr(1, path.size() - 2);
        // Gives Mark for that line. A root object has no slash, and npos + 1 is 0, so its full
        // name is taken.
        const std::string name = path.substr(path.rfind('/') + 1);
        // Puts back the quotes stripped above when the name has a space, since `tree` prints
        // "Spare Part" with them.
        names += (name.find(' ') == std::string::npos ? name : "\"" + name + "\"") + "\n";
    }
    ScriptResult back = run(script);
    ASSERT_EQ(back.verdict, Verdict::Pass) << back.line << "\n" << r.output;
    std::istringstream treeLines(back.output);
    std::string treeNames;
    // At depth 0 each REF gives one line without indent, so the name ends at the first gap. Both
    // lists follow the order of `find` and can be compared as they stand.
    for (std::string line; std::getline(treeLines, line);) treeNames += line.substr(0, line.find("  ")) + "\n";
    EXPECT_EQ(treeNames, names);
}

}  // namespace
}  // namespace runner_test
