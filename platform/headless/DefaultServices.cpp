#include "platform/headless/DefaultServices.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace platform {

SystemLanguage systemLanguageOfLocale(std::string_view locale) {
    // The codeset and the modifier say nothing of the language.
    locale = locale.substr(0, locale.find_first_of(".@"));
    return systemLanguageOfTag(locale);
}

SystemLanguage SystemDevice::systemLanguage() const {
    // The first of these that is set and not empty decides, as for the system's own messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return systemLanguageOfLocale(value);
    return SystemLanguage::English;
}

LocalDateTime SystemDevice::now() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return fromUnixSeconds(static_cast<std::int64_t>(seconds), static_cast<int>(local.tm_gmtoff / 60));
}

HostCallResult NoAdsHost::call(std::string_view method, std::string_view argument) {
    commands.push_back(std::string(method) + " " + std::string(argument));
    if ((method == "ADShowVideo" || method == "TestADShowVideo") && canAnswer()) answer("callFail", "no ads on this device");
    return {};
}

void StandardErrorLog::write(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace platform
