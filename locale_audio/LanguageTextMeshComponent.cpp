#include "locale_audio/LanguageTextMeshComponent.h"

#include "locale_audio/LanguageManager.h"
#include "locale_audio/LocalisedText.h"
#include "platform/GameObject.h"

namespace locale_audio {

void LanguageTextMeshComponent::onEnable() { ChangLanguage(LanguageManager::mLanguage); }

void LanguageTextMeshComponent::ChangLanguage(Language language) {
    if (!mText) mText = gameObject().getComponent<platform::TextMesh>();
    if (!mText) return;
    mText->text = localisedText(language, ChineseText, EnglishText);
}

void LanguageTextMeshComponent::inspect(platform::Inspector& in) {
    in.field("mText", mText);
    in.field("ChineseText", ChineseText);
    in.field("EnglishText", EnglishText);
    in.methodWith<int>("ChangLanguage", [this](int language) { ChangLanguage(static_cast<Language>(language)); });
}

}  // namespace locale_audio
