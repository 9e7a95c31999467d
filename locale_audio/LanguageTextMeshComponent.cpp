/*
 * Fills a 3D text with its entry for the run's language, like the UI text component but without
 * its table of replacements.
 */
#include "locale_audio/internal/LanguageTextMeshComponent.h"

#include "locale_audio/LanguageManager.h"
#include "locale_audio/internal/LocalisedText.h"
#include "platform/GameObject.h"

namespace locale_audio {

// Catches up with the shared language, in case it changed while this object was not there to
// receive the broadcast.
void LanguageTextMeshComponent::onEnable() { changeLanguage(LanguageManager::mLanguage); }

void LanguageTextMeshComponent::changeLanguage(Language language) {
    if (!mText) mText = gameObject().getComponent<platform::TextMesh>();
    if (!mText) return;
    mText->text = localisedText(language, ChineseText, EnglishText);
}

void LanguageTextMeshComponent::bindMembers(platform::Binder<LanguageTextMeshComponent>& b) {
    b.field("mText", &LanguageTextMeshComponent::mText);
    b.field("ChineseText", &LanguageTextMeshComponent::ChineseText);
    b.field("EnglishText", &LanguageTextMeshComponent::EnglishText);
    b.methodWith<int>("ChangLanguage", [](LanguageTextMeshComponent& self, int language) { self.changeLanguage(static_cast<Language>(language)); });
}

}  // namespace locale_audio
