/*
 * Finds the component, field or object that a parsed Ref names by looking through the engine's
 * current components. Object lookup builds on the other two: it starts from the component's own
 * object or from the object its field holds, then steps down through the child names. Along the
 * way it grows a path text, so that an error names the step that failed. Nothing is cached here
 * from one call to the next, and failures leave as ScenarioError.
 */
#include "tools/inspect/RefResolver.h"

#include <variant>

#include "tools/inspect/ScenarioError.h"
#include "tools/inspect/ValueText.h"

namespace inspect {

namespace {

bool isLive(const platform::Component& c) { return !c.destroyed() && !c.gameObject().destroyed(); }

std::string typePart(const inspect::Ref& ref) {
    return ref.objectName ? ref.type + "@" + *ref.objectName : ref.type;
}

}  // namespace

RefResolver::RefResolver(platform::Engine& engine) : engine_(engine), live_(engine) {}

// Takes the first match in engine order, so with several live instances a bare type means the
// earliest one. RefFinder relies on this when it tests its candidates.
platform::Component& RefResolver::component(const inspect::Ref& ref) const {
    bool typeSeen = false;
    for (platform::Component* c : engine_.components()) {
        if (!isLive(*c) || c->typeName() != ref.type) continue;
        typeSeen = true;
        if (!ref.objectName || c->gameObject().name() == *ref.objectName) return *c;
    }
    // Only a Ref with an object name can get here with typeSeen set, since without one the first
    // live instance has already been returned. That is why objectName can be dereferenced.
    if (typeSeen)
        throw ScenarioError("no " + ref.type + " is on an object named " + quoted(*ref.objectName));
    std::string why = "no live " + ref.type + " in the loaded scenes";
    if (engine_.activeSceneName().empty()) why += " (no scene is loaded yet: use start or load)";
    else why += " (the scene is " + engine_.activeSceneName() + ")";
    throw ScenarioError(why);
}

FieldAccess RefResolver::field(const inspect::Ref& ref) const {
    InspectedComponent owner(component(ref));
    // A Ref without a field asks for the empty name; object() tests ref.field before it calls
    // this.
    const std::string fieldName = ref.field.value_or("");
    const platform::FieldBinding* info = owner.field(fieldName);
    if (!info)
        throw ScenarioError(ref.type + " has no field " + quoted(fieldName) + " (its fields: " + owner.fieldNames() +
                            ")");
    std::string name = typePart(ref) + "." + fieldName;
    return FieldAccess{std::move(owner), info, std::move(name)};
}

// The null test comes first so that an empty field and a destroyed object give different messages.
// The pointer is looked up in live_ before it is dereferenced.
platform::GameObject& RefResolver::liveObject(platform::GameObject* object, const std::string& what) const {
    if (!object) throw ScenarioError(what + " holds no object");
    if (!live_.contains(object)) throw ScenarioError(what + " holds an object that was destroyed");
    return *object;
}

platform::GameObject& RefResolver::object(const inspect::Ref& ref) const {
    platform::GameObject* current = nullptr;
    std::string path;
    if (!ref.field) {
        current = &component(ref).gameObject();
        path = typePart(ref);
    } else {
        FieldAccess f = field(ref);
        path = f.name;
        platform::FieldValue value = f.get();
        if (ref.index) {
            auto* list = std::get_if<std::vector<platform::GameObject*>>(&value);
            if (!list) throw ScenarioError(path + " is not a list of objects");
            // With 3 entries, [3] is refused and [2] is the last one accepted. The test must come
            // before the list is indexed below.
            if (*ref.index >= list->size())
                throw ScenarioError(path + " has " + std::to_string(list->size()) + " entries; there is no [" +
                                    std::to_string(*ref.index) + "]");
            // The index joins the path before liveObject runs, so a null or destroyed entry is
            // reported as `Type.levels[4]` and not as the whole list.
            path += "[" + std::to_string(*ref.index) + "]";
            current = &liveObject((*list)[*ref.index], path);
        } else {
            // A list without an index is refused rather than taken as its first entry, and the
            // message shows the form to write.
            if (std::holds_alternative<std::vector<platform::GameObject*>>(value))
                throw ScenarioError(path + " is a list: name one entry, as " + path + "[0]");
            auto* o = std::get_if<platform::GameObject*>(&value);
            if (!o) throw ScenarioError(path + " is not an object field (it holds " + describe(value, live_, f.info) + ")");
            current = &liveObject(*o, path);
        }
    }
    // Each name is looked up among the children of the object reached so far. The path grows after
    // a step succeeds, so on failure it names the last object found, and the message lists that
    // object's children that are not destroyed.
    for (const std::string& childName : ref.children) {
        platform::GameObject* child = current->child(childName);
        if (!child) {
            std::string names;
            for (const platform::GameObject* c : current->children())
                if (!c->destroyed()) names += (names.empty() ? "" : ", ") + quoted(c->name());
            throw ScenarioError(path + " (object " + quoted(current->name()) + ") has no child named " +
                                quoted(childName) + " (its children: " + (names.empty() ? "none" : names) + ")");
        }
        current = child;
        path += "/" + childName;
    }
    return *current;
}

}  // namespace inspect
