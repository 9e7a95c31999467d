#pragma once

#include "platform/Device.h"

namespace platform {

// The device of the browser: its language, the real clock in the browser's time zone, whether it
// is online, and the window's size. Addresses and the busy indicator show as notices on the page.
class WebDevice : public Device {
public:
    SystemLanguage systemLanguage() const override;
    NetworkReachability networkReachability() const override;
    LocalDateTime now() const override;
    std::string appVersion() const override { return "1.0"; }
    std::string productName() const override { return "Frontline Campaign"; }
    std::string packageId() const override { return "com.frontline.campaign"; }
    int screenWidth() const override;
    int screenHeight() const override;
    void openURL(std::string_view url) override;
    void startBusyIndicator() override;
};

}  // namespace platform
