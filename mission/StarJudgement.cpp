/*
 * Rates a completed mission from one to three stars, never below a stored two or three.
 */
#include "mission/internal/StarJudgement.h"

namespace mission {

std::int32_t StarJudgement::stars(bool secondObjectiveMet, bool thirdObjectiveMet, std::int32_t storedStars) {
    if (secondObjectiveMet && thirdObjectiveMet) return 3;
    // One objective met gives 2, but a stored 3 stays 3.
    if (secondObjectiveMet || thirdObjectiveMet) return storedStars == 3 ? 3 : 2;
    if (storedStars == 3) return 3;
    return storedStars == 2 ? 2 : 1;
}

}  // namespace mission
