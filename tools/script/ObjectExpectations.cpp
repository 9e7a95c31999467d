#include "tools/script/ObjectExpectations.h"

#include <cmath>

#include "tools/inspect/ButtonListing.h"
#include "tools/inspect/RefResolver.h"
#include "tools/inspect/ScenarioError.h"
#include "tools/inspect/ValueText.h"
#include "platform/ui/Audio.h"
#include "platform/ui/Ui.h"

namespace runner {

namespace {

template <class C>
C& componentOn(platform::GameObject& object, const scenario::Ref& ref, const char* what) {
    C* c = object.getComponent<C>();
    if (!c) throw ScenarioError(ref.text + " (object " + quoted(object.name()) + ") has no " + what);
    return *c;
}

// Why an object is hidden in the hierarchy: itself, or the first hidden parent.
std::string hiddenBecause(const platform::GameObject& object) {
    if (!object.activeSelf()) return "hidden";
    for (const platform::GameObject* p = object.parent(); p; p = p->parent())
        if (!p->activeSelf()) return "hidden (its parent " + objectPath(*p) + " is hidden)";
    return "hidden";
}

}  // namespace

Check ObjectExpectations::check(const scenario::expect::Scene& e) const {
    const std::string& active = engine_.activeSceneName();
    return {active == e.name, "scene " + e.name, active.empty() ? "no scene loaded" : "scene " + active};
}

Check ObjectExpectations::check(const scenario::expect::Shown& e) const {
    platform::GameObject& o = RefResolver(engine_).object(e.ref);
    const bool shown = o.activeInHierarchy();
    return {shown == e.shown, e.ref.text + (e.shown ? " shown" : " hidden"), shown ? "shown" : hiddenBecause(o)};
}

Check ObjectExpectations::check(const scenario::expect::Active& e) const {
    platform::GameObject& o = RefResolver(engine_).object(e.ref);
    const bool active = o.activeSelf();
    return {active == e.active, e.ref.text + (e.active ? " active" : " inactive"), active ? "active" : "inactive"};
}

Check ObjectExpectations::check(const scenario::expect::Enabled& e) const {
    platform::Component& c = RefResolver(engine_).component(e.component);
    const bool enabled = c.enabled();
    return {enabled == e.enabled, e.component.text + (e.enabled ? " enabled" : " disabled"),
            enabled ? "enabled" : "disabled"};
}

Check ObjectExpectations::check(const scenario::expect::Text& e) const {
    platform::GameObject& o = RefResolver(engine_).object(e.ref);
    std::string shown;
    if (auto* t = o.getComponent<platform::Text>()) shown = t->text;
    else if (auto* m = o.getComponent<platform::TextMesh>()) shown = m->text;
    else throw ScenarioError(e.ref.text + " (object " + quoted(o.name()) + ") has no text");
    return {shown == e.text, e.ref.text + " to show " + quoted(e.text), quoted(shown)};
}

Check ObjectExpectations::check(const scenario::expect::Fill& e) const {
    platform::GameObject& o = RefResolver(engine_).object(e.ref);
    const double fill = componentOn<platform::Image>(o, e.ref, "image").fillAmount();
    return {std::fabs(fill - e.fill) <= kNumberTolerance, e.ref.text + " filled to " + number(e.fill), number(fill)};
}

Check ObjectExpectations::check(const scenario::expect::Picture& e) const {
    platform::GameObject& o = RefResolver(engine_).object(e.ref);
    const std::string& sprite = componentOn<platform::Image>(o, e.ref, "image").sprite;
    return {sprite == e.name, e.ref.text + " to show picture " + asWord(e.name),
            sprite.empty() ? "no picture" : "picture " + asWord(sprite)};
}

Check ObjectExpectations::check(const scenario::expect::Muted& e) const {
    platform::GameObject& o = RefResolver(engine_).object(e.ref);
    const bool muted = componentOn<platform::AudioSource>(o, e.ref, "audio source").mute;
    return {muted == e.muted, e.ref.text + (e.muted ? " muted" : " unmuted"), muted ? "muted" : "unmuted"};
}

Check ObjectExpectations::check(const scenario::expect::Angle& e) const {
    platform::GameObject& o = RefResolver(engine_).object(e.ref);
    const double angle = o.angleZ();
    // 359.999 and 0 are the same rotation.
    double apart = std::fmod(std::fabs(angle - e.degrees), 360.0);
    apart = std::min(apart, 360.0 - apart);
    return {apart <= 0.01, e.ref.text + " at angle " + number(e.degrees), number(angle)};
}

}  // namespace runner
