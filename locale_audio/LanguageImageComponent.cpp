/*
 * Shows the object's image in the language it is given, by broadcast or through the bound method;
 * being enabled does not refresh it.
 */
#include "locale_audio/internal/LanguageImageComponent.h"

#include "platform/GameObject.h"

namespace locale_audio {

void LanguageImageComponent::changeLanguage(Language language) {
    // The image is looked up once and kept; an object without one is left as it is.
    if (!mImage) mImage = gameObject().getComponent<platform::Image>();
    if (!mImage) return;
    mImage->sprite = language == Language::Chinese ? ChineseSprite : EnglishSprite;
}

void LanguageImageComponent::bindMembers(platform::Binder<LanguageImageComponent>& b) {
    b.field("mImage", &LanguageImageComponent::mImage);
    b.field("ChineseSprite", &LanguageImageComponent::ChineseSprite);
    b.field("EnglishSprite", &LanguageImageComponent::EnglishSprite);
    b.methodWith<int>("ChangLanguage", [](LanguageImageComponent& self, int language) { self.changeLanguage(static_cast<Language>(language)); });
}

}  // namespace locale_audio
