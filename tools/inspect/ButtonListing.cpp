/*
 * Finds live buttons, writes a listener as the press line a scenario would use, and tests whether
 * a parsed press command names a given listener. Writing goes from pressLine through argumentWord;
 * matching is split into bindsHandler for the component and handler, and argumentMatches for the
 * argument. Both directions look object arguments up through fieldHolding, so a field name that is
 * printed is also accepted back. An object argument is dereferenced only after live_ is found to
 * contain it.
 */
#include "tools/inspect/ButtonListing.h"

#include <cmath>

#include "tools/inspect/InspectedComponent.h"
#include "tools/inspect/ValueText.h"

namespace inspect {

namespace {

// A component counts as live only while the object it sits on is live too.
bool isLive(const platform::Component& c) { return !c.destroyed() && !c.gameObject().destroyed(); }

// The name of the target's object field that holds this object, if any: the word a person
// would type (`musicOFFButton`), and the one `call` takes too.
std::optional<std::string> fieldHolding(platform::Component& target, const platform::GameObject* object) {
    // The first match in binding order wins when several fields hold the same object. Fields of
    // other kinds are skipped before get is called on them.
    for (const platform::FieldBinding& f : target.binding().fields()) {
        if (f.kind != platform::FieldKind::Object) continue;
        platform::FieldValue v = f.get(target);
        if (auto* o = std::get_if<platform::GameObject*>(&v); o && *o == object) return f.name;
    }
    return std::nullopt;
}

}  // namespace

std::string objectPath(const platform::GameObject& object) {
    std::string path = object.name();
    // Each ancestor goes in front, so Button under Panel under Root grows from "Button" to
    // "Panel/Button" to "Root/Panel/Button".
    for (const platform::GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

bool ButtonListing::pressable(const platform::Button& button) {
    return isLive(button) && button.enabled() && button.interactable && button.gameObject().activeInHierarchy();
}

std::vector<platform::Button*> ButtonListing::buttons(const platform::Engine& engine) {
    std::vector<platform::Button*> out;
    // Hidden, disabled and non-interactable buttons stay in the list; pressable is the narrower
    // test.
    for (platform::Component* c : engine.components())
        if (auto* b = dynamic_cast<platform::Button*>(c); b && isLive(*b)) out.push_back(b);
    return out;
}

std::string ButtonListing::argumentWord(const platform::ButtonListener& listener) const {
    struct Word {
        const ButtonListing& self;
        const platform::ButtonListener& listener;
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const { return number(v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return asWord(v); }
        std::string operator()(platform::GameObject* o) const {
            // The order matters: null first, then the live_ lookup, which compares the pointer
            // without following it, and only then the object's own name.
            if (!o) return "none";
            if (!self.live_.contains(o)) return "\"(a destroyed object)\"";
            if (listener.target && isLive(*listener.target))
                if (auto name = fieldHolding(*listener.target, o)) return *name;
            return asWord(o->name());
        }
        std::string operator()(const std::vector<platform::GameObject*>&) const { return "\"(a list)\""; }
        std::string operator()(const std::vector<int>&) const { return "\"(a list)\""; }
    };
    return std::visit(Word{*this, listener}, listener.arg);
}

std::string ButtonListing::pressLine(const platform::ButtonListener& listener) const {
    std::string line = "press ";
    // A missing or destroyed target still gives a line, such as "press (nothing).handler".
    line += listener.target && isLive(*listener.target) ? std::string(listener.target->typeName()) : "(nothing)";
    line += "." + listener.handler;
    const std::string arg = argumentWord(listener);
    if (!arg.empty()) line += " " + arg;
    return line;
}

bool ButtonListing::bindsHandler(const platform::ButtonListener& listener, const inspect::Ref& target) const {
    if (!listener.target || !isLive(*listener.target)) return false;
    // A REF without a field compares as an empty handler name.
    if (listener.target->typeName() != target.type || listener.handler != target.field.value_or("")) return false;
    return !target.objectName || listener.target->gameObject().name() == *target.objectName;
}

bool ButtonListing::argumentMatches(const platform::ButtonListener& listener,
                                    const std::optional<inspect::Value>& arg) const {
    using Kind = inspect::Value::Kind;
    // A listener without an argument matches only a press without one, and the reverse holds on
    // the next line.
    if (std::holds_alternative<std::monostate>(listener.arg)) return !arg;
    if (!arg) return false;
    if (auto* i = std::get_if<std::int64_t>(&listener.arg)) return arg->kind == Kind::Integer && arg->integer == *i;
    // Any number will do here, within a tolerance: 0.50005 matches 0.5, while 0.5002 does not.
    if (auto* d = std::get_if<double>(&listener.arg)) return arg->isNumber() && std::fabs(arg->number - *d) <= 1e-4;
    if (auto* s = std::get_if<std::string>(&listener.arg)) return arg->raw == *s;
    if (auto* o = std::get_if<platform::GameObject*>(&listener.arg)) {
        if (!*o) return arg->kind == Kind::Word && arg->raw == "none";
        if (!live_.contains(*o)) return false;
        if ((*o)->name() == arg->raw) return true;
        // An empty result from fieldHolding equals no word, so an object that no field holds
        // matches by its own name alone.
        return listener.target && isLive(*listener.target) && fieldHolding(*listener.target, *o) == arg->raw;
    }
    // List arguments end here, so no word matches them.
    return false;
}

}  // namespace inspect
