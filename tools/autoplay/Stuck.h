#pragma once

#include <string>

namespace autoplay {

// Thrown when the player cannot go on by the game's own rules (no energy left on its last day,
// a mission failed too often, nothing left to fire): the run ends as stuck, with the reason. A
// fault of the game or of a move is a inspect::ScenarioError instead.
struct Stuck {
    std::string why;
};

}  // namespace autoplay
