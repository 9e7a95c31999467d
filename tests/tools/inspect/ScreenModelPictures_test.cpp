/*
 * Builds a small scene in a headless engine and reads it through ScreenModel::of twice, by default
 * and with AlsoPictures. The default reading holds just the panel, which has a text; the other
 * adds the wheel, which has only an image. An inactive object and an image without a sprite are
 * left out of both.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tools/inspect/ScreenModel.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Ui.h"

// The page draws pictures the prompt does not list: the model names them, with their fill and
// turn, only when asked, so the prompt's screen stays as it was.
namespace {

// Gives null for a path that is not listed, which is how the test checks that a line is absent.
// The pointer leads into m.lines, so the model must outlive it.
const inspect::ScreenLine* lineAt(const inspect::ScreenModel& m, const std::string& path) {
    for (const inspect::ScreenLine& l : m.lines)
        if (l.path == path) return &l;
    return nullptr;
}

TEST(ScreenModelPictures, AreListedWithFillAndTurnOnlyWhenAsked) {
    platform::HeadlessPlatform run(std::make_unique<platform::MemoryStore>());
    platform::Engine& e = run.engine();
    e.registerScene("S", [](platform::Engine& eng) {
        platform::GameObject& panel = eng.createObject("Panel");
        panel.addComponent<platform::Text>().text = "Title";
        // The panel is listed for its text, and its line names this picture even in the default
        // reading.
        panel.addComponent<platform::Image>().sprite = "panel_back";
        platform::GameObject& wheel = eng.createObject("Wheel", &panel);
        auto& picture = wheel.addComponent<platform::Image>();
        picture.sprite = "spin_wheel";
        picture.setFillAmount(0.25f);
        wheel.setAngleZ(30);
        platform::GameObject& hidden = eng.createObject("Hidden", &panel);
        hidden.addComponent<platform::Image>().sprite = "secret";
        hidden.setActive(false);
        eng.createObject("Blank", &panel).addComponent<platform::Image>();  // no picture set
    });
    e.loadSceneNow("S");

    const inspect::ScreenModel prompt = inspect::ScreenModel::of(e);
    // Stops here unless there is exactly one line, as lines[0] is read next.
    ASSERT_EQ(prompt.lines.size(), 1u);
    EXPECT_EQ(prompt.lines[0].path, "Panel");
    EXPECT_EQ(prompt.lines[0].picture, "panel_back");

    const inspect::ScreenModel page = inspect::ScreenModel::of(e, inspect::ScreenModel::Showing::AlsoPictures);
    ASSERT_EQ(page.lines.size(), 2u);
    const inspect::ScreenLine* wheel = lineAt(page, "Panel/Wheel");
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->picture, "spin_wheel");
    EXPECT_FLOAT_EQ(wheel->fill, 0.25f);
    EXPECT_FLOAT_EQ(wheel->angle, 30);
    // Depth starts at 1 for an object without a parent, so the wheel under the panel is at 2.
    EXPECT_EQ(wheel->depth, 2);
    EXPECT_EQ(wheel->object, e.find("Wheel"));
    EXPECT_EQ(lineAt(page, "Panel/Hidden"), nullptr);
    EXPECT_EQ(lineAt(page, "Panel/Blank"), nullptr);
}

}  // namespace
