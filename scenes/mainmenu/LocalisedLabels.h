#pragma once

#include <string>

#include "platform/Engine.h"
#include "platform/ui/Ui.h"

namespace scenes {

// Makes a text follow the run's language.
void localise(platform::Text& text, const std::string& english, const std::string& chinese);

// A fixed text in both languages.
platform::Text& localisedText(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                              const std::string& english, const std::string& chinese);

// A button with one listener and a caption in both languages.
platform::Button& localisedButton(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                                  platform::Component& target, const std::string& handler,
                                  const std::string& english, const std::string& chinese,
                                  platform::FieldValue arg = {});

}  // namespace scenes
