#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "ads/ChannelObj.h"
#include "platform/Services.h"

namespace ads {

using VideoCallback = std::function<void(bool rewarded)>;
using ChannelCallback = std::function<void(const ChannelObj&)>;

// Sends commands to the host's current activity. A failing call is dropped.
class AdvertisingSystem {
public:
    static void control(const std::string& name);
    static void control(const std::string& name, const std::string& parameter);
    static void control(const std::string& name, ChannelCallback callback);
    static void control(const std::string& name, const std::string& parameter, ChannelCallback callback);
    static void control(const std::string& name, const std::string& parameter, VideoCallback callback);
    static void control(const std::string& name, const std::string& parameter, bool test, VideoCallback callback);
    // Takes a bool and nothing that merely converts to one, so a lambda picks a callback overload.
    template <class Bool>
        requires std::same_as<Bool, bool>
    static void control(const std::string& name, const std::string& parameter, Bool test) {
        IS_ANDROID(test ? "Test" + name : name, parameter, nullptr);
    }

    static void IS_ANDROID(const std::string& name, const std::string& parameter, VideoCallback callback);
    static void IS_ANDROID_CHANNEL(const std::string& name, const std::string& parameter, ChannelCallback callback);
    static platform::HostCallResult androidCell(const std::string& name, const std::string& parameter);
};

}  // namespace ads
