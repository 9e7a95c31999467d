#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ads {

// The distribution channel the host reports.
enum class Channel : std::int32_t { Null = 0, vivo = 1, huawei = 2, huawei_o = 3, huawei_blank = 4, test = 5, xiaomi = 6, oppo = 7 };

// The exact name of a channel value, or nothing.
std::optional<Channel> channelFromName(std::string_view name);
std::string_view channelName(Channel c);

// The channel information handed to channel callbacks.
class ChannelObj {
public:
    ChannelObj() = default;
    ChannelObj(Channel initChannel, std::string mail, bool moreGames, bool ysclBtn, bool showMail)
        : initChannel(initChannel), mail(std::move(mail)), moreGames(moreGames), ysclBtn(ysclBtn), showMail(showMail) {}

    Channel initChannel = Channel::Null;
    std::string mail;
    bool moreGames = false;
    bool ysclBtn = false;
    bool showMail = false;
};

}  // namespace ads
