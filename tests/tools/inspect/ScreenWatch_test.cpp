/*
 * Puts one headless engine through a series of edits and asks a single ScreenWatch after each
 * whether the screen differs from its last look. The watch carries its state from look to look, so
 * the steps depend on their order and the final count sums up all of them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Ui.h"
#include "tools/inspect/ScreenWatch.h"

// A binding redraws only when the change count moves: every kind of change moves it once, and
// frames that change nothing do not.
namespace {

TEST(ScreenWatch, CountsEachChangeOnceAndFramesWithoutOneNotAtAll) {
    platform::HeadlessPlatform run(std::make_unique<platform::MemoryStore>());
    platform::Engine& e = run.engine();
    // Filled in when the builder of scene S runs. They point at objects of that scene, so the
    // switch to T has to stay the last change.
    platform::Text* title = nullptr;
    platform::Image* bar = nullptr;
    platform::GameObject* panel = nullptr;
    e.registerScene("S", [&](platform::Engine& eng) {
        panel = &eng.createObject("Panel");
        title = &panel->addComponent<platform::Text>();
        title->text = "Title";
        bar = &eng.createObject("Bar", panel).addComponent<platform::Image>();
        bar->sprite = "bar";
    });
    e.registerScene("T", [](platform::Engine& eng) { eng.createObject("Other").addComponent<platform::Text>().text = "x"; });
    e.loadSceneNow("S");

    inspect::ScreenWatch watch;
    EXPECT_TRUE(watch.look(e));  // the first look always draws
    e.runFrame();
    EXPECT_FALSE(watch.look(e));
    // The frame runs before the look so that a scene asked for with loadScene is in place by then.
    // The second look, with no frame in between, must not report the same change again.
    const auto changes = [&](auto&& change) {
        change();
        e.runFrame();
        const bool changed = watch.look(e);
        const bool again = watch.look(e);
        return changed && !again;
    };
    EXPECT_TRUE(changes([&] { title->text = "Other title"; }));
    EXPECT_TRUE(changes([&] { bar->setFillAmount(0.5f); }));
    EXPECT_TRUE(changes([&] { bar->sprite = "bar_red"; }));
    EXPECT_TRUE(changes([&] { bar->gameObject().setActive(false); }));
    EXPECT_TRUE(changes([&] { e.loadScene("T"); }));
    // The first look counts as one and the five changes add one each, which makes 6. Looks that
    // returned false add nothing.
    EXPECT_EQ(watch.changeCount(), 6u);
    EXPECT_EQ(watch.screen().scene, "T");
}

}  // namespace
