/*
 * Hands out input line by line, dropping one trailing '\r' so CRLF text reads like LF.
 */
#include "tools/prompt/StreamLineReader.h"

namespace prompt {

std::optional<std::string> StreamLineReader::next() {
    std::string line;
    if (!std::getline(in_, line)) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace prompt
