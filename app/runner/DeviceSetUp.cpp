/*
 * Applies the device and random commands of a scenario to the simulated platform. Each apply
 * overload takes one command type, translates its values into the platform's own types and hands
 * them to platform_.device or platform_.random. The language and clock-shift overloads check their
 * input first and throw ScenarioError before anything is changed, so a refused command leaves the
 * device as it was. One language table serves both directions, from name to value and back.
 */
#include "app/runner/DeviceSetUp.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "app/runner/ScenarioError.h"
#include "app/runner/ValueText.h"

namespace runner {

namespace {

using platform::SystemLanguage;

// About 31 million years either way.
constexpr std::int64_t kFarthestClockSeconds = 1'000'000'000'000'000;

// Names are compared exactly, so "english" is not found. The size is part of the type: a row added
// without raising 13 does not compile, and a size larger than the rows leaves blank entries that
// the loops would visit too.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 13> kLanguages{{
    {"English", SystemLanguage::English},
    {"Chinese", SystemLanguage::Chinese},
    {"ChineseSimplified", SystemLanguage::ChineseSimplified},
    {"ChineseTraditional", SystemLanguage::ChineseTraditional},
    {"Japanese", SystemLanguage::Japanese},
    {"French", SystemLanguage::French},
    {"German", SystemLanguage::German},
    {"Spanish", SystemLanguage::Spanish},
    {"Korean", SystemLanguage::Korean},
    {"Russian", SystemLanguage::Russian},
    {"Italian", SystemLanguage::Italian},
    {"Portuguese", SystemLanguage::Portuguese},
    {"Unknown", SystemLanguage::Unknown},
}};

}  // namespace

// The reverse lookup, by a walk through the same table. A value without a row gives "Unknown", the
// same text as the row for SystemLanguage::Unknown.
std::string_view languageName(platform::SystemLanguage language) {
    for (const auto& [name, l] : kLanguages)
        if (l == language) return name;
    return "Unknown";
}

void DeviceSetUp::apply(const scenario::DeviceLanguage& c) {
    for (const auto& [name, language] : kLanguages)
        if (name == c.name) {
            platform_.device.setLanguage(language);
            return;
        }
    // Reached only when no row matched; the message offers every accepted name in table order.
    std::string names;
    for (const auto& entry : kLanguages) names += (names.empty() ? "" : ", ") + std::string(entry.first);
    throw ScenarioError("no device language named " + asWord(c.name) + " (languages: " + names + ")");
}

void DeviceSetUp::apply(const scenario::DeviceNetwork& c) {
    // There is no default case, so a value without a case of its own would leave the network
    // setting unchanged.
    switch (c.network) {
        case scenario::Network::None: platform_.device.setNetwork(platform::NetworkReachability::NotReachable); break;
        case scenario::Network::Wifi:
            platform_.device.setNetwork(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
            break;
        case scenario::Network::Mobile:
            platform_.device.setNetwork(platform::NetworkReachability::ReachableViaCarrierData);
            break;
    }
}

// Copies field by field without a range check: the device clock gets exactly the numbers the
// command holds.
platform::LocalDateTime localDateTimeOf(const scenario::ClockTime& time) {
    platform::LocalDateTime t;
    t.year = time.year;
    t.month = time.month;
    t.day = time.day;
    t.hour = time.hour;
    t.minute = time.minute;
    t.second = time.second;
    return t;
}

void DeviceSetUp::apply(const scenario::DeviceClockSet& c) { platform_.device.setClock(localDateTimeOf(c.time)); }

void DeviceSetUp::apply(const scenario::DeviceClockShift& c) {
    // The game writes the moments it keeps for any year, and reads them back; moves without
    // end would take the clock past the years a moment can hold, and past its arithmetic.
    const std::int64_t now = platform::toUnixSeconds(platform_.device.now());
    // The limit applies to where the clock would land, not to the size of the step. From 100
    // seconds below the limit a shift of 100 is accepted, since the limit itself is allowed, and
    // 101 is refused. The test comes before moveClock, so the clock has not moved when this
    // throws.
    if (now + c.seconds > kFarthestClockSeconds || now + c.seconds < -kFarthestClockSeconds)
        throw ScenarioError("that moves the device clock farther than " + std::to_string(kFarthestClockSeconds) +
                            " seconds from 1970, the farthest it goes");
    platform_.device.moveClock(c.seconds);
}

void DeviceSetUp::apply(const scenario::DeviceTimeZone& c) { platform_.device.setUtcOffset(c.utcOffsetMinutes); }

void DeviceSetUp::apply(const scenario::DeviceScreen& c) { platform_.device.setScreen(c.width, c.height); }

void DeviceSetUp::apply(const scenario::DeviceVersion& c) { platform_.device.setVersion(c.version); }

// The cast wraps a negative seed: with a 32-bit unsigned, -1 is passed on as 4294967295.
void DeviceSetUp::apply(const scenario::RandomSeed& c) { platform_.random.reseed(static_cast<unsigned>(c.seed)); }

// Values are queued one by one in the order written; an empty list changes nothing.
void DeviceSetUp::apply(const scenario::RandomNext& c) {
    for (std::int32_t v : c.values) platform_.random.forceNext(v);
}

}  // namespace runner
