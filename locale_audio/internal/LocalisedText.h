#pragma once

#include <string>

#include "locale_audio/Language.h"

namespace locale_audio {

// The text a localised component shows: the language's entry, with each backslash-n pair and
// each "*" turned into a line break (scene texts cannot hold real line breaks).
std::string localisedText(Language language, const std::string& chinese, const std::string& english);

}  // namespace locale_audio
