/*
 * Small building blocks for scenes: each creator has the engine make a named object under a
 * parent, adds at most one component and returns a reference for further set-up. The text, image
 * and button creators go through object, which sets whether the new object is active before they
 * add their component.
 */
#include "scenes/SceneKit.h"

namespace scenes {

platform::GameObject& object(platform::Engine& e, const std::string& name, platform::GameObject* parent, bool shown) {
    platform::GameObject& o = e.createObject(name, parent);
    o.setActive(shown);
    return o;
}

platform::GameObject& panel(platform::Engine& e, const std::string& name, platform::GameObject* parent, bool shown) {
    return object(e, name, parent, shown);
}

platform::Text& text(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                     const std::string& initial) {
    auto& t = object(e, name, parent).addComponent<platform::Text>();
    t.text = initial;
    return t;
}

platform::Image& image(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                       const std::string& sprite) {
    auto& i = object(e, name, parent).addComponent<platform::Image>();
    i.sprite = sprite;
    return i;
}

platform::Button& button(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                         platform::Component& target, const std::string& handler, platform::FieldValue arg) {
    auto& b = object(e, name, parent).addComponent<platform::Button>();
    // The handler is given by name as a string, so the compiler cannot catch a misspelling or a
    // renamed method.
    b.bind(target, handler, std::move(arg));
    return b;
}

platform::Text& label(platform::Button& b, const std::string& caption) {
    // Adds a new Text to the button's own object on each call, so call it once per button and keep
    // the reference to change the caption later.
    auto& t = b.gameObject().addComponent<platform::Text>();
    t.text = caption;
    return t;
}

// Returns the text it was given, so it can wrap the call that creates it.
platform::Text& titled(platform::Text& title) {
    platform::markRole(title.gameObject(), platform::ScreenRole::Title);
    return title;
}

}  // namespace scenes
