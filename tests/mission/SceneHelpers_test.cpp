/*
 * Exercises small scene components one by one: the bullet shot with its own camera, the switch
 * from cut scene to play, timed hiding, a trigger that enables another, the frame rate holder and
 * a spinner. Each test builds a scene in code through HelperRun, so it holds only the objects that
 * test needs. What a component does at its start can be checked as soon as build returns, by which
 * time the builder has filled in its fields. Many cases choose the frame step and time scale so
 * that frames convert simply into real time, game time or physics steps.
 */
#include <gtest/gtest.h>

#include <functional>

#include "mission/internal/Bullet.h"
#include "mission/internal/CutSceneManager.h"
#include "mission/DestroyAfterTime.h"
#include "mission/internal/EdgeClimbTriggerActivate.h"
#include "mission/internal/GamePlayController.h"
#include "mission/internal/Rotate.h"
#include "mission/internal/TargetFrame.h"
#include "platform/Physics.h"
#include "platform/fps/BodyPart.h"
#include "platform/fps/Enemy.h"
#include "platform/ui/Camera.h"
#include "tests/platform/EngineTestSupport.h"

namespace {

// A run whose only scene is built by the test.
struct HelperRun {
    // Registers the builder as a scene and loads it at once, so pointers that the builder assigns
    // can be used when this returns. The builder may capture the caller's locals by reference, as
    // long as the scene is not loaded again after they are gone.
    void build(std::function<void(platform::Engine&)> builder) {
        e.registerScene("Test", std::move(builder));
        e.loadSceneNow("Test");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) e.runFrame();
    }
    // Must stay above e: members are initialised in order of declaration, and e refers to the
    // engine owned here.
    std::unique_ptr<platform::HeadlessPlatform> run = testing_support::freshRun();
    platform::Engine& e = run->engine();
};

// A weapon camera, an enemy whose body stands at the target point, and a bullet flying at it.
struct BulletScene : HelperRun {
    // An obstacleLayer of 0 or more adds a cover box on that layer at the bullet's starting point;
    // -1 leaves it out.
    explicit BulletScene(platform::Vec3 bulletStart, int obstacleLayer = -1) {
        build([this, bulletStart, obstacleLayer](platform::Engine& en) {
            platform::GameObject& camObject = en.createObject("WeaponCamera");
            camObject.setTag("WeaponCam");
            weaponCam = &camObject.addComponent<platform::Camera>();

            platform::GameObject& enemyObject = en.createObject("Enemy");
            enemyObject.position = {0, 0, 10};
            enemy = &enemyObject.addComponent<fps::Enemy>();
            platform::GameObject& part = en.createObject("Body", &enemyObject);
            part.position = {0, 0, 10};
            // The bullet acts on contacts with this layer; the cover test uses layer 0 to show
            // that another one is ignored.
            part.setLayer(13);
            part.addComponent<platform::SphereCollider>().radius = 0.5f;
            partBody = &part.addComponent<platform::Rigidbody>();
            // Keeps physics from moving the part before it is hit.
            partBody->isKinematic = true;
            part.addComponent<fps::BodyPart>();

            if (obstacleLayer >= 0) {
                platform::GameObject& cover = en.createObject("Cover");
                cover.setLayer(obstacleLayer);
                cover.position = bulletStart;
                cover.addComponent<platform::BoxCollider>();
            }

            platform::GameObject& b = en.createObject("Bullet");
            b.position = bulletStart;
            b.addComponent<platform::AudioSource>();
            bulletRigidbody = &b.addComponent<platform::Rigidbody>();
            box = &b.addComponent<platform::BoxCollider>();
            box->size = {0.2f, 0.2f, 0.2f};
            bullet = &b.addComponent<mission::Bullet>();
            bullet->bulletBody = &en.createObject("BulletBody", &b);
            bullet->bulletCam = &en.createObject("BulletCam", &b);
            // Off at first, so that finding it on later shows that the bullet switched it.
            bullet->bulletCam->setActive(false);
            bullet->hitTransform = &part;
        });
    }
    bool heard(const std::string& clip) const {
        for (const auto& s : e.sounds())
            if (s.clip == clip) return true;
        return false;
    }
    platform::Camera* weaponCam = nullptr;
    fps::Enemy* enemy = nullptr;
    platform::Rigidbody* partBody = nullptr;
    platform::Rigidbody* bulletRigidbody = nullptr;
    platform::BoxCollider* box = nullptr;
    mission::Bullet* bullet = nullptr;
};

