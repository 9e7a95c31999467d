#pragma once

#include <cstdint>

namespace mission {

// The star result of a completed mission from its two optional objectives and the best
// result stored so far: never below 1 and never below what is stored.
class StarJudgement {
public:
    static std::int32_t stars(bool secondObjectiveMet, bool thirdObjectiveMet, std::int32_t storedStars);
};

}  // namespace mission
