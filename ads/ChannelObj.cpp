/*
 * Converts between Channel values and their exact names by searching one table in both directions.
 */
#include "ads/ChannelObj.h"

#include <array>
#include <utility>

namespace ads {

namespace {
constexpr std::array<std::pair<Channel, std::string_view>, 8> kNames{{
    {Channel::Null, "Null"},
    {Channel::vivo, "vivo"},
    {Channel::huawei, "huawei"},
    {Channel::huawei_o, "huawei_o"},
    {Channel::huawei_blank, "huawei_blank"},
    {Channel::test, "test"},
    {Channel::xiaomi, "xiaomi"},
    {Channel::oppo, "oppo"},
}};
}  // namespace

std::optional<Channel> channelFromName(std::string_view name) {
    // The match is case-sensitive: "oppo" is found, "Oppo" gives nothing.
    for (const auto& [value, text] : kNames)
        if (text == name) return value;
    return std::nullopt;
}

std::string_view channelName(Channel c) {
    for (const auto& [value, text] : kNames)
        if (value == c) return text;
    // A value outside the table, such as 8, yields an empty view.
    return {};
}

}  // namespace ads
