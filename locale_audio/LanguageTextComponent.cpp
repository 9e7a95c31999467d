/*
 * Fills a UI text with its entry for the run's language, both when enabled and at each broadcast.
 */
#include "locale_audio/LanguageTextComponent.h"

#include <algorithm>

#include "locale_audio/LanguageManager.h"
#include "locale_audio/internal/LocalisedText.h"
#include "platform/GameObject.h"

namespace locale_audio {

void LanguageTextComponent::onEnable() {
    // The shorter list sets the bound, so an entry without a partner is ignored.
    const std::size_t n = std::min(TextArr.size(), TextArr2.size());
    // The stored Chinese text itself is replaced: "对" becomes "确定". No replacement is itself an
    // entry of TextArr, so enabling again changes nothing more.
    for (std::size_t i = 0; i < n; ++i)
        if (ChineseText == TextArr[i]) ChineseText = TextArr2[i];
    changeLanguage(LanguageManager::mLanguage);
}

void LanguageTextComponent::changeLanguage(Language language) {
    if (!mText) mText = gameObject().getComponent<platform::Text>();
    if (!mText) return;
    mText->text = localisedText(language, ChineseText, EnglishText);
}

void LanguageTextComponent::bindMembers(platform::Binder<LanguageTextComponent>& b) {
    b.field("mText", &LanguageTextComponent::mText);
    b.field("ChineseText", &LanguageTextComponent::ChineseText);
    b.field("EnglishText", &LanguageTextComponent::EnglishText);
    b.methodWith<int>("ChangLanguage", [](LanguageTextComponent& self, int language) { self.changeLanguage(static_cast<Language>(language)); });
}

}  // namespace locale_audio
