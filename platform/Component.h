#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/ClassBinding.h"
#include "platform/Routine.h"

namespace platform {

class Engine;
class GameObject;
class Collider;
struct Collision;

// A behaviour placed on a scene object.
//
// Life cycle, in the order the engine calls it (this is the one place it is written down):
//   1. awake        once, the first time the object is active in the hierarchy after the
//                   component was added and the scene's builder has finished wiring fields
//                   (called whether or not the component itself is enabled);
//   2. onEnable     each time the component becomes enabled while its object is active in the
//                   hierarchy (right after awake the first time);
//   3. start        once, at the beginning of the first frame in which it is enabled and active,
//                   before its first fixedUpdate and update;
//   4. fixedUpdate  every fixed step of 0.02 s of game time (none while the time scale is 0),
//                   followed by the physics step that reports contacts and triggers;
//   5. update       every frame; then the routines waiting on game time, real time, the next
//                   frame or a condition resume;
//   6. lateUpdate   every frame, after every update and routine;
//   7. onDisable    when the component is disabled, its object leaves the active hierarchy, or
//                   before it is destroyed while enabled;
//   8. onDestroy    once, at the end of the frame in which it or its object was destroyed, or
//                   when its scene is unloaded.
// Routines waiting for the end of the frame resume after lateUpdate; destroys, scene loads and
// the profile commit follow, in that order, so structural changes land at the frame boundary.
// Hiding or destroying the object stops every routine its components started.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // The class name tools use to find this component ("MainMenuManager").
    virtual std::string_view typeName() const = 0;
    // The fields and handlers this class shows to tools; see ClassBinding.
    virtual const ClassBinding& binding() const = 0;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, awake, and its object active in the hierarchy: the engine is calling it.
    bool isActiveAndEnabled() const { return live_; }
    bool destroyed() const { return destroyed_; }
    // Its start has run.
    bool started() const { return started_; }

    GameObject& gameObject() const { return *object_; }
    Engine& engine() const;

    // Starts a routine owned by this component's object; it runs at once up to its first wait.
    // Ignored when the object is not active in the hierarchy.
    void startRoutine(Routine routine);
    // Stops every routine this component started.
    void stopAllRoutines();
    // Calls fn after that many seconds of game time, unless the object is hidden or destroyed first.
    void invoke(std::function<void()> fn, double gameSeconds);

private:
    friend class GameObject;
    friend class Engine;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroyed_ = false;
    // Cleared when it is destroyed, or its object is: what Refs to it test.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    friend std::shared_ptr<const bool> detail::lifeOf(const Component&);
};

// Declares the type name of a component class and its binding table, which holds what its
// static bindMembers(platform::Binder<Name>&) registers (nothing, when it declares none).
#define CAMPAIGN_COMPONENT(Name)                                                                       \
public:                                                                                                \
    static constexpr std::string_view kTypeName = #Name;                                               \
    std::string_view typeName() const override { return kTypeName; }                                   \
    const ::platform::ClassBinding& binding() const override { return ::platform::bindingOf<Name>(); }

}  // namespace platform

#include "platform/GameObject.h"
