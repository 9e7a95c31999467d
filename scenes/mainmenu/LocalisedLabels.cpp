/*
 * Builds on the plain text and button helpers by attaching a component that holds an English and a
 * Chinese wording. The two creating functions make their object first and then pass its text
 * through localise, so both wordings live on the object that displays them.
 */
#include "scenes/mainmenu/LocalisedLabels.h"

#include "locale_audio/LanguageTextComponent.h"
#include "scenes/SceneKit.h"

namespace scenes {

void localise(platform::Text& text, const std::string& english, const std::string& chinese) {
    auto& l = text.gameObject().addComponent<locale_audio::LanguageTextComponent>();
    l.EnglishText = english;
    l.ChineseText = chinese;
}

platform::Text& localisedText(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                              const std::string& english, const std::string& chinese) {
    platform::Text& t = text(e, name, parent, english);
    localise(t, english, chinese);
    return t;
}

platform::Button& localisedButton(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                                  platform::Component& target, const std::string& handler,
                                  const std::string& english, const std::string& chinese, platform::FieldValue arg) {
    platform::Button& b = button(e, name, parent, target, handler, std::move(arg));
    // The target is the text that label returns for the button, so the language component lands on
    // the caption's own object.
    localise(label(b, english), english, chinese);
    return b;
}

}  // namespace scenes
