#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/script/Command.h"

namespace autoplay {

// One move of the simulated player as a value of the scenario language, with the line that
// says it in a recording. The value is the one that reading the line back gives, so a run and
// the replay of its recording act alike.
struct Move {
    script::Action action;
    std::string line;
};

namespace moves {

Move start();
// `press Type.handler [ARG]`; the argument a word or a whole number, as the button passes it.
Move press(std::string_view typeAndHandler, std::string_view arg = {});
Move answerVideos(bool watched);
Move moveClock(std::int64_t seconds);
Move select(std::int32_t weapon);
Move zoom(bool on);
Move aimAt(script::BodyPart part, std::int32_t distance);
Move aimAtNothing();
// Degrees right and up, kept to the hundredth the line writes.
Move look(double yawDegrees, double pitchDegrees);
Move fire();
Move throwGrenade();

}  // namespace moves

}  // namespace autoplay
