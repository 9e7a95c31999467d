/*
 * Exposes UI fields to the binding, passes button clicks to listeners and reports one-shot sounds
 * to the engine. A click finds its handler at run time, by name and argument, on the target
 * component.
 */
#include "platform/ui/Ui.h"
#include "platform/ui/Audio.h"

#include "platform/Engine.h"

namespace platform {

void Image::bindMembers(Binder<Image>& b) {
    b.field("sprite", &Image::sprite);
    b.field("fillAmount", &Image::fill_);
}

Button& Button::bind(Component& target, std::string handler, FieldValue arg) {
    listeners.push_back({&target, std::move(handler), std::move(arg)});
    return *this;
}


void Button::click() {
    if (!interactable) return;
    // Copy: a handler may rebind or destroy this button's object.
    auto bound = listeners;
    // A target destroyed by an earlier handler reads as none here and is skipped; a handler that
    // matches no method is ignored.
    for (auto& l : bound) {
        Component* target = l.target;
        if (!target) continue;
        if (const MethodBinding* m = target->binding().findMethod(l.handler, l.arg)) m->invoke(*target, l.arg);
    }
}

void Button::bindMembers(Binder<Button>& b) {
    b.field("interactable", &Button::interactable);
}

void AudioSource::playOneShot(const AudioClip& c, float volume) {
    // A muted source still records its sound, marked as not heard.
    engine().recordSound({c.name, volume, !mute, 0});
}

}  // namespace platform
