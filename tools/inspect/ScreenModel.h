#pragma once

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/ScreenRole.h"

namespace inspect {

// One shown object worth a line on the screen: it carries a text or a pressable button, or
// something under it does.
struct ScreenLine {
    int depth = 1;                       // 1 for a root object, one more per shown parent
    std::string path;                    // "Root/Panel/Button", unique on one screen (a "#N" after twins)
    std::string name;                    // the object's own name
    std::string text;                    // its shown text, "" for none
    std::vector<std::string> presses;    // "press Type.handler ARG" per listener of a pressable button

    // What a page draws beyond the prompt's lines (the prompt prints none of it):
    const platform::GameObject* object = nullptr;  // the object itself, live until the next frame
    std::string picture{};               // its shown image's picture name, "" for none
    float fill = 1;                      // that image's fill fraction, 0 to 1
    float angle = 0;                     // its turn about the view axis, in degrees
    // What it is to a player, as its scene marked it (platform/ui/ScreenRole.h); unmarked, a
    // pressable button is a Button and a shown image a Picture.
    platform::ScreenRole role = platform::ScreenRole::Plain;
    std::string titleKey{};              // the page's words for a panel's title, "" for none

    bool operator==(const ScreenLine&) const = default;
};

// What the player sees, as the prompt's `screen` shows it and a page draws it: the scene and
// the shown objects, each under its shown parent, in hierarchy order.
struct ScreenModel {
    std::string scene;                   // "" before any scene was loaded
    std::vector<ScreenLine> lines;

    // Which shown objects get a line: those with a text or a pressable button (or one under
    // them), as the prompt lists them; or those and the ones showing a picture, as a page draws them.
    enum class Showing { TextsAndButtons, AlsoPictures };

    // The screen the engine shows now.
    static ScreenModel of(const platform::Engine& engine, Showing showing = Showing::TextsAndButtons);

    bool operator==(const ScreenModel&) const = default;
};

}  // namespace inspect
