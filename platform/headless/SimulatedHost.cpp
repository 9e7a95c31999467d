/*
 * Records each command, then plays the host's part by answering through deliver_ before call()
 * returns, so the receiver runs inside the game's own call.
 */
#include "platform/headless/SimulatedHost.h"

namespace platform {

HostCallResult SimulatedHost::call(std::string_view method, std::string_view argument) {
    bool missing = missing_.contains(method);
    // Recorded ahead of both early returns, so a command to a removed method still appears, marked
    // failed.
    commands_.push({std::string(method), std::string(argument), missing});
    if (missing) return {false, "java.lang.NoSuchMethodError: " + std::string(method)};
    if (!deliver_) return {};
    if (method == "ADShowVideo" || method == "TestADShowVideo") {
        if (video_ == VideoAnswer::Watched) deliver_("callMsg", "reward");
        if (video_ == VideoAnswer::Failed) deliver_("callFail", "video closed");
    } else if (method == "onChannelInfo") {
        if (channel_ == ChannelAnswer::Json) deliver_("callChannel", channelJson_);
        if (channel_ == ChannelAnswer::Empty) deliver_("callChannel", "");
    }
    return {};
}

}  // namespace platform
