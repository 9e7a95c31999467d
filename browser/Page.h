#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/web/WebPlatform.h"

namespace browser {

// The game as the page plays it: one run on the browser platform, the screen and the level as
// JSON for the page to draw, and the player's touches coming back from it.
class Page {
public:
    Page();

    platform::WebPlatform& platform() { return platform_; }

    // Runs the frames due after that much real time; returns how many ran.
    int advance(double realSeconds);

    // {"scene", "paused", "lines": [{"depth", "path", "name", "text", "presses", "picture",
    // "fill", "angle", "role", "titleKey", "refusal"}]}: the screen model with its pictures and
    // roles (platform/ui/ScreenRole.h), and on a button that would change nothing now the reason why.
    std::string screenJson();
    // Touches the pressable button shown at that path (a path of the screen model):
    // {"pressed", "refusal"}, pressed false when the screen shows none there, refusal the reason
    // the press changes nothing ("" when it acts).
    std::string press(const std::string& path);

    // {"inLevel", "timeScale", "frame", "sky", "enemies": [{"id", "x", "y", "z", "facing", "hp", "max",
    // "dead", "shots", "sees", "head": [x, y, z, radius], "body": [...]}], "player": {"x", "y", "z", "hp",
    // "max", "zoomed", "dead", "yaw", "pitch", "weapon", "scoped", "inHand": {"name", "fireInterval", "range",
    // "rounds", "ammo", "reloads", "reloading"}}, "camera": {"at", "forward", "fov"}, "clock": {"total", "remaining"},
    // "outcome": "won" or "lost" once the mission ended, "grenade": {"thrown", "burst": [x, y, z], "radius",
    // "range"}, "world": the environment switched on (WorldSnapshot.h)}: what the view draws, where the
    // engine has it.
    std::string levelJson();
    // {"sounds": [{"clip", "volume", "heard"}], "music", "soundOn"}: the sounds the game played
    // since the last call (heard: not muted), the looping clip that plays now ("" for none) and
    // the sound switch.
    std::string soundsJson();

    // The player's own controls: a turn by degrees right and up, the walking stick (right and
    // forward, -1 to 1, 0 0 to stop), a turn onto a living enemy's head or body. The turns do
    // nothing while the game stands still (paused, the damage prompt).
    bool look(float yawDegrees, float pitchDegrees);
    void stick(float right, float forward);
    bool turnTowards(std::uintptr_t enemyId, bool head);

private:
    platform::WebPlatform platform_;
    std::size_t soundsSeen_ = 0;
};

}  // namespace browser
