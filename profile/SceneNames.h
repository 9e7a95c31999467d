#pragma once

// The names the game's scenes are registered and loaded under. They live at the bottom of the
// game, so that a controller can load a scene by name without seeing how it is built; the scene
// builders (scenes/) register themselves under these same names.
namespace scenes {

inline constexpr const char* kBootScene = "Boot";
inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kGameScene = "Game";

}  // namespace scenes
