#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/AnsweringHost.h"
#include "platform/RecentEntries.h"

namespace platform {

// A command the game sent to the host.
struct HostCommand {
    std::string method;
    std::string argument;
    bool failed = false;  // the call failed inside the bridge
};

// The host activity of the headless platform: records every command and answers videos and
// channel requests as it is told. By default it answers nothing, like a host without ads.
class SimulatedHost : public AnsweringHost {
public:
    enum class VideoAnswer { Silent, Watched, Failed };
    enum class ChannelAnswer { Silent, Json, Empty };

    HostCallResult call(std::string_view method, std::string_view argument) override;

    void answerVideos(VideoAnswer a) { video_ = a; }
    void answerChannel(ChannelAnswer a, std::string json = {}) {
        channel_ = a;
        channelJson_ = std::move(json);
    }
    void removeMethod(std::string method) { missing_.insert(std::move(method)); }

    // The latest commands (all of them in a short run); commandRecord() places them in the run.
    const std::vector<HostCommand>& commands() const { return commands_.kept(); }
    const RecentEntries<HostCommand>& commandRecord() const { return commands_; }

private:
    VideoAnswer video_ = VideoAnswer::Silent;
    ChannelAnswer channel_ = ChannelAnswer::Silent;
    std::string channelJson_;
    std::set<std::string, std::less<>> missing_;
    RecentEntries<HostCommand> commands_;
};

}  // namespace platform
