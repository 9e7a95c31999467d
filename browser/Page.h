#pragma once

#include <cstdint>
#include <string>

#include "platform/web/WebPlatform.h"

namespace browser {

// The game as the page plays it: one run on the browser platform, the screen and the level as
// JSON for the page to draw, and the player's touches and shots coming back from it.
class Page {
public:
    Page();

    platform::WebPlatform& platform() { return platform_; }

    // Runs the frames due after that much real time; returns how many ran.
    int advance(double realSeconds);

    // {"scene", "paused", "lines": [{"depth", "path", "name", "text", "presses", "picture",
    // "fill", "angle", "refusal"}]}: the screen model with its pictures, and on a button that
    // would change nothing now the reason why.
    std::string screenJson();
    // Touches the pressable button shown at that path (a path of the screen model):
    // {"pressed", "refusal"}, pressed false when the screen shows none there, refusal the reason
    // the press changes nothing ("" when it acts).
    std::string press(const std::string& path);

    // {"inLevel", "enemies": [{"id", "x", "z", "hp", "max", "dead"}], "player": {"x", "z", "hp",
    // "max", "zoomed"}}: where the engine has the level's enemies and player, seen from above.
    std::string levelJson();
    // Aims at the living enemy of that id (its head or its body) and fires the weapon in hand
    // once; false when there is no such enemy or no player.
    bool shoot(std::uintptr_t enemyId, bool head);

private:
    platform::WebPlatform platform_;
};

}  // namespace browser
