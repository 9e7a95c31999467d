/*
 * Implements the scene tree node: parent links, shown state, component ownership and facing. An
 * object counts as shown only if its own flag and those of its ancestors are set, so setParent and
 * setActive compare that result before and after a change. Only a real difference goes to
 * propagateActive, which wakes the object through the engine or disables the subtree itself.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace platform {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::child(std::string_view name) const {
    for (GameObject* c : children_)
        if (!c->destroyed_ && c->name_ == name) return c;
    return nullptr;
}

// The object goes to the end of the new parent's children. Moving a shown object under a hidden
// parent disables its components at once.
void GameObject::setParent(GameObject* parent) {
    if (parent == parent_ || parent == this) return;
    bool wasActive = activeInHierarchy();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) propagateActive(nowActive);
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active == activeSelf_ || destroyed_) {
        activeSelf_ = destroyed_ ? activeSelf_ : active;
        return;
    }
    // Under a hidden parent both results are false, so only the flag changes and no component is
    // told.
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) propagateActive(nowActive);
}

void GameObject::propagateActive(bool becameActive) {
    if (destroyed_) return;
    if (becameActive) {
        engine_->wake(*this);
        return;
    }
    // Routines are stopped before the first onDisable runs.
    engine_->stopRoutinesOf(*this);
    // Index loops: a handler may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        // Clearing live_ before the call keeps a nested hide from disabling the same component
        // twice.
        if (c.live_) {
            c.live_ = false;
            c.onDisable();
        }
    }
    // A child with its own flag off was already hidden, so its subtree is skipped.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->activeSelf_) children_[i]->propagateActive(false);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    // The owner is set before the engine hears of the component.
    c->object_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    engine_->componentAdded(ref);
}

void GameObject::setAngleZ(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative angle such as -1e-9 rounds to exactly 360 after the addition; this keeps the
    // range at 0 up to but not including 360.
    if (a >= 360.0f) a = 0;
    angleZ_ = a;
}

void GameObject::lookAt(Vec3 target) {
    Vec3 d = target - position;
    // A target at the object's own position gives no direction, so the old facing stays.
    if (d.length() > 0) forward = d.normalized();
}

}  // namespace platform