TEST(Bullet, AtCreationHandsTheViewToItsCameraAndAllButStopsTheGame) {
    BulletScene s({0, 0, 0});
    EXPECT_FALSE(s.weaponCam->enabled());
    EXPECT_TRUE(s.bullet->bulletCam->activeSelf());
    EXPECT_TRUE(s.heard("bullet-fire"));
    // At this scale a real second is a millisecond of game time, which the frame counts in the
    // tests below rely on.
    EXPECT_DOUBLE_EQ(s.e.timeScale(), 0.001);
    EXPECT_EQ(s.bullet->gameObject().forward, (platform::Vec3{0, 0, 1}));
    EXPECT_TRUE(s.bullet->once);
}

TEST(Bullet, FliesOneUnitPerRealSecondAtTheDefaultSpeed) {
    BulletScene s({0, 0, 0});
    s.e.setFrameStep(0.1);
    // Thirty frames of 0.1 s make 3 real seconds and so 3 units, while game time moves by only
    // about 0.003 s. Flight measured in game time would hardly leave the start.
    s.frames(30);
    EXPECT_NEAR(s.bullet->gameObject().position.z, 3.0f, 1e-3f);
}

TEST(Bullet, AContactOnAnotherLayerChangesNothing) {
    BulletScene s({0, 0, 0}, 0);
    s.e.setFrameStep(1.0);
    s.frames(21);  // past the first physics step, with the cover touching all along
    EXPECT_TRUE(s.bullet->once);
    EXPECT_TRUE(s.bullet->bulletBody->activeSelf());
    EXPECT_FALSE(s.bulletRigidbody->isKinematic);
    EXPECT_TRUE(s.box->enabled());
    EXPECT_FALSE(s.enemy->isRagdoll);
}

TEST(Bullet, TheFirstContactWithAnEnemyEndsTheFlightAndFellsItAsARagDoll) {
    BulletScene s({0, 0, 9.7f});
    s.e.setFrameStep(0.1);  // it hovers at the target until the first physics step
    // 20.1 real seconds give 0.0201 s of game time, enough for the first physics step, and
    // contacts are found only in such a step.
    s.frames(201);
    EXPECT_FALSE(s.bullet->once);
    EXPECT_TRUE(s.bulletRigidbody->isKinematic);
    EXPECT_FALSE(s.box->enabled());
    EXPECT_FALSE(s.bullet->bulletBody->activeSelf());
    EXPECT_TRUE(s.heard("bullet-hit"));
    EXPECT_TRUE(s.enemy->isRagdoll);
    EXPECT_TRUE(s.enemy->isDead());
    EXPECT_EQ(s.enemy->deathEvents, 0);  // not through the damage handling
    EXPECT_NEAR(s.partBody->lastForce.length(), 30.0f, 1e-3f);  // along the bullet's flight
    // A later contact with another enemy does nothing.
    platform::GameObject& second = s.e.createObject("SecondEnemy");
    auto& other = second.addComponent<fps::Enemy>();
    // On the enemy layer as well, so only the spent once flag can hold the bullet back.
    second.setLayer(13);
    // Called by hand, so no overlap or physics step is needed for this contact.
    s.bullet->onCollisionEnter({nullptr, &second, nullptr});
    EXPECT_FALSE(other.isRagdoll);
    platform::Vec3 stopped = s.bullet->gameObject().position;
    s.frames(5);
    EXPECT_EQ(s.bullet->gameObject().position, stopped);

    // 0.1 s of game time at the slowed scale, then normal speed, then 2 s more.
    s.frames(990);
    EXPECT_DOUBLE_EQ(s.e.timeScale(), 0.001);
    s.frames(20);
    EXPECT_EQ(s.e.timeScale(), 1);
    EXPECT_FALSE(s.weaponCam->enabled());
    s.e.setFrameStep(0.1);
    // At normal speed each frame is a full 0.1 s of game time, so 21 of them cover the 2 s wait by
    // themselves.
    s.frames(21);
    EXPECT_TRUE(s.weaponCam->enabled());
    // The argument includes inactive objects in the search, so a bullet that was merely hidden
    // would still be found.
    EXPECT_TRUE(s.e.findObjectsOfType<mission::Bullet>(true).empty());  // destroyed and freed
}

