/*
 * Builds the string that both kinds of text component display.
 */
#include "locale_audio/internal/LocalisedText.h"

namespace locale_audio {

namespace {
// The search resumes behind the inserted text, so a replacement that contains the pattern cannot
// be matched again. The pattern must not be empty.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}
}  // namespace

std::string localisedText(Language language, const std::string& chinese, const std::string& english) {
    const std::string& chosen = language == Language::Chinese ? chinese : english;
    return replaceAll(replaceAll(chosen, "\\n", "\n"), "*", "\n");
}

}  // namespace locale_audio
