#pragma once

#include <string>
#include <vector>

#include "platform/Engine.h"

namespace runner {

// One shown object worth a line on the screen: it carries a text or a pressable button, or
// something under it does.
struct ScreenLine {
    int depth = 1;                       // 1 for a root object, one more per shown parent
    std::string path;                    // "Root/Panel/Button", unique on one screen (a "#N" after twins)
    std::string name;                    // the object's own name
    std::string text;                    // its shown text, "" for none
    std::vector<std::string> presses;    // "press Type.handler ARG" per listener of a pressable button
};

// What the player sees, as the prompt's `screen` shows it and a page draws it: the scene and
// the shown objects, each under its shown parent, in hierarchy order.
struct ScreenModel {
    std::string scene;                   // "" before any scene was loaded
    std::vector<ScreenLine> lines;

    // The screen the engine shows now.
    static ScreenModel of(const platform::Engine& engine);
};

}  // namespace runner
