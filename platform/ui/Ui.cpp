#include "platform/ui/Ui.h"
#include "platform/ui/Audio.h"

#include "platform/Engine.h"

#include <stdexcept>
#include <string>

namespace platform {

void Image::bindMembers(Binder<Image>& b) {
    b.field("sprite", &Image::sprite);
    b.field("fillAmount", &Image::fill_);
}

Button& Button::bind(Component& target, std::string handler, FieldValue arg) {
    // A listener that names no handler of its target would make the button do nothing, without
    // a word, whenever it is touched: refused where the scene is wired.
    if (!target.binding().findMethod(handler, arg)) {
        const std::string what = target.binding().findMethods(handler).empty()
                                     ? " has no handler \"" + handler + "\""
                                     : "'s handler \"" + handler + "\" takes no such argument";
        throw std::invalid_argument("button " + gameObject().name() + ": " + std::string(target.typeName()) + what);
    }
    listeners.push_back({&target, std::move(handler), std::move(arg)});
    return *this;
}

void Button::click() {
    if (!interactable) return;
    // A touch runs game code of this button's run, whichever engine ran last.
    engine().makeCurrent();
    // Copy: a handler may rebind or destroy this button's object.
    auto bound = listeners;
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

void AudioSource::tellMusic() {
    AudioOutput* out = engine().audio();
    if (!out || (clip.name.empty() && !told_)) return;
    if (told_ && toldHeard_ == !mute && toldClip_ == clip.name) return;
    out->playMusic(clip.name, !mute);
    told_ = !clip.name.empty();
    toldHeard_ = !mute;
    toldClip_ = clip.name;
}

void AudioSource::onDisable() {
    if (!told_) return;
    if (AudioOutput* out = engine().audio()) out->playMusic("", false);
    told_ = false;
}

}  // namespace platform
