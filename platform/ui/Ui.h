#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"

namespace platform {

// A UI text.
class Text : public Component {
    CAMPAIGN_COMPONENT(Text)
public:
    std::string text;
    static void bindMembers(Binder<Text>& b) { b.field("text", &Text::text); }
};

// Scene-set text fields may be left unset by a scene: this takes nullptr and then does nothing.
inline void setText(Text* t, std::string value) {
    if (t) t->text = std::move(value);
}

// A 3D text in the world.
class TextMesh : public Component {
    CAMPAIGN_COMPONENT(TextMesh)
public:
    std::string text;
    static void bindMembers(Binder<TextMesh>& b) { b.field("text", &TextMesh::text); }
};

// A UI image: a picture, drawn filled to a fraction.
class Image : public Component {
    CAMPAIGN_COMPONENT(Image)
public:
    std::string sprite;  // the picture's name
    float fillAmount() const { return fill_; }
    // Held in 0..1, as the engine draws it.
    void setFillAmount(float f) { fill_ = f < 0 ? 0 : (f > 1 ? 1 : f); }
    static void bindMembers(Binder<Image>& b);

private:
    float fill_ = 1;
};

// A persistent listener of a button: a handler of a component, with its argument.
struct ButtonListener {
    Ref<Component> target;  // none once the target is destroyed
    std::string handler;
    FieldValue arg;  // monostate for none; int64, double, string or object
};

// An on-screen button bound to handlers.
class Button : public Component {
    CAMPAIGN_COMPONENT(Button)
public:
    bool interactable = true;
    std::vector<ButtonListener> listeners;
    // Binds a handler; returns *this so bindings chain. Throws std::invalid_argument when the
    // target has no handler of that name taking that argument.
    Button& bind(Component& target, std::string handler, FieldValue arg = {});
    // A touch: calls every listener in order through the target's handlers.
    void click();
    static void bindMembers(Binder<Button>& b);
};

}  // namespace platform
