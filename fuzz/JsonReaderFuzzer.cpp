// Any bytes read as JSON and as a tuning: refused with one short line, or read whole and read
// back the same from its own writing; never a crash, a hang or a message the size of the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/tuning/Tuning.h"
#include "tools/json/Reader.h"

namespace {

// A path cut to 4 echoes, a token to one, and the words around them.
constexpr std::size_t kMostMessageBytes = 600;

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    json::Limits limits;
    limits.maxDepth = 16;
    const json::Document d = json::parse(text, "fuzz.json", limits);
    if (d.value) {
        check(d.error.empty());
        json::Limits roomy = limits;
        roomy.maxBytes = std::size_t{64} << 20;
        const json::Document again = json::parse(d.value->dump(), "", roomy);
        check(again.value && *again.value == *d.value);
    } else {
        check(!d.error.empty() && d.error.size() <= kMostMessageBytes && d.error.find('\n') == std::string::npos);
    }
    static const tuning::Tuning base = tuning::Tuning::defaults();
    const tuning::TuningRead read = tuning::readTuning(std::string(text), base);
    check(read.tuning.has_value() == read.error.empty());
    check(read.error.size() <= kMostMessageBytes);
    return 0;
}
