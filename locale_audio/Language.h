/*
 * Names the two supported languages, with any value but Chinese read as English.
 */
#pragma once

#include <string_view>

namespace locale_audio {

enum class Language { English = 0, Chinese = 1 };

inline std::string_view languageName(Language l) { return l == Language::Chinese ? "Chinese" : "English"; }

}  // namespace locale_audio
