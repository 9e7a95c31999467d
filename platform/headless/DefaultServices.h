#pragma once

#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnsweringHost.h"
#include "platform/BindingServices.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Services.h"
#include "platform/headless/Recorders.h"
#include "platform/store/MemoryStore.h"

namespace platform {

// The system language of a POSIX locale name ("zh_TW.UTF-8", "en_GB@euro", "C").
SystemLanguage systemLanguageOfLocale(std::string_view locale);

// The computer the binding runs on, as the phone: its clock and time zone, its language (from
// LC_ALL, LC_MESSAGES or LANG), a network that is there, a portrait screen of the given size.
class SystemDevice : public Device {
public:
    SystemDevice(int width = 1080, int height = 1920) : width_(width), height_(height) {}
    SystemLanguage systemLanguage() const override;
    NetworkReachability networkReachability() const override { return NetworkReachability::ReachableViaLocalAreaNetwork; }
    LocalDateTime now() const override;
    std::string appVersion() const override { return "1.0"; }
    std::string productName() const override { return "Frontline Campaign"; }
    std::string packageId() const override { return "com.example.campaign"; }
    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    // Noted, not opened: a binding that can open addresses gives a device of its own.
    void openURL(std::string_view url) override { opened.emplace_back(url); }
    void startBusyIndicator() override {}

    std::vector<std::string> opened;

private:
    int width_;
    int height_;
};

// The host of a device without ads: every command is taken (and noted), and a video asked for is
// answered at once as not shown (callFail), so the game never waits for one.
class NoAdsHost : public AnsweringHost {
public:
    HostCallResult call(std::string_view method, std::string_view argument) override;

    std::vector<std::string> commands;  // "METHOD ARGUMENT"
};

// The log on standard error, a line each.
class StandardErrorLog : public Log {
public:
    void write(std::string_view line) override;
};

// Services a binding can take as they are and replace one by one: give the engine the defaults'
// services() with any of them swapped, or take makeEngine() for all of them. The profile is kept
// in memory (a binding that keeps it gives its own store, or platform::SqliteStore).
struct DefaultServices {
    MemoryStore store;
    NoAdsHost host;
    SystemDevice device;
    StandardErrorLog log;
    RecordingAnalytics analytics;
    ScriptedRandom random{std::random_device{}()};
    HeadlessAndroid android;

    BindingServices services() { return {store, host, device, log, analytics, random, android}; }
    std::unique_ptr<Engine> makeEngine() { return platform::makeEngine(services()); }
};

}  // namespace platform
