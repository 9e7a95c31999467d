#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/explore/ExploredGame.h"

namespace explore {

// One move of the explorer: the lines it runs, as a scenario file holds them.
struct Move {
    std::string label{};             // how the map's edges name it
    std::vector<std::string> lines{};  // the first is the move itself; the rest let the game run on
    std::vector<std::string> runs{};   // the handlers a press runs (every listener of the button)
    bool listed = false;             // a press the screen listed: any error of it is the game's
    bool onward = false;             // leads on through a mission when nothing new is in reach
    bool repeatFirst = false;        // its first line runs again until the game refuses it
    bool restarts = false;           // starts the app again on the profile as it stands
    bool onlyTime = false;           // lets game time pass and nothing else
    bool operator==(const Move&) const = default;
};

using Path = std::vector<Move>;

// The device and host settings the moves so far have made, which the screen does not show.
struct Settings {
    std::string video = "silent";
    std::string network = "wifi";
    std::string language = "English";
    std::string key() const { return video + "," + network + "," + language; }
    void follow(const Move& move);
};

// Every move the explorer may make on this screen, in a fixed order: the presses the screen
// lists, the host's answers, the device clock moved, the network and the language switched,
// the app started again, time let pass and, in a level that runs, the framework's actions.
std::vector<Move> movesOn(const Screen& screen, const Settings& settings, const std::vector<std::string>& boot);

// The press just made, made ten times more where the screen still lists it: what gets a
// profile deep cheaply (a video's reward watched again and again), as counts past a few are
// the same state to the search.
std::optional<Move> repeated(const Move& press, const Screen& screen);

// The lines that start the app: the boot scene until the main menu is up.
std::vector<std::string> defaultBoot();

}  // namespace explore
