#include "platform/ui/Ui.h"
#include "platform/ui/Audio.h"

#include "platform/Engine.h"

namespace platform {

void Image::inspect(Inspector& in) {
    in.field("sprite", sprite);
    in.field("fillAmount", fill_);
}

Button& Button::bind(Component& target, std::string handler, FieldValue arg) {
    listeners.push_back({&target, std::move(handler), std::move(arg)});
    return *this;
}

namespace {
bool argFits(ArgKind kind, const FieldValue& arg) {
    switch (kind) {
        case ArgKind::None: return std::holds_alternative<std::monostate>(arg);
        case ArgKind::Int: return std::holds_alternative<std::int64_t>(arg);
        case ArgKind::Float: return std::holds_alternative<double>(arg);
        case ArgKind::Text: return std::holds_alternative<std::string>(arg);
        case ArgKind::Object: return std::holds_alternative<GameObject*>(arg);
    }
    return false;
}
}  // namespace

void Button::click() {
    if (!interactable) return;
    // Copy: a handler may rebind or destroy this button's object.
    auto bound = listeners;
    for (auto& l : bound) {
        if (!l.target || l.target->destroyed()) continue;
        Inspector in;
        l.target->inspect(in);
        for (const MethodInfo* m : in.findMethods(l.handler))
            if (argFits(m->arg, l.arg)) {
                m->invoke(l.arg);
                break;
            }
    }
}

void Button::inspect(Inspector& in) { in.field("interactable", interactable); }

void AudioSource::playOneShot(const AudioClip& c, float volume) {
    engine().recordSound({c.name, volume, !mute, 0});
}

}  // namespace platform
