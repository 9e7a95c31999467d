/*
 * Tests how the position of an icon anchor in the scene becomes the text that is sent to the host.
 * Small helpers build a camera and the object tree that the view searches, then a frame runs and
 * the sent command is compared as x, underscore, y in screen points. The cases cover the main
 * camera, the view's own camera, a missing part, a direct call on the receiver and the real main
 * menu.
 */
#include <gtest/gtest.h>

#include "ads/AdAndroidMessage.h"
#include "ads/AdShowNotBtnView.h"
#include "platform/ui/Camera.h"
#include "tests/ads/AdTestRun.h"

namespace {

// The tag, not the object's name, makes a camera the main one.
platform::Camera& camera(platform::Engine& e, const std::string& name, bool main) {
    platform::GameObject& o = e.createObject(name);
    if (main) o.setTag("MainCamera");
    return o.addComponent<platform::Camera>();
}

// "AndroidObject" / Frame / Anchor at the given world point.
platform::GameObject& anchorAt(platform::Engine& e, platform::Vec3 at) {
    platform::GameObject& root = e.createObject("AndroidObject");
    platform::GameObject& frame = e.createObject("Frame", &root);
    platform::GameObject& anchor = e.createObject("Anchor", &frame);
    // A second child far from the anchor: if the view took it by mistake, the reported point would
    // change.
    e.createObject("NotTheAnchor", &root).position = {100, 100, 1};
    anchor.position = at;
    return root;
}

TEST(AdShowNotBtnViewTest, ReportsTheAnchorAsTheMainCameraSeesItFromTheTop) {
    ads_test::AdRun run;
    run.loadScene([](platform::Engine& e) {
        camera(e, "Main Camera", true);
        // A point straight ahead of the camera falls on the middle of the screen, and 540_960 is
        // the middle of 1080 by 1920.
        anchorAt(e, {0, 0, 10}).addComponent<ads::AdShowNotBtnView>();
    });
    run.frames(1);
    EXPECT_EQ(run.logged("首页广告UI初始化事件"), 1);
    EXPECT_EQ(run.logged("初始化图标广告:540_960"), 1);
    EXPECT_EQ(run.sent("showIconNavtive", "540_960"), 1);
}

TEST(AdShowNotBtnViewTest, FallsBackOnItsOwnCameraAndKeepsFractions) {
    ads_test::AdRun run;
    // Odd sizes put the middle on half points, 1081 / 2 = 540.5 and 1921 / 2 = 960.5, so rounding
    // to whole numbers would show.
    run.platform->device.setScreen(1081, 1921);
    run.loadScene([](platform::Engine& e) {
        platform::Camera& own = camera(e, "IconCamera", false);
        anchorAt(e, {0, 0, 10}).addComponent<ads::AdShowNotBtnView>().iconCamera = &own;
    });
    run.frames(1);
    EXPECT_EQ(run.sent("showIconNavtive", "540.5_960.5"), 1);
}

// Takes away one needed part at a time: first there is an anchor but no camera, then a camera but
// no anchor below the root. The view still logs its start without a camera, but sends nothing.
TEST(AdShowNotBtnViewTest, WithoutAnchorOrCameraNothingIsSent) {
    ads_test::AdRun noCamera;
    noCamera.loadScene([](platform::Engine& e) { anchorAt(e, {0, 0, 10}).addComponent<ads::AdShowNotBtnView>(); });
    noCamera.frames(1);
    EXPECT_EQ(noCamera.logged("首页广告UI初始化事件"), 1);
    EXPECT_EQ(noCamera.sent("showIconNavtive"), 0);

    ads_test::AdRun noAnchor;
    noAnchor.loadScene([](platform::Engine& e) {
        camera(e, "Main Camera", true);
        e.createObject("AndroidObject").addComponent<ads::AdShowNotBtnView>();
    });
    noAnchor.frames(1);
    EXPECT_EQ(noAnchor.sent("showIconNavtive"), 0);
}

TEST(AdAndroidMessageInitIconAdShow, UsesTheIconAndCameraItIsGiven) {
    ads_test::AdRun run;
    platform::Camera* cam = nullptr;
    platform::GameObject* icon = nullptr;
    run.loadScene([&](platform::Engine& e) {
        cam = &camera(e, "Other", false);
        icon = &e.createObject("Icon");
        icon->position = {0, 0, 10};
    });
    run.receiver().initIconAdShow(icon, cam);
    EXPECT_EQ(run.sent("showIconNavtive", "540_960"), 1);
    // With either argument null the call must return without sending, so the count stays at the
    // one command from above.
    run.receiver().initIconAdShow(nullptr, cam);
    run.receiver().initIconAdShow(icon, nullptr);
    EXPECT_EQ(run.sent("showIconNavtive"), 1);
}

// The main menu places its anchor for the default screen and the main camera.
TEST(AdShowNotBtnViewTest, MainMenuAnchorIsReportedAs540_120) {
    ads_test::AdRun run;
    // The scenes must be registered before one can be loaded by name.
    scenes::registerScenes(run.engine);
    run.engine.loadSceneNow("MainMenu");
    run.frames(2);
    // Unlike the centred cases, this one shows which edge y is measured from: on a screen 1920
    // high the other edge would give 1800.
    EXPECT_EQ(run.sent("showIconNavtive", "540_120"), 1);
    EXPECT_EQ(run.logged("初始化图标广告:540_120"), 1);
}

}  // namespace