TEST(Bullet, WithNothingHitItsSafetyNetRestoresTheGameAfterFiveSecondsOfGameTime) {
    // Starts 50 units to the side and then loses its target, so it meets nothing and only the time
    // limit can end the shot.
    BulletScene s({50, 0, 0});
    s.bullet->hitTransform = nullptr;
    // A frame now adds 0.001 s of game time, so the 5.1 s take about 5100 frames. The frame limit
    // in the loops turns a bullet that never ends into a failed check instead of an endless run.
    s.e.setFrameStep(1.0);
    double created = s.e.time();
    while (s.e.timeScale() != 1 && s.e.frameCount() < 100000) s.e.runFrame();
    EXPECT_NEAR(s.e.time() - created, 5.1, 0.002);  // the net at 5 s, normal speed 0.1 s later
    EXPECT_FALSE(s.weaponCam->enabled());
    // The scale is 1 again, so a one-second step would measure the 2 s far too coarsely. With 0.02
    // s the wait can overshoot by about one frame, which the tolerance of 0.021 allows.
    s.e.setFrameStep(0.02);
    double normal = s.e.time();
    while (!s.weaponCam->enabled() && s.e.frameCount() < 100000) s.e.runFrame();
    EXPECT_NEAR(s.e.time() - normal, 2.0, 0.021);
    // One more frame lets the destruction be carried out before the object is looked up.
    s.e.runFrame();
    EXPECT_EQ(s.e.find("Bullet"), nullptr);
}

// Sets each object to the opposite of its state in play: cut scene and environment on, cross hair
// and game play off. Each switch is then visible in a test.
struct CutScene : HelperRun {
    CutScene() {
        build([this](platform::Engine& en) {
            crossHair = &en.createObject("CrossHair");
            crossHair->setActive(false);
            cutScene = &en.createObject("CutScene");
            gamePlay = &en.createObject("GamePlay");
            gamePlay->setActive(false);
            environment = &en.createObject("CutSceneEnvironment");
            manager = &en.createObject("CutSceneManager").addComponent<mission::CutSceneManager>();
            manager->crossHair = crossHair;
            manager->cutScene = cutScene;
            manager->gamePlay = gamePlay;
            manager->environment = environment;
        });
        // Makes one frame equal one physics step at normal speed, so frames(899) is a count of
        // 899.
        e.setFrameStep(platform::Engine::kFixedStep);
    }
    platform::GameObject *crossHair = nullptr, *cutScene = nullptr, *gamePlay = nullptr, *environment = nullptr;
    mission::CutSceneManager* manager = nullptr;
};

TEST(CutSceneManager, SwitchesToPlayAtItsNineHundredthPhysicsStepOnly) {
    CutScene s;
    s.frames(899);
    EXPECT_EQ(s.manager->time, 899);
    EXPECT_TRUE(s.cutScene->activeSelf());
    EXPECT_FALSE(s.gamePlay->activeSelf());
    s.frames(1);
    EXPECT_TRUE(s.crossHair->activeSelf());
    EXPECT_TRUE(s.gamePlay->activeSelf());
    EXPECT_FALSE(s.cutScene->activeSelf());
    EXPECT_FALSE(s.environment->activeSelf());
    // Turned back on by hand after the switch. If the switch fired at every count from 900
    // upwards, one of the next 1000 steps would turn it off again; the count itself goes on, to
    // 900 + 1000 = 1900.
    s.cutScene->setActive(true);
    s.frames(1000);
    EXPECT_TRUE(s.cutScene->activeSelf());
    EXPECT_EQ(s.manager->time, 1900);
}

TEST(CutSceneManager, CountsNoStepWhileTheGameIsFrozen) {
    CutScene s;
    // A frozen game gains no game time, so no physics step falls due however many frames run.
    s.e.setTimeScale(0);
    s.frames(2000);
    EXPECT_EQ(s.manager->time, 0);
}

TEST(CutSceneManager, TheCountStopsAtItsLargestValue) {
    CutScene s;
    // One more count would overflow a signed 32-bit number. A wrap to negative values would also
    // let the count climb to 900 again and repeat the switch.
    s.manager->time = 2147483647;
    s.frames(3);
    EXPECT_EQ(s.manager->time, 2147483647);
    EXPECT_TRUE(s.cutScene->activeSelf());
}

TEST(GamePlayController, StartsInPlayAndItsSkipButtonLeavesTheCutScene) {
    HelperRun r;
    platform::GameObject *cross = nullptr, *cut = nullptr, *play = nullptr;
    mission::GamePlayController* controller = nullptr;
    // Capturing the locals by reference works because build runs this before it returns.
    r.build([&](platform::Engine& en) {
        cross = &en.createObject("CrossHair");
        cross->setActive(false);
        cut = &en.createObject("CutScene");
        play = &en.createObject("GamePlay");
        play->setActive(false);
        controller = &en.createObject("Controller").addComponent<mission::GamePlayController>();
        controller->crossHair = cross;
        controller->cutScene = cut;
        controller->gamePlay = play;
    });
    EXPECT_TRUE(play->activeSelf());
    EXPECT_FALSE(cut->activeSelf());
    EXPECT_TRUE(cross->activeSelf());
    // Puts the cut scene state back by hand, so that only the button can explain the change that
    // follows.
    cut->setActive(true);
    cross->setActive(false);
    controller->onSkipButton();
    EXPECT_FALSE(cut->activeSelf());
    EXPECT_TRUE(cross->activeSelf());
}

