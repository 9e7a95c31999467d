#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <campaign/platform/AnsweringHost.h>
#include <campaign/platform/Device.h>
#include <campaign/platform/Engine.h>
#include <campaign/platform/KeyValueStore.h>
#include <campaign/platform/Services.h>

// What a binding to a real engine makes itself: here the smallest versions that run the game.
namespace example {

// The profile in memory. What reaches "the disk" is the state as of the last commit, so the
// check below sees what a phone would keep, not just what was written.
class InMemoryStore : public platform::KeyValueStore {
public:
    std::int32_t getInt(std::string_view key) const override;
    void setInt(std::string_view key, std::int32_t value) override;
    std::string getText(std::string_view key) const override;
    void setText(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    std::optional<platform::StoredValue> get(std::string_view key) const override;
    std::vector<platform::StoredEntry> entries() const override;
    platform::CommitResult commit() override;

    // The integer under the key at the last commit, or nothing.
    std::optional<std::int32_t> committedInt(const std::string& key) const;
    std::size_t commits() const { return commits_; }

private:
    using Values = std::map<std::string, platform::StoredValue, std::less<>>;
    Values values_;
    Values committed_;
    std::size_t writesSinceCommit_ = 0;
    std::size_t commits_ = 0;
};

// A phone in English on wifi, whose clock starts at a fixed date and runs with the engine's real time.
class FixedDevice : public platform::Device {
public:
    void followClockOf(const platform::Engine& engine) { engine_ = &engine; }

    platform::SystemLanguage systemLanguage() const override { return platform::SystemLanguage::English; }
    platform::NetworkReachability networkReachability() const override {
        return platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    platform::LocalDateTime now() const override;
    std::string appVersion() const override { return "1.0"; }
    std::string productName() const override { return "Frontline Campaign"; }
    std::string packageId() const override { return "com.example.consumer"; }
    int screenWidth() const override { return 1080; }
    int screenHeight() const override { return 1920; }
    void openURL(std::string_view url) override { opened.emplace_back(url); }
    void startBusyIndicator() override {}

    std::vector<std::string> opened;

private:
    const platform::Engine* engine_ = nullptr;
};

// A host on a device without ads, as makeEngine expects (an AnsweringHost): it takes every
// command and answers a video request at once with its failure, through an engine message to
// the game's receiver object (platform::kHostReceiverObject), as a real host answers.
class NoAdsHost : public platform::AnsweringHost {
public:
    platform::HostCallResult call(std::string_view method, std::string_view argument) override;

    std::vector<std::string> commands;
};

}  // namespace example
