#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/RecentEntries.h"

namespace platform {

// The device of the headless platform: every value is a plain setting with a safe default.
class HeadlessDevice : public Device {
public:
    // Real seconds since the run began, from the engine; the clock runs on with it.
    explicit HeadlessDevice(std::function<double()> realTime = {});

    SystemLanguage systemLanguage() const override { return language_; }
    NetworkReachability networkReachability() const override { return network_; }
    LocalDateTime now() const override;
    std::string appVersion() const override { return version_; }
    std::string productName() const override { return productName_; }
    std::string packageId() const override { return packageId_; }
    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    void openURL(std::string_view url) override { opened_.push(std::string(url)); }
    void startBusyIndicator() override { ++busyIndicatorStarts_; }

    void setRealTimeSource(std::function<double()> realTime) { realTime_ = std::move(realTime); }
    void setLanguage(SystemLanguage l) { language_ = l; }
    void setNetwork(NetworkReachability n) { network_ = n; }
    // Sets the local date and time; the clock then runs on with real time.
    void setClock(const LocalDateTime& t);
    void moveClock(std::int64_t seconds) { unixAtSet_ += seconds; }
    // Changes the offset from UTC (a time-zone or daylight-saving change) without moving the instant.
    void setUtcOffset(int minutes) { offsetMinutes_ = minutes; }
    void setScreen(int w, int h) { width_ = w, height_ = h; }
    void setVersion(std::string v) { version_ = std::move(v); }

    const std::vector<std::string>& opened() const { return opened_.recent().kept(); }
    const RecentAndDistinct<std::string>& openedRecord() const { return opened_; }
    int busyIndicatorStarts() const { return busyIndicatorStarts_; }

private:
    double realNow() const { return realTime_ ? realTime_() : 0.0; }

    std::function<double()> realTime_;
    // A fresh run's device speaks English and is on wifi, so every feature is reachable.
    SystemLanguage language_ = SystemLanguage::English;
    NetworkReachability network_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    // A fixed date keeps runs repeatable: 2026-06-01 10:00:00 at UTC+00:00.
    std::int64_t unixAtSet_ = 1780308000;
    double realAtSet_ = 0;
    int offsetMinutes_ = 0;
    // A common phone screen, portrait.
    int width_ = 1080, height_ = 1920;
    std::string version_ = "1.0";
    std::string productName_ = "Frontline Campaign";
    std::string packageId_ = "com.frontline.campaign";
    RecentAndDistinct<std::string> opened_;
    int busyIndicatorStarts_ = 0;
};

}  // namespace platform
