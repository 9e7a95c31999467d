#include "locale_audio/LanguageImageComponent.h"

#include "platform/GameObject.h"

namespace locale_audio {

void LanguageImageComponent::ChangLanguage(Language language) {
    if (!mImage) mImage = gameObject().getComponent<platform::Image>();
    if (!mImage) return;
    mImage->sprite = language == Language::Chinese ? ChineseSprite : EnglishSprite;
}

void LanguageImageComponent::inspect(platform::Inspector& in) {
    in.field("mImage", mImage);
    in.field("ChineseSprite", ChineseSprite);
    in.field("EnglishSprite", EnglishSprite);
    in.methodWith<int>("ChangLanguage", [this](int language) { ChangLanguage(static_cast<Language>(language)); });
}

}  // namespace locale_audio
