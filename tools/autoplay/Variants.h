#pragma once

#include <string>
#include <vector>

#include "tools/autoplay/AutoplayOptions.h"
#include "tools/tuning/Tuning.h"

namespace autoplay {

// One tuning the runs are played with: the given one, or each side of a comparison, or each
// value of a sweep, all on the same seeds.
struct Variant {
    std::string label;  // "defaults", the file's name, or "KEY=VALUE"
    tuning::Tuning tuning;
};

struct Variants {
    std::vector<Variant> list;
    std::string sweepKey;  // set for a sweep
    std::string error;     // names the option and what is wrong
};

// The variants the options ask for: --tuning (or the defaults), and --compare's file or
// --sweep's values over it.
Variants variantsOf(const AutoplayOptions& options);

// "V1,V2,..." or "FROM:TO:STEP" into the values' texts; nothing when malformed.
std::vector<std::string> sweepValues(const std::string& text);

}  // namespace autoplay
