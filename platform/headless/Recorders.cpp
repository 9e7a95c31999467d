/*
 * Keeps log lines and supplies random draws that repeat for a given seed.
 */
#include "platform/headless/Recorders.h"

namespace platform {

void MemoryLog::write(std::string_view line) {
    lines_.push(std::string(line));
    if (copyTo_) {
        std::fwrite(line.data(), 1, line.size(), copyTo_);
        std::fputc('\n', copyTo_);
        std::fflush(copyTo_);
    }
}

int ScriptedRandom::range(int minInclusive, int maxExclusive) {
    // Forced values skip both the bounds and the generator.
    if (!forced_.empty()) {
        int v = forced_.front();
        forced_.pop_front();
        return v;
    }
    // Equal bounds, such as 3 and 3, give 3 without a draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(gen_);
}

float ScriptedRandom::value01() {
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    return d(gen_);
}

}  // namespace platform
