/*
 * Records each command, then answers video and channel requests according to the chosen settings,
 * or not at all.
 */
#include "platform/headless/SimulatedHost.h"

namespace platform {

HostCallResult SimulatedHost::call(std::string_view method, std::string_view argument) {
    bool missing = missing_.contains(method);
    // Recorded before the early returns, so failed and unanswered commands are kept too.
    commands_.push({std::string(method), std::string(argument), missing});
    if (missing) return {false, "java.lang.NoSuchMethodError: " + std::string(method)};
    if (!canAnswer()) return {};
    if (method == "ADShowVideo" || method == "TestADShowVideo") {
        // Silent matches neither test, so the call succeeds unanswered.
        if (video_ == VideoAnswer::Watched) answer("callMsg", "reward");
        if (video_ == VideoAnswer::Failed) answer("callFail", "video closed");
    } else if (method == "onChannelInfo") {
        if (channel_ == ChannelAnswer::Json) answer("callChannel", channelJson_);
        if (channel_ == ChannelAnswer::Empty) answer("callChannel", "");
    }
    return {};
}

}  // namespace platform
