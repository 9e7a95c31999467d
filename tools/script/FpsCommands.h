#pragma once

#include <string>

#include "tools/script/Check.h"
#include "tools/script/GameSession.h"
#include "tools/script/Command.h"
#include "tools/script/ArgumentReader.h"

namespace script {

// The shooter framework's tester actions and expectations in the level scene. An action that
// needs a living enemy runs frames until one is in play, for at most 60 s of game time; with no
// player in play (not in a level) every action fails at once.
class FpsCommands {
public:
    static constexpr double kEnemyWaitGameSeconds = 60.0;

    explicit FpsCommands(GameSession& session) : session_(session) {}

    void apply(const script::FpsKill& c);
    void apply(const script::FpsShoot& c);
    void apply(const script::FpsHurt& c);
    void apply(const script::FpsZoom& c);
    void apply(const script::FpsSelect& c);
    void apply(const script::FpsAim& c);
    void apply(const script::FpsLook& c);
    // Runs frames until the walk has gone its distance or a collider has stopped it.
    void apply(const script::FpsWalk& c);
    // Whether a shot left, else why not (said at the prompt; a script checks with expect).
    std::string apply(const script::FpsFire& c);
    void apply(const script::FpsGrenade& c);
    // Needs no player: it holds for the rest of the run, levels loaded later included.
    void apply(const script::FpsAttacks& c);

    Check check(const script::expect::FpsHp& e);
    Check check(const script::expect::FpsInHand& e);
    Check check(const script::expect::FpsCarried& e);
    Check check(const script::expect::FpsWeapon& e);

private:
    template <class Fn>
    decltype(auto) withPlayer(const std::string& doing, Fn&& fn);
    template <class Fn>
    void onNextEnemy(const std::string& doing, Fn&& fn);

    GameSession& session_;
};

}  // namespace script

namespace script {

// The readers of the forms the table does not read in its entry, placed after the words.
Action readFpsKill(ArgumentReader& reader);
Action readFpsShoot(ArgumentReader& reader);
Action readFpsAim(ArgumentReader& reader);
Action readFpsLook(ArgumentReader& reader);
Action readFpsWalk(ArgumentReader& reader);

}  // namespace script
