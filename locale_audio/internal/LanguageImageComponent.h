#pragma once

#include <string>

#include "locale_audio/Language.h"
#include "platform/Component.h"
#include "platform/ui/Ui.h"

namespace locale_audio {

// A UI image that shows its Chinese or English picture; it changes only with the broadcast.
class LanguageImageComponent : public platform::Component {
    CAMPAIGN_COMPONENT(LanguageImageComponent)
public:
    platform::Ref<platform::Image> mImage;
    std::string ChineseSprite;  // picture names
    std::string EnglishSprite;

    static void bindMembers(platform::Binder<LanguageImageComponent>& b);
    void changeLanguage(Language language);
};

}  // namespace locale_audio
