#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/inspect/RefResolver.h"
#include "platform/Engine.h"

namespace inspect {

// The REF a tester can write to reach a scene object or a component, found by walking the
// loaded scenes and kept only when resolving it gives back that very object. Preferred, in
// order: a controller's field that holds it (`MainMenuManager.cashText`, `X.levels[4]`), the
// type of a component it carries that is the only one of its kind (`MainMenuManager`), the path
// from its parent's REF (`X.levels[4]/LockImage`), the type of the first of several, another
// component's field, and `Type@name`.
class RefFinder {
public:
    explicit RefFinder(platform::Engine& engine);

    std::optional<std::string> reach(const platform::GameObject& object);
    // `Type` or `Type@objectName`.
    std::optional<std::string> reach(const platform::Component& component);
    // Whether the REF written so resolves to that object now.
    bool reachesObject(const std::string& text, const platform::GameObject& object) const;

private:
    bool reachesComponent(const std::string& text, const platform::Component& component) const;
    void collectFieldRefs();
    std::size_t instancesOf(const std::string& type) const;

    platform::Engine& engine_;
    RefResolver resolver_;
    bool fieldRefsCollected_ = false;
    // The fields that hold each object, as REF texts, in creation order of their components.
    std::unordered_map<const platform::GameObject*, std::vector<std::string>> fieldRefs_;
    std::unordered_map<const platform::GameObject*, std::optional<std::string>> found_;
    std::unordered_map<std::string, std::size_t> instances_;
};

}  // namespace inspect
