/*
 * Keeps one manager alive for the whole run, which takes the language from the device and hands it
 * to the image, text and text mesh components after each scene load. The language is static, so
 * the text components can also read it themselves when they are enabled between broadcasts.
 */
#include "locale_audio/LanguageManager.h"

#include "locale_audio/internal/LanguageImageComponent.h"
#include "locale_audio/LanguageTextComponent.h"
#include "locale_audio/internal/LanguageTextMeshComponent.h"
#include "platform/Engine.h"
#include "platform/RunStatics.h"

namespace locale_audio {

namespace {
bool isChinese(platform::SystemLanguage l) {
    return l == platform::SystemLanguage::Chinese || l == platform::SystemLanguage::ChineseSimplified ||
           l == platform::SystemLanguage::ChineseTraditional;
}
}  // namespace

void LanguageManager::awake() {
    // A second manager removes its object here, before it could choose the language again or
    // subscribe to scene loads twice.
    if (isLoad) {
        engine().destroy(gameObject());
        return;
    }
    isLoad = true;
    engine().keepAcrossLoads(gameObject());
    mLanguage = isChinese(engine().device().systemLanguage()) ? Language::Chinese : Language::English;
    engine().onSceneLoaded(*this, [this](const std::string& scene) { loadedEve(scene); });
}

void LanguageManager::loadedEve(const std::string&) { changeLanguage(); }

// Sends out the current mLanguage, so a caller that wants another language must set that first.
void LanguageManager::changeLanguage() {
    engine().log().write(std::string(languageName(mLanguage)) + "=======================");
    for (auto* c : engine().findObjectsOfType<LanguageImageComponent>(true)) c->changeLanguage(mLanguage);
    for (auto* c : engine().findObjectsOfType<LanguageTextComponent>(true)) c->changeLanguage(mLanguage);
    for (auto* c : engine().findObjectsOfType<LanguageTextMeshComponent>(true)) c->changeLanguage(mLanguage);
}

void LanguageManager::bindMembers(platform::Binder<LanguageManager>& b) {
    b.field("mLanguage", &LanguageManager::mLanguage, {{0, "English"}, {1, "Chinese"}});
    b.field("isLoad", &LanguageManager::isLoad);
    b.method("ChangLanguge", &LanguageManager::changeLanguage);
}

}  // namespace locale_audio
