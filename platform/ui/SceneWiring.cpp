/*
 * Walks the engine's components and lists the scene references left empty and the button listeners
 * that could not fire. fault judges one field value, pathOf names the object, and
 * unwiredReferences joins the two into the lines it returns. It changes nothing in the scene, so
 * an empty result means no such gap was found.
 */
#include "platform/ui/SceneWiring.h"

#include <variant>

#include "platform/Engine.h"
#include "platform/ui/Ui.h"

namespace platform {

namespace {

std::string pathOf(const GameObject& object) {
    std::string path = object.name();
    // Prepends each ancestor's name: a Play in Panel in Canvas reads "Canvas/Panel/Play".
    for (const GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// Why the field's value counts as unwired, or empty when it is wired.
std::string fault(const FieldValue& value) {
    if (auto* o = std::get_if<GameObject*>(&value)) return *o ? "" : "is unset";
    if (auto* list = std::get_if<std::vector<GameObject*>>(&value)) {
        if (list->empty()) return "is an empty list";
        // Only the first empty entry is named, counted from 0: {a, null, null} gives "has no entry
        // 1".
        for (std::size_t i = 0; i < list->size(); ++i)
            if (!(*list)[i]) return "has no entry " + std::to_string(i);
    }
    return "";
}

}  // namespace

std::vector<std::string> unwiredReferences(const Engine& engine) {
    std::vector<std::string> out;
    for (const Component* c : engine.components()) {
        if (c->destroyed() || c->gameObject().destroyed()) continue;
        const std::string where = pathOf(c->gameObject()) + ": " + std::string(c->typeName()) + ".";
        for (const FieldBinding& f : c->binding().fields()) {
            if (!f.wiredByScene) continue;
            if (std::string why = fault(f.get(*c)); !why.empty()) out.push_back(where + f.name + " " + why);
        }
        if (const auto* button = dynamic_cast<const Button*>(c))
            for (const ButtonListener& l : button->listeners) {
                // listeners is public, so an entry may have skipped the check in Button::bind; the
                // same lookup runs here. A destroyed target reads as none.
                const Component* target = l.target;
                if (!target)
                    out.push_back(pathOf(c->gameObject()) + ": a listener of " + l.handler + " has no target");
                else if (!target->binding().findMethod(l.handler, l.arg))
                    out.push_back(pathOf(c->gameObject()) + ": the listener " + std::string(target->typeName()) + "." +
                                  l.handler + " names no handler that " + std::string(target->typeName()) +
                                  " binds with that argument");
            }
    }
    return out;
}

}  // namespace platform
