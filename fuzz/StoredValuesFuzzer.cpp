// Values read back from the profile, as a damaged or edited profile can hold them: the daily
// reward's and the wheel's timestamps, the weapon names, levels, counts and progress, then
// touches through the screens that read them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/ScriptedRun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::playScript(std::string_view(reinterpret_cast<const char*>(data), size), fuzzing::Inputs::StoredValues);
    return 0;
}
