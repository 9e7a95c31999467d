/*
 * Checks the report made from a search's findings: the map, the coverage table, the replacing of
 * files in the report folder, and the shortening of a found path. The findings are built by hand
 * in menuFindings() and passed to a rendering function or to writeReport, so no search has to run.
 * Where runExplore is called, its options are ones it refuses, and it must answer 2. Tests that
 * write files start from freshFolder(), each under its own folder name, so they share nothing on
 * disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/explore/Explore.h"
#include "tools/explore/Report.h"

namespace explore {
namespace {

namespace fs = std::filesystem;

// The 0.2 s wait in each move is what the shortening test at the end adds up.
Move press(const std::string& handler) {
    return {.label = handler, .lines = {"press " + handler, "wait 0.2"}, .runs = {handler}, .listed = true};
}

// Two screens of a menu, one of them also seen with a currency shop over it; a handler reached
// and one run only from a checkpoint (the case whose map once held nothing but a sentence).
SearchResult menuFindings() {
    SearchResult r;
    r.handlers = {{"Menu", {"Menu._Open", "Menu._Shop", "Menu._Far"}}};
    r.reached[{"Menu", "Menu._Open"}] = {press("Menu._Open")};
    r.effective.insert({"Menu", "Menu._Open"});
    // Two moves long, which is the 2 in the coverage row, but left out of effective, so that row
    // needs a reason.
    r.reached[{"Menu", "Menu._Shop"}] = {press("Menu._Open"), press("Menu._Shop")};
    r.unreplayed.insert({"Menu", "Menu._Far"});
    // The middle name is the first with " + CashShopPanel" added; the map must fold the two into
    // one node.
    r.screens = {{"Menu: Main", "Menu"}, {"Menu: Main + CashShopPanel", "Menu"}, {"Menu: Armoury", "Menu"}};
    r.shown = {{{"Menu", "Menu._Open"}, "Menu: Main"}, {{"Menu", "Menu._Shop"}, "Menu: Armoury"}};
    r.edges = {{{"Menu: Main", "Menu: Armoury"}, "Menu._Open"}, {{"Menu: Main", "Menu: Main + CashShopPanel"}, "shop"}};
    return r;
}

// A file that cannot be opened reads the same as one with no text, so a test that cares whether it
// exists asks fs::exists.
std::string fileText(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Clears what an earlier run left but does not create the folder; the caller or writeReport does
// that.
fs::path freshFolder(const std::string& name) {
    const fs::path folder = fs::path(testing::TempDir()) / name;
    fs::remove_all(folder);
    return folder;
}

TEST(ExploreReport, TheMapHasANodePerScreenWithoutItsCurrencyShopsEachLinkedToAPath) {
    const std::string dot = mapDot(menuFindings());
    EXPECT_EQ(dot.rfind("digraph explored {", 0), 0u) << dot;
    // The doubled backslash puts a backslash and an n into the dot text, which Graphviz draws as a
    // line break.
    EXPECT_NE(dot.find("label=\"Menu: Main\\n(also with CashShopPanel over it)\""), std::string::npos) << dot;
    EXPECT_EQ(dot.find("label=\"Menu: Main + CashShopPanel"), std::string::npos) << "the shop is no node of its own";
    EXPECT_NE(dot.find("URL=\"paths/Menu_Menu._Open.scn\""), std::string::npos) << dot;
    EXPECT_NE(dot.find("URL=\"paths/Menu_Menu._Shop.scn\""), std::string::npos) << dot;
    EXPECT_NE(dot.find("Menu._Far"), std::string::npos) << "the handler left unreached is drawn: " << dot;
    EXPECT_NE(dot.find(" -> "), std::string::npos);
    const std::string page = mapHtml(menuFindings(), "<svg width=\"10pt\"></svg>");
    EXPECT_NE(page.find("<svg width=\"10pt\"></svg>"), std::string::npos);
    EXPECT_NE(page.find("addEventListener('wheel'"), std::string::npos) << "the page zooms and pans itself";
    EXPECT_EQ(page.find("http"), std::string::npos) << "nothing is fetched";
    // Two handlers were reached, but the count takes the effective ones, here Menu._Open alone.
    EXPECT_NE(page.find("1 of 3 handlers made to do their work"), std::string::npos) << page;
}

TEST(ExploreReport, CoverageSaysWhichHandlersDidTheirWork) {
    // The last reason holds a comma, so it is quoted to stay one column; the one above it has none
    // and stays bare. Menu._Far has no path, so its length is left blank.
    EXPECT_EQ(coverageCsv(menuFindings()),
              "scene,handler,reached,effective,shortest_path,why_not\n"
              "Menu,Menu._Open,yes,yes,1,\n"
              "Menu,Menu._Shop,yes,no,2,every press of it changed nothing (the game refused it)\n"
              "Menu,Menu._Far,no,no,,\"run from a checkpoint, but no path found replays to it from a fresh start\"\n");
}

TEST(ExploreReport, AFolderOfSomeoneElsesFilesIsRefusedBeforeAnythingIsWritten) {
    const fs::path folder = freshFolder("explore-user-files");
    fs::create_directories(folder / "paths");
    // Each temporary stream closes at the end of its statement, so the text is on disk before the
    // folder is checked.
    std::ofstream(folder / "paths" / "mine.scn") << "start\n";
    std::ofstream(folder / "notes.txt") << "my notes\n";
    EXPECT_NE(checkReportFolder(folder), "");
    EXPECT_NE(writeReport(menuFindings(), {}, folder), "");
    EXPECT_EQ(fileText(folder / "paths" / "mine.scn"), "start\n");
    EXPECT_EQ(fileText(folder / "notes.txt"), "my notes\n");
    EXPECT_FALSE(fs::exists(folder / "coverage.csv"));

    // The command says so before any search.
    ExploreOptions options;
    options.reportFolder = folder.string();
    options.search.moves = 1'000'000'000;  // never spent: the refusal comes first
    std::ostringstream out, err;
    EXPECT_EQ(runExplore(options, out, err), 2);
    EXPECT_NE(err.str().find("holds files no report of the explorer wrote"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
}

TEST(ExploreReport, ANewReportReplacesAnEarlierOneAndRemovesOnlyItsOwnFiles) {
    const fs::path folder = freshFolder("explore-again");
    ASSERT_EQ(writeReport(menuFindings(), {}, folder), "");
    ASSERT_TRUE(fs::exists(folder / "paths" / "Menu_Menu._Shop.scn"));
    // Relies on the first report having made the faults folder: in a missing folder this stream
    // would write nothing, and the comparison further down would fail.
    std::ofstream(folder / "faults" / "kept-by-hand.scn") << "mine\n";
    SearchResult fewer = menuFindings();
    fewer.reached.erase({"Menu", "Menu._Shop"});
    ASSERT_EQ(writeReport(fewer, {}, folder), "");
    EXPECT_FALSE(fs::exists(folder / "paths" / "Menu_Menu._Shop.scn")) << "the earlier report's path, not found again";
    EXPECT_TRUE(fs::exists(folder / "paths" / "Menu_Menu._Open.scn"));
    EXPECT_EQ(fileText(folder / "faults" / "kept-by-hand.scn"), "mine\n");
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".XXXX"), std::string::npos);
    EXPECT_NE(fileText(folder / "map.html").find("<h1>Explored screens</h1>"), std::string::npos);
}

TEST(ExploreReport, AFailedWriteKeepsTheEarlierFile) {
    const fs::path folder = freshFolder("explore-failing");
    ASSERT_EQ(writeReport(menuFindings(), {}, folder), "");
    const std::string before = fileText(folder / "coverage.csv");
    int writes = 0;
    // Lets two writes through and fails from the third on, like a disk that fills up midway.
    const FileWriter failing = [&](const fs::path& file, const std::string& text) -> std::string {
        if (++writes > 2) return "cannot write " + file.string() + ": No space left on device";
        return writeBesideAndRename(file, text);
    };
    SearchResult other = menuFindings();
    // With nothing effective, the row of Menu._Open would no longer read yes,yes, so finding the
    // old text afterwards shows that the file was not replaced.
    other.effective.clear();
    EXPECT_NE(writeReport(other, {}, folder, failing), "");
    EXPECT_EQ(fileText(folder / "coverage.csv"), before);
}

TEST(ExploreReport, TooManySearchesAtOnceAreRefused) {
    // One below the lowest count, one above the highest, and one far above it.
    for (int jobs : {0, mostJobs() + 1, 100000}) {
        ExploreOptions options;
        options.jobs = jobs;
        std::ostringstream out, err;
        EXPECT_EQ(runExplore(options, out, err), 2) << jobs;
        EXPECT_NE(err.str().find("-j takes 1 to "), std::string::npos) << err.str();
    }
}

TEST(ExploreShorten, DropsMovesNotNeededAndMakesThoseKeptForTheirTimeAWait) {
    // What must hold: the door is opened, then at least 0.4 s pass, then the safe is pressed.
    const auto holds = [](const Path& path) {
        double waited = 0;
        bool open = false;
        // Stops before the last move, whose wait comes after the safe is pressed and must not
        // count. Comparing i + 1 with the size, and not i with size() - 1, keeps an empty path
        // from wrapping round.
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            if (path[i].label == "Open") open = true;
            else if (open)
                for (const std::string& line : path[i].lines)
                    if (line.rfind("wait ", 0) == 0) waited += std::stod(line.substr(5));
        }
        // The allowance of 1e-9 covers rounding in the sum of decimal waits. The test for an empty
        // path must stay ahead of back(), which needs a last move.
        return open && waited >= 0.4 - 1e-9 && !path.empty() && path.back().label == "Safe";
    };
    // Lamp, the second Decoy and Bell give 3 x 0.2 = 0.6 s between door and safe, of which 0.4 s
    // is needed. None of them matters for what it presses, so a single "wait 0.4" can stand for
    // them. The wait of Open itself is not counted by the check, and the first Decoy comes before
    // the door, so it can go.
    const Path path{press("Decoy"), press("Open"), press("Lamp"), press("Decoy"), press("Bell"), press("Safe")};
    Path shorter = shorten(path, holds, 1000);
    std::vector<std::string> lines;
    for (const Move& move : shorter) lines.insert(lines.end(), move.lines.begin(), move.lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{"press Open", "wait 0.2", "wait 0.4", "press Safe", "wait 0.2"}));
}

}  // namespace
}  // namespace explore
