#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/headless/Recorders.h"

namespace explore {

// The scenes a run of the game registers; the game's own unless a test gives a fixture.
using SceneRegistration = std::function<void(platform::Engine&)>;

// A button as the screen lists it: where it sits and the press lines of its listeners.
struct ScreenButton {
    std::string panel;                  // the shown object under the scene's root that holds it
    std::vector<std::string> presses;   // "press Type.handler ARG", one per listener
};

// What the player sees, with the texts left out: they carry counts and timers that would
// make every frame a new state.
struct Screen {
    std::string scene;
    std::vector<std::string> panels;    // the shown objects under the roots, in hierarchy order
    std::vector<ScreenButton> buttons;  // the pressable ones, in hierarchy order
    double timeScale = 1;
};

struct LineResult {
    enum class Kind { Done, Refused, Fault };
    Kind kind = Kind::Done;
    std::string message;  // why it was refused, or what failed
};

// What a run of the game is, just after the app started, beyond the screen: the profile, the
// device's clock, the engine's draws. A game started again from it is the game it was taken of.
struct Snapshot {
    std::vector<platform::StoredEntry> profile;
    std::int64_t clock = 0;  // the device's Unix seconds
    platform::ScriptedRandom random;  // the engine's random source, as it stood
};

// One run of the game on a profile in memory, driven by lines of the scenario language exactly
// as `campaign run` carries them out, so that a path of lines replays to the same state.
class ExploredGame {
public:
    explicit ExploredGame(const SceneRegistration& registerScenes);
    // A run on the snapshot's profile, clock and draws, not started yet.
    ExploredGame(const SceneRegistration& registerScenes, const Snapshot& from);
    ~ExploredGame();
    ExploredGame(const ExploredGame&) = delete;
    ExploredGame& operator=(const ExploredGame&) = delete;

    // One line. A press the screen listed that fails, and whatever the game throws, is the
    // game's fault; a line the state does not allow (no enemy to shoot) is refused.
    LineResult run(std::string_view line, bool listedOnScreen = false);
    Screen screen() const;
    // Whether the game says a press of this line would change nothing now (a locked mission, too
    // little cash): such a press reaches its handler without its doing its work.
    bool pressRefused(std::string_view pressLine);
    // A hash of all the player sees, texts included unless `texts` is false, and of the
    // profile: a press that leaves it as it was changed nothing.
    std::uint64_t fingerprint(bool texts = true) const;
    std::vector<platform::StoredEntry> profile() const;
    std::int64_t frames() const;
    Snapshot snapshot() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// The handlers each scene can run: the press line of every listener of every button a fresh
// load of the scene builds, shown or not, and the host's callbacks on its receiver as
// "host send callMsg" (under the scene that builds the receiver). Sorted, by scene.
std::map<std::string, std::vector<std::string>> handlersByScene(const SceneRegistration& registerScenes);

// The game's three scenes.
SceneRegistration gameScenes();

}  // namespace explore
