/*
 * Sets up a headless run with an ammo and a health readout, so that tests can call Show directly
 * without a player or a scene.
 */
#pragma once

#include <memory>

#include "platform/fps/AmmoReadout.h"
#include "platform/fps/HealthReadout.h"
#include "tests/platform/EngineTestSupport.h"

namespace testing_support {

// The two HUD readouts on their own objects, each with its text.
struct Hud {
    Hud() {
        ammo.text = &ammoObject.addComponent<platform::Text>();
        health.text = &healthObject.addComponent<platform::Text>();
    }
    // Must stay first: the members below are built through it in the order they are declared.
    std::unique_ptr<platform::HeadlessPlatform> run = freshRun();
    platform::GameObject& ammoObject = run->engine().createObject("AmmoText");
    platform::GameObject& healthObject = run->engine().createObject("HealthText");
    fps::AmmoReadout& ammo = ammoObject.addComponent<fps::AmmoReadout>();
    fps::HealthReadout& health = healthObject.addComponent<fps::HealthReadout>();
};

}  // namespace testing_support
