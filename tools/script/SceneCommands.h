#pragma once

#include "tools/script/Command.h"
#include "platform/Engine.h"

namespace runner {

// `set`, `show`/`hide` and `enable`/`disable`: changes to the loaded scene, as the scene or
// another script would make them.
class SceneSetUp {
public:
    explicit SceneSetUp(platform::Engine& engine) : engine_(engine) {}

    void apply(const scenario::SetField& c);
    void apply(const scenario::ShowObject& c);
    void apply(const scenario::EnableComponent& c);

private:
    void showValueIn(platform::GameObject& object, const std::string& what, const scenario::Value& value);
    platform::Engine& engine_;
};

}  // namespace runner
