#pragma once

#include "platform/AnsweringHost.h"

namespace platform {

// The Android host, simulated on the page: a video request asks the player in a dialog and is
// answered as the player chooses; advertising, message-box and store commands show as short
// notices; the channel request is answered at once with a fixed channel.
class WebHost : public AnsweringHost {
public:
    HostCallResult call(std::string_view method, std::string_view argument) override;

    // The player's answer in the video dialog.
    void answerVideo(bool watched);

    // What the page's host reports as its channel.
    static constexpr const char* kChannelJson =
        R"({"channelName":"test","mail":"support@frontline.example","moreGames":true,"ysclBtn":true,"showMail":true})";

private:
    bool videoAsked_ = false;
};

}  // namespace platform
