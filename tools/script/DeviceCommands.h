#pragma once

#include <string_view>

#include "tools/script/Command.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tools/script/ArgumentReader.h"

namespace script {

// The name `device language` takes for a system language ("ChineseSimplified").
std::string_view languageName(platform::SystemLanguage language);

// A scenario's date and time as the device's local one (its offset left at 0 for the caller).
platform::LocalDateTime localDateTimeOf(const script::ClockTime& time);

// `device ...` and `random next`: the headless device's settings and the forced draws.
class DeviceSetUp {
public:
    explicit DeviceSetUp(platform::HeadlessPlatform& platform) : platform_(platform) {}

    void apply(const script::DeviceLanguage& c);
    void apply(const script::DeviceNetwork& c);
    void apply(const script::DeviceClockSet& c);
    void apply(const script::DeviceClockShift& c);
    void apply(const script::DeviceTimeZone& c);
    void apply(const script::DeviceScreen& c);
    void apply(const script::DeviceVersion& c);
    void apply(const script::RandomNext& c);
    void apply(const script::RandomSeed& c);

private:
    platform::HeadlessPlatform& platform_;
};

}  // namespace script

namespace script {

// The readers of the forms the table does not read in its entry, placed after the words.
// device clock YYYY-MM-DD HH:MM:SS / device clock +SECONDS|-SECONDS
Action readDeviceClock(ArgumentReader& reader);
// device timezone +HH:MM|-HH:MM
Action readDeviceTimeZone(ArgumentReader& reader);

}  // namespace script
