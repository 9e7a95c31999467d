/*
 * Hands out a stream's lines one by one, without the carriage return of CRLF endings.
 */
#include "app/play/StreamLineReader.h"

namespace play {

std::optional<std::string> StreamLineReader::next() {
    std::string line;
    if (!std::getline(in_, line)) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace play
