// Scenario files and prompt lines: the parser takes any bytes and never throws.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/script/ScenarioParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)script::parseScenario(text, "fuzz.scn");
    return 0;
}
