#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Vec3.h"

namespace platform {

class Engine;

// A scene object: a node of the scene tree carrying components.
class GameObject {
public:
    GameObject(Engine& engine, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Engine& engine() const { return *engine_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // The first direct child of that name that has not been destroyed, shown or not.
    GameObject* child(std::string_view name) const;
    // Moves this object under another parent (nullptr: a root), keeping its shown flag.
    void setParent(GameObject* parent);
    GameObject& root();

    // Its own shown flag.
    bool activeSelf() const { return activeSelf_; }
    // Shown itself and all its parents.
    bool activeInHierarchy() const;
    // Shows or hides the object; its components' enable or disable handling runs at once.
    void setActive(bool active);

    bool destroyed() const { return destroyed_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    // The first component of type T on this object, or nullptr.
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
        return nullptr;
    }
    // The first component of type T on this object or its parents.
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Transform, in world space. The headless engine keeps positions flat (a child does not
    // move with its parent) and the facing as an explicit direction; the z angle is the
    // rotation about the axis facing the viewer, in degrees.
    Vec3 position;
    Vec3 forward{0, 0, 1};
    float angleZ() const { return angleZ_; }
    void setAngleZ(float degrees);
    void rotateZ(float degrees) { setAngleZ(angleZ_ + degrees); }
    void lookAt(Vec3 target);

private:
    friend class Engine;
    void attach(std::unique_ptr<Component> c);
    void propagateActive(bool becameActive);

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    float angleZ_ = 0;
    int sceneId_ = 0;  // the scene it belongs to; -1 once kept across loads
    // Cleared when it is marked destroyed: what Refs to it test.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    friend std::shared_ptr<const bool> detail::lifeOf(const GameObject&);
};

// Scene-set fields may be left unset by a scene: these take nullptr and then do nothing.
inline void show(GameObject* o) {
    if (o) o->setActive(true);
}
inline void hide(GameObject* o) {
    if (o) o->setActive(false);
}
inline void setShown(GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}

namespace detail {
inline GameObject* objectOf(const Component* c) { return &c->gameObject(); }
inline GameObject* objectOf(const GameObject* o) { return const_cast<GameObject*>(o); }
template <class T>
T* componentOn(GameObject* o) {
    return o->getComponent<T>();
}
}  // namespace detail

}  // namespace platform
