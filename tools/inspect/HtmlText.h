#pragma once

#include <string>
#include <string_view>

namespace inspect {

// Text as it may stand in an HTML or SVG document's text or quoted attribute: & < > " escaped.
std::string escapeHtml(std::string_view text);

}  // namespace inspect
