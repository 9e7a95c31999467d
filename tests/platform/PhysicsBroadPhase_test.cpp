/*
 * Holds the engine's contact finding and ray casts to known answers. The first test fills scenes
 * at random, asks an all-pairs reference for the contacts of the current colliders before each
 * step, and then demands the same list in the same order from the engine. Objects are moved
 * between steps, so the answers must keep up with changed positions. The second test casts rays
 * along z past a trigger, a sphere and a box whose distances can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "tests/platform/AllPairsPhysics.h"
#include "tests/platform/EngineTestSupport.h"

namespace {

using platform::Engine;
using platform::GameObject;

// Counts the contacts it hears of, so that a callback order or count that differs shows.
class Listener : public platform::Component {
    CAMPAIGN_COMPONENT(Listener)
public:
    // Has to be set before the first step, since note writes through it without a null check. It
    // points at a local of the scene loop and is not owned.
    std::vector<std::string>* journal = nullptr;
    void onCollisionEnter(const platform::Collision& c) override { note("enter", c.gameObject); }
    void onCollisionStay(const platform::Collision& c) override { note("stay", c.gameObject); }
    void onTriggerEnter(platform::Collider& other) override { note("trigger", &other.gameObject()); }

private:
    void note(const char* what, GameObject* other) {
        journal->push_back(gameObject().name() + " " + what + " " + other->name());
    }
};

// Random scenes of boxes and spheres, some crowded, some with bodies, triggers, hidden ones and
// objects with two colliders; every step's contacts equal the all-pairs step's, in order, while
// the objects move between steps.
TEST(PhysicsBroadPhase, FindsExactlyTheAllPairsContactsInTheirOrder) {
    // The fixed seed repeats the same sequence of draws on each run. Adding, removing or
    // reordering a draw changes all scenes after it.
    std::mt19937 rng(20261223);
    for (int scene = 0; scene < 40; ++scene) {
        auto run = testing_support::freshRun();
        Engine& e = run->engine();
        std::vector<std::string> journal;
        std::vector<GameObject*> objects;
        // Gives 2 to 61 objects within 1 to 20 units of the origin on each axis, so some scenes
        // are sparse and others packed.
        const int count = 2 + static_cast<int>(rng() % 60);
        const float spread = 1.0f + static_cast<float>(rng() % 20);
        auto coordinate = [&] { return std::uniform_real_distribution<float>(-spread, spread)(rng); };
        e.registerScene("S", [&](Engine& eng) {
            for (int i = 0; i < count; ++i) {
                GameObject& o = eng.createObject("O" + std::to_string(i));
                o.position = {coordinate(), coordinate(), coordinate()};
                // With two colliders on one object, their centres differ by at most 2 units along
                // x, so they often overlap each other.
                const int colliders = 1 + static_cast<int>(rng() % 2);
                for (int k = 0; k < colliders; ++k) {
                    platform::Collider* c = nullptr;
                    if (rng() % 2) {
                        auto& box = o.addComponent<platform::BoxCollider>();
                        // Sides run from 0.2 to 3.1. The braces fix the order of the draws from
                        // left to right.
                        box.size = {0.2f + static_cast<float>(rng() % 30) / 10, 0.2f + static_cast<float>(rng() % 30) / 10,
                                    0.2f + static_cast<float>(rng() % 30) / 10};
                        c = &box;
                    } else {
                        auto& sphere = o.addComponent<platform::SphereCollider>();
                        sphere.radius = 0.1f + static_cast<float>(rng() % 20) / 10;
                        c = &sphere;
                    }
                    // The cast comes before the subtraction because rng gives an unsigned number:
                    // 0 becomes -1 here instead of wrapping to a huge value.
                    c->center = {static_cast<float>(rng() % 3) - 1, 0, 0};
                    c->isTrigger = rng() % 5 == 0;
                }
                if (rng() % 3 == 0) o.addComponent<platform::Rigidbody>();
                o.addComponent<Listener>().journal = &journal;
                // A hidden object still joins the list below, so it goes on being moved while it
                // is hidden.
                if (rng() % 7 == 0) o.setActive(false);
                objects.push_back(&o);
            }
        });
        e.loadSceneNow("S");
        testing_support::AllPairsPhysics reference;
        for (int step = 0; step < 5; ++step) {
            // Taken before the step and with no move in between, so both sides judge the same
            // positions.
            const auto expected = reference.contacts(e.physics().colliders());
            e.physics().step();
            ASSERT_EQ(e.physics().contacts(), expected) << "scene " << scene << " step " << step;
            // Shifts about a third of the objects by up to a quarter of the spread on x and z:
            // with a spread of 8, at most 2 units.
            for (GameObject* o : objects)
                if (rng() % 3 == 0) o->position = o->position + platform::Vec3{coordinate() / 4, 0, coordinate() / 4};
        }
        // Two empty contact lists would also compare equal. This fails when more than 40 objects
        // within 1 or 2 units of the origin caused no callback at all.
        EXPECT_FALSE(journal.empty() && count > 40 && spread < 3) << "a crowded scene with no contact";
    }
}

// Ray casts go through the same flat volumes and find the nearest solid collider.
TEST(PhysicsBroadPhase, RayCastFindsTheNearestSolidCollider) {
    auto run = testing_support::freshRun();
    Engine& e = run->engine();
    e.registerScene("S", [](Engine& eng) {
        auto& near = eng.createObject("Near");
        near.position = {0, 0, 5};
        near.addComponent<platform::SphereCollider>().radius = 0.5f;
        auto& trigger = eng.createObject("Trigger");
        trigger.position = {0, 0, 2};
        trigger.addComponent<platform::BoxCollider>().isTrigger = true;
        auto& far = eng.createObject("Far");
        far.position = {0, 0, 9};
        far.addComponent<platform::BoxCollider>();
    });
    e.loadSceneNow("S");
    // The trigger at 2 is passed over, and the sphere at 5 with radius 0.5 is met at 4.5, ahead of
    // the box at 9.
    auto hit = e.physics().raycast({0, 0, 0}, {0, 0, 1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Near");
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    // A reach of 4 ends before the sphere's surface at 4.5, and the trigger within reach does not
    // count as a hit.
    EXPECT_FALSE(e.physics().raycast({0, 0, 0}, {0, 0, 1}, 4));
    // Starting at 7 leaves the sphere behind, so the box is the one ahead.
    EXPECT_EQ(e.physics().raycast({0, 0, 7}, {0, 0, 1}, 20)->collider->gameObject().name(), "Far");
}

}  // namespace
