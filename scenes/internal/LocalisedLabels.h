#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

// A text in both languages.
struct Wording {
    std::string english, chinese;
};

// The name of what a profile key counts ("CASH": "Cash", "钞票"); the key itself for another.
Wording goodsName(std::string_view key);
// An amount of it as the panels show one: "200 Cash", "钞票 200".
Wording amountOf(std::string_view key, std::int32_t amount);
// A price as the buttons show one: "10 Gold", "10 黄金".
Wording priceOf(std::string_view key, std::int32_t amount);

}  // namespace scenes