TEST(DestroyAfterTime, HidesItsObjectASecondOfGameTimeAfterEachShowing) {
    HelperRun r;
    platform::GameObject* popup = nullptr;
    r.build([&](platform::Engine& en) {
        popup = &en.createObject("Popup");
        popup->addComponent<mission::DestroyAfterTime>();
        // Hidden before the scene starts, so the second is measured from the showing below and not
        // from the load.
        popup->setActive(false);
    });
    popup->setActive(true);
    // At 60 frames a second, 59 frames fall just short of the second and 61 pass it.
    r.frames(59);
    EXPECT_TRUE(popup->activeSelf());
    r.frames(2);
    EXPECT_FALSE(popup->activeSelf());
    // The object is hidden and not destroyed, whatever the component's name suggests, so it can be
    // shown again.
    EXPECT_FALSE(popup->destroyed());
    popup->setActive(true);
    r.e.setTimeScale(0);
    // Over three real seconds pass, but none of them count while the scale is 0.
    r.frames(200);
    EXPECT_TRUE(popup->activeSelf());
    r.e.setTimeScale(1);
    r.frames(61);
    EXPECT_FALSE(popup->activeSelf());
}

TEST(EdgeClimbTriggerActivate, AnyBodyEnteringSwitchesTheOtherTriggerOnForGood) {
    HelperRun r;
    platform::BoxCollider* target = nullptr;
    platform::GameObject* climber = nullptr;
    r.build([&](platform::Engine& en) {
        platform::GameObject& edge = en.createObject("Edge");
        edge.addComponent<platform::BoxCollider>().isTrigger = true;
        auto& activate = edge.addComponent<mission::EdgeClimbTriggerActivate>();
        platform::GameObject& climb = en.createObject("ClimbTrigger");
        // Far from both places where the climber stands, so only entering the edge can enable this
        // collider.
        climb.position = {50, 0, 0};
        target = &climb.addComponent<platform::BoxCollider>();
        target->isTrigger = true;
        target->setEnabled(false);
        activate.triggerToActivate = target;
        climber = &en.createObject("Climber");
        climber->position = {20, 0, 0};
        climber->addComponent<platform::SphereCollider>();
        climber->addComponent<platform::Rigidbody>();
    });
    r.frames(5);
    EXPECT_FALSE(target->enabled());
    climber->position = {0, 0, 0};
    // Gives physics time to notice the overlap.
    r.frames(2);
    EXPECT_TRUE(target->enabled());
    // Leaving the edge must not switch the other trigger off again.
    climber->position = {20, 0, 0};
    r.frames(5);
    EXPECT_TRUE(target->enabled());
}

TEST(TargetFrame, TurnsVerticalSyncOffAndHoldsTheRate) {
    HelperRun r;
    mission::TargetFrame* holder = nullptr;
    r.build([&](platform::Engine& en) {
        holder = &en.createObject("TargetFrame").addComponent<mission::TargetFrame>();
        holder->rate = 30;
    });
    r.frames(1);
    EXPECT_EQ(r.e.vSyncCount, 0);
    EXPECT_EQ(r.e.targetFrameRate, 30);
    // Stands for other code changing the rate. One frame brings 30 back, so the rate is set again
    // while running and not just at the start.
    r.e.targetFrameRate = 120;
    r.frames(1);
    EXPECT_EQ(r.e.targetFrameRate, 30);
}

TEST(Rotate, TurnsByItsSpeedEveryFrameWhateverTheFrameLength) {
    HelperRun r;
    platform::GameObject* spinner = nullptr;
    r.build([&](platform::Engine& en) {
        spinner = &en.createObject("Spinner");
        spinner->addComponent<mission::Rotate>().speed = -100;
    });
    r.e.setFrameStep(0.5);
    r.frames(4);
    // Four frames at -100 degrees give -400, which is 320 within a full turn. Scaled by the 2
    // seconds that pass, it would be -200, which is 160.
    EXPECT_NEAR(spinner->angleZ(), 320.0f, 0.01f);
}

}  // namespace
