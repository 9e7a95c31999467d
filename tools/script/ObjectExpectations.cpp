/*
 * Compares single properties of the live scene with what a script expects. Each check returns
 * whether it holds, the expectation in words and what was found instead. References are resolved
 * anew on each check, so nothing found in an earlier scene is kept. A wrong value makes a failed
 * check, but an object without the needed component throws a ScenarioError.
 */
#include "tools/script/ObjectExpectations.h"

#include <cmath>

#include "tools/inspect/ButtonListing.h"
#include "tools/inspect/RefResolver.h"
#include "tools/inspect/ScenarioError.h"
#include "tools/inspect/ValueText.h"
#include "platform/ui/Audio.h"
#include "platform/ui/Ui.h"

namespace script {

namespace {

// Throws instead of returning null, so callers use the result directly; what is the noun that ends
// the message.
template <class C>
C& componentOn(platform::GameObject& object, const inspect::Ref& ref, const char* what) {
    C* c = object.getComponent<C>();
    if (!c) throw inspect::ScenarioError(ref.text + " (object " + inspect::quoted(object.name()) + ") has no " + what);
    return *c;
}

// Why an object is hidden in the hierarchy: itself, or the first hidden parent.
std::string hiddenBecause(const platform::GameObject& object) {
    if (!object.activeSelf()) return "hidden";
    // Walks upwards and stops at the nearest hidden parent: with A over B over C, and both A and B
    // hidden, C is reported as hidden by B.
    for (const platform::GameObject* p = object.parent(); p; p = p->parent())
        if (!p->activeSelf()) return "hidden (its parent " + inspect::objectPath(*p) + " is hidden)";
    return "hidden";
}

}  // namespace

Check ObjectExpectations::check(const script::expect::Scene& e) const {
    const std::string& active = engine_.activeSceneName();
    return {active == e.name, "scene " + e.name, active.empty() ? "no scene loaded" : "scene " + active};
}

Check ObjectExpectations::check(const script::expect::Shown& e) const {
    platform::GameObject& o = inspect::RefResolver(engine_).object(e.ref);
    // Takes the parents into account, unlike the active check, which reads the object's own flag:
    // an active object under a hidden parent passes active but fails shown.
    const bool shown = o.activeInHierarchy();
    return {shown == e.shown, e.ref.text + (e.shown ? " shown" : " hidden"), shown ? "shown" : hiddenBecause(o)};
}

Check ObjectExpectations::check(const script::expect::Active& e) const {
    platform::GameObject& o = inspect::RefResolver(engine_).object(e.ref);
    const bool active = o.activeSelf();
    return {active == e.active, e.ref.text + (e.active ? " active" : " inactive"), active ? "active" : "inactive"};
}

Check ObjectExpectations::check(const script::expect::Enabled& e) const {
    platform::Component& c = inspect::RefResolver(engine_).component(e.component);
    const bool enabled = c.enabled();
    return {enabled == e.enabled, e.component.text + (e.enabled ? " enabled" : " disabled"),
            enabled ? "enabled" : "disabled"};
}

Check ObjectExpectations::check(const script::expect::Text& e) const {
    platform::GameObject& o = inspect::RefResolver(engine_).object(e.ref);
    std::string shown;
    // Text is tried first, so an object that has both components is judged by its Text alone. The
    // comparison is exact, case and spaces included.
    if (auto* t = o.getComponent<platform::Text>()) shown = t->text;
    else if (auto* m = o.getComponent<platform::TextMesh>()) shown = m->text;
    else throw inspect::ScenarioError(e.ref.text + " (object " + inspect::quoted(o.name()) + ") has no text");
    return {shown == e.text, e.ref.text + " to show " + inspect::quoted(e.text), inspect::quoted(shown)};
}

Check ObjectExpectations::check(const script::expect::Fill& e) const {
    platform::GameObject& o = inspect::RefResolver(engine_).object(e.ref);
    const double fill = componentOn<platform::Image>(o, e.ref, "image").fillAmount();
    // Fractions are compared within a tolerance, as a computed fill seldom equals the written
    // decimal exactly.
    return {std::fabs(fill - e.fill) <= kNumberTolerance, e.ref.text + " filled to " + inspect::number(e.fill), inspect::number(fill)};
}

Check ObjectExpectations::check(const script::expect::Picture& e) const {
    platform::GameObject& o = inspect::RefResolver(engine_).object(e.ref);
    const std::string& sprite = componentOn<platform::Image>(o, e.ref, "image").sprite;
    return {sprite == e.name, e.ref.text + " to show picture " + inspect::asWord(e.name),
            sprite.empty() ? "no picture" : "picture " + inspect::asWord(sprite)};
}

Check ObjectExpectations::check(const script::expect::Muted& e) const {
    platform::GameObject& o = inspect::RefResolver(engine_).object(e.ref);
    const bool muted = componentOn<platform::AudioSource>(o, e.ref, "audio source").mute;
    return {muted == e.muted, e.ref.text + (e.muted ? " muted" : " unmuted"), muted ? "muted" : "unmuted"};
}

Check ObjectExpectations::check(const script::expect::Angle& e) const {
    platform::GameObject& o = inspect::RefResolver(engine_).object(e.ref);
    const double angle = o.angleZ();
    // 359.999 and 0 are the same rotation.
    double apart = std::fmod(std::fabs(angle - e.degrees), 360.0);
    // Takes the shorter way round. For 359.999 against 0 the difference is 359.999, and the
    // smaller of that and 0.001 passes; 350 against 10 gives 340, then 20, and fails. The fmod
    // before it drops whole turns, so 725 matches 5.
    apart = std::min(apart, 360.0 - apart);
    return {apart <= 0.01, e.ref.text + " at angle " + inspect::number(e.degrees), inspect::number(angle)};
}

}  // namespace script
