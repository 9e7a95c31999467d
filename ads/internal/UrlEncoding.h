#pragma once

#include <string>
#include <string_view>

namespace ads {

// Percent-encodes a query value: letters, digits and "-._~" stay, every other byte becomes %XX.
std::string urlEncode(std::string_view value);

}  // namespace ads
