/*
 * Escapes text one character at a time in a single pass, so the ampersands it writes are never
 * escaped again.
 */
#include "tools/inspect/HtmlText.h"

namespace inspect {

std::string escapeHtml(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace inspect
