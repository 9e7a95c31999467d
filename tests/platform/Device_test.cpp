#include <gtest/gtest.h>

#include "platform/Device.h"

namespace {

using platform::SystemLanguage;

struct TagCase {
    const char* tag;
    SystemLanguage language;
};

// What browsers and phones report, and the language the game is handed for each.
TEST(SystemLanguageOfTag, NamesTheLanguageOfEachTag) {
    const TagCase cases[] = {
        {"zh", SystemLanguage::Chinese},
        {"zh-CN", SystemLanguage::ChineseSimplified},
        {"zh-SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},  // the script decides before the region
        {"zh-TW", SystemLanguage::ChineseTraditional},
        {"zh-hk", SystemLanguage::ChineseTraditional},
        {"zh_Hant_CN", SystemLanguage::ChineseTraditional},
        {"ZH-tw", SystemLanguage::ChineseTraditional},
        {"en-US", SystemLanguage::English},
        {"en", SystemLanguage::English},
        {"ja-JP", SystemLanguage::Japanese},
        {"fr-CA", SystemLanguage::French},
        {"de", SystemLanguage::German},
        {"es-419", SystemLanguage::Spanish},
        {"ko-KR", SystemLanguage::Korean},
        {"ru", SystemLanguage::Russian},
        {"it-IT", SystemLanguage::Italian},
        {"pt-BR", SystemLanguage::Portuguese},
        {"nl-NL", SystemLanguage::Unknown},
        {"zhx", SystemLanguage::Unknown},  // a tag that only starts like Chinese
        {"", SystemLanguage::Unknown},
    };
    for (const TagCase& c : cases) EXPECT_EQ(platform::systemLanguageOfTag(c.tag), c.language) << c.tag;
}

}  // namespace
