#pragma once

#include <string_view>

namespace fuzzing {

// What a fuzz input may do to a run of the game; each target lets in its own outside input.
enum class Inputs {
    HostMessages,  // callMsg / callFail / callChannel lines
    StoredValues,  // set / set-text lines
};

// Plays a fuzz input, one command a line, on a fresh run of the game in the main menu on an
// in-memory profile that has been through its first run:
//   set KEY=INT          set-text KEY=TEXT       (stored values; before the first other line
//                                                 they are there when the game starts)
//   callMsg TEXT         callFail TEXT           callChannel TEXT   (the host, next frame)
//   press NAME           press #N                (the shown button of that object name, or
//                                                 the N-th shown button, as a touch)
//   frames N             (at most 120; 900 frames in all)
// Lines of the other kind, unknown lines and presses of nothing are skipped. Whatever the
// game throws, or any fault the sanitizers see, is a finding.
void playScript(std::string_view script, Inputs inputs);

}  // namespace fuzzing
