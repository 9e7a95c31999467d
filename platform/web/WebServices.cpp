/*
 * Carries log lines, analytics events and shares to the page, and draws both kinds of random
 * number from one generator, so each draw shifts the later ones.
 */
#include "platform/web/WebServices.h"

#include "platform/web/BrowserCalls.h"

namespace platform {

void ConsoleLog::write(std::string_view line) { browser::consoleDebug(line); }

void ConsoleAnalytics::event(std::string_view name) { browser::consoleDebug("analytics: " + std::string(name)); }

int SeededRandom::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(gen_);
}

float SeededRandom::value01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(gen_); }

void WebAndroid::shared(const SharedIntent& share) {
    browser::notice("share", share.title + ": " + share.subject + " " + share.text);
}

}  // namespace platform
