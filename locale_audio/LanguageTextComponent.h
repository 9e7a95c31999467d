#pragma once

#include <string>
#include <vector>

#include "locale_audio/Language.h"
#include "platform/Component.h"
#include "platform/ui/Ui.h"

namespace locale_audio {

// A UI text that shows its Chinese or English content in the run's language.
class LanguageTextComponent : public platform::Component {
    CAMPAIGN_COMPONENT(LanguageTextComponent)
public:
    platform::Ref<platform::Text> mText;
    std::string ChineseText;
    std::string EnglishText;
    // Chinese scene texts that read badly, and what is shown in their place.
    std::vector<std::string> TextArr{"对", "不", "加载", "戏", "附件", "范围"};
    std::vector<std::string> TextArr2{"确定", "取消", "加载中", "开始", "配件", "开始射击"};

    void onEnable() override;
    static void bindMembers(platform::Binder<LanguageTextComponent>& b);
    void changeLanguage(Language language);
};

}  // namespace locale_audio
