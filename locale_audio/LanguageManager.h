#pragma once

#include <string>

#include "locale_audio/Language.h"
#include "platform/Component.h"
#include "platform/RunStatics.h"

namespace locale_audio {

// Holds the run's language, chosen once from the device, and shows every localised
// component in it after each scene load.
class LanguageManager : public platform::Component {
    CAMPAIGN_COMPONENT(LanguageManager)
public:
    // The run's language and whether its manager is loaded (RunStatics.h: each engine its own).
    static inline platform::RunStatic<Language> mLanguage{[] { return Language::English; }};
    static inline platform::RunStatic<bool> isLoad;

    // Picks the Chinese text when the current language is Chinese, the English one otherwise.
    static const std::string& pick(const std::string& chinese, const std::string& english) {
        return mLanguage == Language::Chinese ? chinese : english;
    }

    void awake() override;
    static void bindMembers(platform::Binder<LanguageManager>& b);
    void changeLanguage();
    void loadedEve(const std::string& scene);
};

}  // namespace locale_audio
