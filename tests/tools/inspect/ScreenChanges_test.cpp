/*
 * Checks the lines that printScreenChanges writes for the difference between two screens. The
 * models are built by hand, without an engine: menu() gives a fresh base, the cases edit a copy of
 * it or build another scene, and changes() captures the printed text and whether anything was
 * printed.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tools/inspect/ScreenChanges.h"

namespace {

using inspect::ScreenLine;
using inspect::ScreenModel;

// The name is the last part of the path: "Canvas/Menu/Play" gives "Play", and a path without a
// slash is its own name. It must be worked out before path is moved from.
ScreenLine line(int depth, std::string path, std::string text = "", std::vector<std::string> presses = {}) {
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return {depth, std::move(path), std::move(name), std::move(text), std::move(presses)};
}

// The main menu with its currency bar and one panel.
ScreenModel menu() {
    // The cases below reach these lines by position: 1 is Cash, 2 is Menu and 3 is Play. A line
    // put in between shifts them.
    return {"MainMenu",
            {line(1, "Canvas"), line(2, "Canvas/Cash", "200"), line(2, "Canvas/Menu"),
             line(3, "Canvas/Menu/Play", "Play", {"press MainMenuManager._PlayButton"})}};
}

std::string changes(const ScreenModel& before, const ScreenModel& after, bool* any = nullptr) {
    std::ostringstream out;
    const bool printed = inspect::printScreenChanges(before, after, out);
    if (any) *any = printed;
    return out.str();
}

TEST(ScreenChanges, EachKindOfChangeIsOneLineOrOnePanel) {
    struct Case {
        const char* what;
        ScreenModel after;
        std::string expected;
    };
    ScreenModel shop = menu();
    shop.lines.push_back(line(2, "Canvas/Shop"));
    shop.lines.push_back(line(3, "Canvas/Shop/Buy", "Buy", {"press ShopManager._Buy 1"}));
    ScreenModel spent = menu();
    spent.lines[1].text = "150";
    ScreenModel noMenu = menu();
    // Keeps Canvas and Cash and drops Menu together with Play, yet one "-" line for the panel is
    // expected.
    noMenu.lines.resize(2);
    ScreenModel disabled = menu();
    disabled.lines[3].presses.clear();
    ScreenModel level{"Level", {line(1, "HUD"), line(2, "HUD/Kills", "0/5")}};

    for (const Case& c : {
             Case{"a panel comes up with what it holds", shop,
                  "+ Canvas/Shop\n  Buy: \"Buy\"\n    press ShopManager._Buy 1\n"},
             Case{"a text changes", spent, "~ Canvas/Cash: \"200\" -> \"150\"\n"},
             Case{"a panel goes, its lines with it", noMenu, "- Canvas/Menu\n"},
             Case{"a button can no longer be pressed", disabled, "~ Canvas/Menu/Play: no longer pressable\n"},
             Case{"a new scene is shown whole", level, "scene Level\n  HUD\n    Kills: \"0/5\"\n"},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(changes(menu(), c.after), c.expected);
    }
}

TEST(ScreenChanges, TheSameScreenPrintsNothing) {
    // Starts as true, so the check below passes only if the call really reported false.
    bool any = true;
    EXPECT_EQ(changes(menu(), menu(), &any), "");
    EXPECT_FALSE(any);
}

}  // namespace
