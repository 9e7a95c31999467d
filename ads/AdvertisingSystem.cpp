/*
 * Funnels each control overload into one of two senders, one for video callbacks and one for
 * channel callbacks. Both log the command, store the callback in the live AdAndroidMessage if
 * there is one, and then call the host through androidCell. The answer comes back later through
 * that receiver, which has one slot per kind of callback, so a new request replaces an unanswered
 * one.
 */
#include "ads/AdvertisingSystem.h"

#include <utility>

#include "ads/AD.h"
#include "ads/AdAndroidMessage.h"
#include "platform/Engine.h"

namespace ads {

namespace {
void logCell(platform::Engine& e, const std::string& name, const std::string& parameter) {
    e.log().write("============== Cell: " + name + "parame: " + parameter + " ============");
}

// Both names count, so a test video gets its answer in the same way as a real one.
bool isVideoCommand(const std::string& name) { return name == AD::Video || name == AD::TestVideo; }

// Drops the returned result as well as exceptions, so callers cannot tell a failed send from a
// good one.
void sendDroppingFailures(const std::string& name, const std::string& parameter) {
    try {
        (void)AdvertisingSystem::androidCell(name, parameter);
    } catch (...) {
        // A host that fails is treated as one that received the command.
    }
}
}  // namespace

void AdvertisingSystem::control(const std::string& name) { IS_ANDROID(name, "", nullptr); }

void AdvertisingSystem::control(const std::string& name, const std::string& parameter) {
    IS_ANDROID(name, parameter, nullptr);
}

void AdvertisingSystem::control(const std::string& name, ChannelCallback callback) {
    IS_ANDROID_CHANNEL(name, "", std::move(callback));
}

void AdvertisingSystem::control(const std::string& name, const std::string& parameter, ChannelCallback callback) {
    IS_ANDROID_CHANNEL(name, parameter, std::move(callback));
}

void AdvertisingSystem::control(const std::string& name, const std::string& parameter, VideoCallback callback) {
    IS_ANDROID(name, parameter, std::move(callback));
}

void AdvertisingSystem::control(const std::string& name, const std::string& parameter, bool test,
                                VideoCallback callback) {
    // The prefix turns "ADShowVideo" into "TestADShowVideo", which isVideoCommand also accepts.
    IS_ANDROID(test ? "Test" + name : name, parameter, std::move(callback));
}

// Only video commands touch Action, and for them even an empty callback replaces the pending one.
// With any other name the callback passed in is discarded.
void AdvertisingSystem::IS_ANDROID(const std::string& name, const std::string& parameter, VideoCallback callback) {
    if (!platform::Engine::hasCurrent()) return;
    logCell(platform::Engine::current(), name, parameter);
    // Only a live receiver can ever be answered; without one the command still goes out.
    if (isVideoCommand(name) && AdAndroidMessage::instance) AdAndroidMessage::instance->Action = std::move(callback);
    // Sent after the callback is stored, so an answer that arrives during the call finds it.
    sendDroppingFailures(name, parameter);
}

void AdvertisingSystem::IS_ANDROID_CHANNEL(const std::string& name, const std::string& parameter,
                                           ChannelCallback callback) {
    if (!platform::Engine::hasCurrent()) return;
    logCell(platform::Engine::current(), name, parameter);
    // No check of the name here: any command sent this way takes over the channel slot.
    if (AdAndroidMessage::instance) AdAndroidMessage::instance->ActionCh = std::move(callback);
    sendDroppingFailures(name, parameter);
}

// Lets exceptions through and needs a current engine; the two senders check for the engine first
// and catch what is thrown.
platform::HostCallResult AdvertisingSystem::androidCell(const std::string& name, const std::string& parameter) {
    // The host's current activity stands behind this handle; the platform releases it when the
    // call returns, whether or not the call succeeded.
    platform::HostActivity& activity = platform::Engine::current().host();
    return activity.call(name, parameter);
}

}  // namespace ads
