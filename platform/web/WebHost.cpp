/*
 * Matches each host command by its exact name and turns it into a call on the page, returning a
 * default result whichever branch ran. A video request is the kind answered later: call() raises
 * videoAsked_, and answerVideo() needs it raised to pass the player's choice on. The channel
 * request calls answer() within call() itself.
 */
#include "platform/web/WebHost.h"

#include "platform/web/BrowserCalls.h"

namespace platform {

namespace {

// The page's words for the commands a player would see something of on a phone.
std::string noticeFor(std::string_view method, std::string_view argument) {
    std::string arg(argument);
    if (method == "ADShowNative") return "Advertisement (placement " + arg + ")";
    if (method == "ADShowQuit") return "Advertisement before leaving";
    if (method == "ADShowMoreExciting") return "More games";
    if (method == "YinSiZhengCe") return "Privacy policy";
    if (method == "showIconNavtive") return "Icon advertisement at " + arg;
    // A command without words of its own shows under its name; an empty argument adds no trailing
    // space.
    return std::string(method) + (arg.empty() ? "" : " " + arg);
}

}  // namespace

HostCallResult WebHost::call(std::string_view method, std::string_view argument) {
    if (method == "ADShowVideo" || method == "TestADShowVideo") {
        videoAsked_ = true;
        browser::askVideo(method, argument);
    } else if (method == "onChannelInfo") {
        answer("callChannel", kChannelJson);
    } else if (method == "ADShowAlert" || method == "ADShowTost") {
        browser::notice("alert", argument);
    } else if (method == "onReady") {
        browser::consoleDebug("host: the game is ready");
    } else {
        browser::notice("ad", noticeFor(method, argument));
    }
    return {};
}

void WebHost::answerVideo(bool watched) {
    // Only a dialog the game opened is answered, once.
    if (!videoAsked_ || !canAnswer()) return;
    // Lowered before answering, so a second answer to the same request stops at the check above.
    videoAsked_ = false;
    if (watched) answer("callMsg", "reward");
    else answer("callFail", "video closed");
}

}  // namespace platform
