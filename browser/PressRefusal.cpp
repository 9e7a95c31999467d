#include "browser/PressRefusal.h"

#include <cctype>
#include <optional>

#include "frontend/MainMenuManager.h"
#include "locale_audio/LanguageManager.h"
#include "platform/ClassBinding.h"

namespace browser {

namespace {

// The game words its reasons to follow other words ("press: mission 2 is locked"); on the
// page a reason stands alone, so it starts as a sentence does.
std::string sentence(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string shown(const platform::NoChangeReason& why) {
    const std::string english = why.englishRemedy.empty() ? sentence(why.english)
                                                          : sentence(why.english) + " (" + why.englishRemedy + ")";
    const std::string chinese = why.chineseRemedy.empty() ? why.chinese : why.chinese + "（" + why.chineseRemedy + "）";
    return locale_audio::LanguageManager::pick(chinese, english);
}

// On a phone "Yes, quit" closes the game; a page cannot close its own tab, so there the press
// ends in nothing but the host's advertisement, and the player is told how to leave.
std::optional<platform::NoChangeReason> whyNothingInTheBrowser(const platform::ButtonListener& listener) {
    if (listener.handler != "_YesButton" || !dynamic_cast<const frontend::MainMenuManager*>(listener.target.get()))
        return std::nullopt;
    return platform::NoChangeReason{"a browser page cannot close itself", "网页无法自行关闭", "close the tab to leave",
                                    "关闭标签页即可离开"};
}

}  // namespace

std::string whyPressChangesNothing(const platform::Button& button) {
    for (const platform::ButtonListener& listener : button.listeners) {
        if (!listener.target) continue;
        if (auto why = whyNothingInTheBrowser(listener)) return shown(*why);
        if (auto why = platform::whyPressDoesNothing(*listener.target, listener.handler, listener.arg)) return shown(*why);
    }
    return {};
}

}  // namespace browser
