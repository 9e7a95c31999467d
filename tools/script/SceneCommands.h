#pragma once

#include "tools/script/Command.h"
#include "platform/Engine.h"

namespace script {

// `set`, `show`/`hide` and `enable`/`disable`: changes to the loaded scene, as the scene or
// another script would make them.
class SceneSetUp {
public:
    explicit SceneSetUp(platform::Engine& engine) : engine_(engine) {}

    void apply(const script::SetField& c);
    void apply(const script::ShowObject& c);
    void apply(const script::EnableComponent& c);

private:
    void showValueIn(platform::GameObject& object, const std::string& what, const inspect::Value& value);
    platform::Engine& engine_;
};

}  // namespace script
