#pragma once

#include <string>

#include "locale_audio/Language.h"
#include "platform/Component.h"
#include "platform/ui/Ui.h"

namespace locale_audio {

// A 3D text that shows its Chinese or English content in the run's language.
class LanguageTextMeshComponent : public platform::Component {
    CAMPAIGN_COMPONENT(LanguageTextMeshComponent)
public:
    platform::Ref<platform::TextMesh> mText;
    std::string ChineseText;
    std::string EnglishText;

    void onEnable() override;
    static void bindMembers(platform::Binder<LanguageTextMeshComponent>& b);
    void changeLanguage(Language language);
};

}  // namespace locale_audio
