#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum class SystemLanguage {
    Unknown, English, Chinese, ChineseSimplified, ChineseTraditional, Japanese, French, German,
    Spanish, Korean, Russian, Italian, Portuguese,
};

enum class NetworkReachability {
    NotReachable,              // airplane mode, no connection
    ReachableViaCarrierData,   // mobile data
    ReachableViaLocalAreaNetwork,  // wifi or cable
};

// A local date and time with whole seconds and the offset of local time from UTC.
struct LocalDateTime {
    int year = 2026, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int utcOffsetMinutes = 0;
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// The system language a BCP 47 language tag names ("zh-TW", "en-US", "fr"), as a phone reports
// it; case does not matter and "_" may stand for "-". Unknown for a language the enumeration lacks.
SystemLanguage systemLanguageOfTag(std::string_view tag);

// Seconds since 1970-01-01T00:00:00Z of a local date and time.
std::int64_t toUnixSeconds(const LocalDateTime& t);
// The local date and time at a UTC instant, in the given offset.
LocalDateTime fromUnixSeconds(std::int64_t unixSeconds, int utcOffsetMinutes);

// The phone: what the game asks of the device and the operating system.
class Device {
public:
    virtual ~Device() = default;
    // The system language the user chose.
    virtual SystemLanguage systemLanguage() const = 0;
    // Network reachability right now.
    virtual NetworkReachability networkReachability() const = 0;
    // The current local date and time (whole seconds).
    virtual LocalDateTime now() const = 0;
    // The app version as the platform reports it ("1.0").
    virtual std::string appVersion() const = 0;
    // The app's product name.
    virtual std::string productName() const = 0;
    // The app's package identifier ("com.example.game").
    virtual std::string packageId() const = 0;
    // Screen width in pixels.
    virtual int screenWidth() const = 0;
    // Screen height in pixels.
    virtual int screenHeight() const = 0;
    // Asks the system to open an address (a browser or the store).
    virtual void openURL(std::string_view url) = 0;
    // Starts the spinning activity indicator.
    virtual void startBusyIndicator() = 0;
};

}  // namespace platform
