#include "platform/web/WebDevice.h"

#include <cmath>

#include "platform/web/BrowserCalls.h"

namespace platform {

SystemLanguage WebDevice::systemLanguage() const { return systemLanguageOfTag(browser::language()); }

// The browser tells only online or not; online counts as wifi, where every feature is reachable.
NetworkReachability WebDevice::networkReachability() const {
    return browser::online() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

LocalDateTime WebDevice::now() const {
    const double ms = browser::nowMilliseconds();
    return fromUnixSeconds(static_cast<std::int64_t>(std::floor(ms / 1000.0)), browser::utcOffsetMinutes(ms));
}

int WebDevice::screenWidth() const { return browser::windowWidth(); }
int WebDevice::screenHeight() const { return browser::windowHeight(); }

// The page stays where it is (the game may be played offline): the address is shown to follow.
void WebDevice::openURL(std::string_view url) { browser::notice("open", url); }

void WebDevice::startBusyIndicator() { browser::notice("busy", "Working..."); }

}  // namespace platform
