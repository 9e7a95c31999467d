#pragma once

#include <string_view>

#include "ads/ChannelObj.h"

namespace ads {

// Reads the host's channel information (a JSON object) into `into`, taking "channelName",
// "mail", "moreGames", "ysclBtn" and "showMail" in that order. Stops at the first key that is
// missing, of another JSON type or (for "channelName") no channel's exact name; what was taken
// before it stays. Text that is not a JSON object takes nothing. Returns true when all five
// were taken. Any text is survived: nothing throws, nested values are skipped, not built.
bool readChannelInfo(std::string_view json, ChannelObj& into);

}  // namespace ads
