/*
 * Turns a live object or component back into a REF text, by building candidate texts and keeping
 * the first that resolves to the same address. Candidates come from a single sweep over the
 * engine's components, which fills fieldRefs_ and instances_, and from the object's own types,
 * parent and name. The object search calls itself for the parent and stores each answer in found_.
 * Nothing clears these maps, so a finder goes with the scene it first swept, and a changed scene
 * needs a new one.
 */
#include "tools/inspect/RefFinder.h"

#include <algorithm>

#include "tools/inspect/ScenarioError.h"
#include "tools/inspect/RefParser.h"

namespace inspect {

namespace {

// Has to agree with isLive in RefResolver.cpp: a type counted once in instances_ must be the one
// the resolver would pick.
bool isLive(const platform::Component& c) { return !c.destroyed() && !c.gameObject().destroyed(); }

}  // namespace

RefFinder::RefFinder(platform::Engine& engine) : engine_(engine), resolver_(engine) {}

// Parses and resolves the text as a typed REF would be, then compares addresses, so a twin with
// the same name does not pass. A parse error or a ScenarioError means false; other exceptions go
// through.
bool RefFinder::reachesObject(const std::string& text, const platform::GameObject& object) const {
    inspect::ParseResult<inspect::Ref> ref = inspect::parseRef(text, inspect::RefShape::Object);
    if (!ref) return false;
    try {
        return &resolver_.object(ref.value()) == &object;
    } catch (const ScenarioError&) {
        return false;
    }
}

bool RefFinder::reachesComponent(const std::string& text, const platform::Component& component) const {
    inspect::ParseResult<inspect::Ref> ref = inspect::parseRef(text, inspect::RefShape::Component);
    if (!ref) return false;
    try {
        return &resolver_.component(ref.value()) == &component;
    } catch (const ScenarioError&) {
        return false;
    }
}

std::optional<std::string> RefFinder::reach(const platform::Component& component) {
    const std::string type(component.typeName());
    if (reachesComponent(type, component)) return type;
    const std::string named = type + "@" + component.gameObject().name();
    if (reachesComponent(named, component)) return named;
    return std::nullopt;
}

std::size_t RefFinder::instancesOf(const std::string& type) const {
    auto n = instances_.find(type);
    return n == instances_.end() ? 0 : n->second;
}

void RefFinder::collectFieldRefs() {
    fieldRefsCollected_ = true;
    // Counts live instances per type for byType(true) below, where a count of 1 makes the bare
    // type unambiguous.
    for (platform::Component* c : engine_.components())
        if (isLive(*c)) ++instances_[std::string(c->typeName())];
    for (platform::Component* c : engine_.components()) {
        if (!isLive(*c)) continue;
        std::optional<std::string> owner;
        bool ownerLooked = false;
        for (const platform::FieldBinding& f : c->binding().fields()) {
            if (f.kind != platform::FieldKind::Object && f.kind != platform::FieldKind::ObjectList) continue;
            // The owner's REF is looked up at the first object field, sparing components without
            // one the search. If the owner has no REF, none of its fields can be named either.
            if (!ownerLooked) {
                owner = reach(*c);
                ownerLooked = true;
            }
            if (!owner) break;
            const platform::FieldValue value = f.get(*c);
            if (auto* o = std::get_if<platform::GameObject*>(&value)) {
                // A field holding its own object names it through itself: no help to a tester.
                if (*o && *o != &c->gameObject() && resolver_.live().contains(*o))
                    fieldRefs_[*o].push_back(*owner + "." + f.name);
            } else if (auto* list = std::get_if<std::vector<platform::GameObject*>>(&value)) {
                // The index is the position in the list itself, skipped entries included: in
                // {null, A} the text for A ends in [1].
                for (std::size_t i = 0; i < list->size(); ++i)
                    if ((*list)[i] && resolver_.live().contains((*list)[i]))
                        fieldRefs_[(*list)[i]].push_back(*owner + "." + f.name + "[" + std::to_string(i) + "]");
            }
        }
    }
}

std::optional<std::string> RefFinder::reach(const platform::GameObject& object) {
    if (auto known = found_.find(&object); known != found_.end()) return known->second;
    if (!fieldRefsCollected_) collectFieldRefs();
    std::vector<std::string> viaNamedOwner;  // fields of a component named as Type@object
    std::optional<std::string> best;
    auto firstReaching = [&](std::vector<std::string> refs) -> std::optional<std::string> {
        // Shorter texts are tried first, and the stable sort leaves equal lengths in creation
        // order: `Hud.logo` (8) goes before `MainMenu.logo` (13).
        std::stable_sort(refs.begin(), refs.end(),
                         [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
        for (const std::string& r : refs)
            if (reachesObject(r, object)) return r;
        return std::nullopt;
    };
    if (auto held = fieldRefs_.find(&object); held != fieldRefs_.end()) {
        std::vector<std::string> viaType;
        for (const std::string& r : held->second) {
            const std::size_t at = r.find('@');
            (at == std::string::npos || at > r.find('.') ? viaType : viaNamedOwner).push_back(r);
        }
        best = firstReaching(std::move(viaType));
    }
    // A type names the object for good only while it is the one live instance of its type.
    auto byType = [&](bool onlyInstance) -> std::optional<std::string> {
        for (const auto& c : object.components()) {
            const std::string type(c->typeName());
            if (!c->destroyed() && (!onlyInstance || instancesOf(type) == 1) && reachesObject(type, object)) return type;
        }
        return std::nullopt;
    };
    if (!best) best = byType(true);
    // The parser cuts children at '/' and refuses an empty child name, so such names cannot be put
    // in a path. The finished path is resolved again because a sibling may share the name.
    if (!best && object.parent() && object.name().find('/') == std::string::npos && !object.name().empty()) {
        if (std::optional<std::string> parent = reach(*object.parent())) {
            const std::string path = *parent + "/" + object.name();
            if (reachesObject(path, object)) best = path;
        }
    }
    if (!best) best = byType(false);
    if (!best) best = firstReaching(std::move(viaNamedOwner));
    if (!best)
        for (const auto& c : object.components()) {
            const std::string named = std::string(c->typeName()) + "@" + object.name();
            if (!c->destroyed() && reachesObject(named, object)) {
                best = named;
                break;
            }
        }
    // A failed search is stored as nullopt too, so asking again, or asking for another child of
    // the same parent, does not repeat it.
    found_[&object] = best;
    return best;
}

}  // namespace inspect
