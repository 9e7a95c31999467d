#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/RecentEntries.h"
#include "platform/Services.h"

namespace platform {

// A command the game sent to the host.
struct HostCommand {
    std::string method;
    std::string argument;
    bool failed = false;  // the call failed inside the bridge
};

// The host activity of the headless platform: records every command and answers videos and
// channel requests as it is told. By default it answers nothing, like a host without ads.
class SimulatedHost : public HostActivity {
public:
    enum class VideoAnswer { Silent, Watched, Failed };
    enum class ChannelAnswer { Silent, Json, Empty };

    // The game's receiver, addressed as the host addresses it: by object name and method.
    using Deliver = std::function<void(const std::string& method, const std::string& text)>;
    void setDeliver(Deliver deliver) { deliver_ = std::move(deliver); }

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
    Deliver deliver_;
    VideoAnswer video_ = VideoAnswer::Silent;
    ChannelAnswer channel_ = ChannelAnswer::Silent;
    std::string channelJson_;
    std::set<std::string, std::less<>> missing_;
    RecentEntries<HostCommand> commands_;
};

}  // namespace platform
