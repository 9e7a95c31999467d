// The host activity's calls of the receiver: video watched, video failed, channel JSON,
// in any order and with any text, between touches and frames of the main menu.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/ScriptedRun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::playScript(std::string_view(reinterpret_cast<const char*>(data), size), fuzzing::Inputs::HostMessages);
    return 0;
}
