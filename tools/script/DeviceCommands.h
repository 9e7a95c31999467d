#pragma once

#include <string_view>

#include "tools/script/Command.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tools/script/ArgumentReader.h"

namespace runner {

// The name `device language` takes for a system language ("ChineseSimplified").
std::string_view languageName(platform::SystemLanguage language);

// A scenario's date and time as the device's local one (its offset left at 0 for the caller).
platform::LocalDateTime localDateTimeOf(const scenario::ClockTime& time);

// `device ...` and `random next`: the headless device's settings and the forced draws.
class DeviceSetUp {
public:
    explicit DeviceSetUp(platform::HeadlessPlatform& platform) : platform_(platform) {}

    void apply(const scenario::DeviceLanguage& c);
    void apply(const scenario::DeviceNetwork& c);
    void apply(const scenario::DeviceClockSet& c);
    void apply(const scenario::DeviceClockShift& c);
    void apply(const scenario::DeviceTimeZone& c);
    void apply(const scenario::DeviceScreen& c);
    void apply(const scenario::DeviceVersion& c);
    void apply(const scenario::RandomNext& c);
    void apply(const scenario::RandomSeed& c);

private:
    platform::HeadlessPlatform& platform_;
};

}  // namespace runner

namespace scenario {

// The readers of the forms the table does not read in its entry, placed after the words.
// device clock YYYY-MM-DD HH:MM:SS / device clock +SECONDS|-SECONDS
Action readDeviceClock(ArgumentReader& reader);
// device timezone +HH:MM|-HH:MM
Action readDeviceTimeZone(ArgumentReader& reader);

}  // namespace scenario
