#pragma once

#include <string>

#include "platform/Engine.h"
#include "platform/ui/Audio.h"
#include "platform/ui/ScreenRole.h"
#include "platform/ui/Ui.h"

namespace scenes {

// Small helpers the scene builders share, so that a builder reads like a scene file.
// Every helper creates a named object under the parent (a root when parent is nullptr).

platform::GameObject& object(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                             bool shown = true);
platform::GameObject& panel(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                            bool shown = false);
platform::Text& text(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                     const std::string& initial = "");
platform::Image& image(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                       const std::string& sprite = "");
// A button with one listener; bind more with Button::bind.
platform::Button& button(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                         platform::Component& target, const std::string& handler, platform::FieldValue arg = {});
// A button's visible label, so a player at the prompt can tell what it does.
platform::Text& label(platform::Button& b, const std::string& caption);

// Marks a text as its panel's title on a page and returns it.
platform::Text& titled(platform::Text& title);

}  // namespace scenes
