#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "tools/script/SessionJournal.h"
#include "tools/script/CommandExecutor.h"
#include "tools/script/GameSession.h"
#include "tools/autoplay/Ledger.h"
#include "tools/autoplay/Move.h"

namespace autoplay {

// A player's hands on one run of the game: every move is a line of the scenario language (a
// press of a button the screen lists, an fps action, a host answer, the device clock), carried
// out as `campaign run` carries it out and, when asked, kept as a scenario that replays it.
// The eyes read what the screen and the profile show; they never write.
class GameDriver {
public:
    explicit GameDriver(std::unique_ptr<platform::KeyValueStore> store);

    // Keeps the run as a scenario from here on: the device and the profile as they are now.
    void startJournal();
    // The scenario so far, with the expectations of the state at its end.
    std::string journal();

    // Carries out one move as `campaign run` carries out its line; a move the game refuses
    // throws inspect::ScenarioError.
    void make(const Move& move);
    // `press Type.handler [ARG]` when a button the screen lists is bound to it; false otherwise.
    bool pressIfListed(std::string_view typeAndHandler, std::string_view arg = {});
    bool listed(std::string_view typeAndHandler, std::string_view arg = {});
    // Lets frames pass, as a player who waits.
    void idle(std::int64_t frames);
    // Frames until the condition holds, at most `seconds` of real time; whether it held.
    bool idleUntil(const std::function<bool()>& done, double seconds);

    platform::Engine& engine() { return session_.engine(); }
    const platform::KeyValueStore& profile() { return session_.platform().store(); }
    script::GameSession& session() { return session_; }
    std::int64_t deviceUnixSeconds();
    std::int64_t moves() const { return moves_; }
    // Frames played so far (the device clock's jumps are no frames).
    std::int64_t frames() const { return frames_; }
    double framesPerSecond() { return static_cast<double>(session_.framesFor(1)); }

    // Each change of what the player holds goes from here on into this ledger (none: nowhere),
    // under the flow set when it is seen.
    void account(Ledger* ledger);
    void setFlow(Flow flow) { observe(), flow_ = flow; }
    Flow flow() const { return flow_; }
    Holdings holdings();

private:
    script::GameSession session_;
    std::ostringstream discarded_;
    script::CommandExecutor executor_;
    std::unique_ptr<script::SessionJournal> journal_;
    std::int64_t moves_ = 0;
    std::int64_t frames_ = 0;
    Ledger* ledger_ = nullptr;
    Flow flow_ = Flow::Other;
    Holdings seen_{};

    void observe();
};

// The flow of what the player does for as long as it lives; the one before it again after.
class FlowScope {
public:
    FlowScope(GameDriver& driver, Flow flow) : driver_(driver), before_(driver.flow()) { driver.setFlow(flow); }
    ~FlowScope() { driver_.setFlow(before_); }
    FlowScope(const FlowScope&) = delete;
    FlowScope& operator=(const FlowScope&) = delete;

private:
    GameDriver& driver_;
    Flow before_;
};

// The first live component of a type in the loaded scenes, or nullptr.
template <class T>
T* firstLive(platform::Engine& e) {
    for (T* c : e.findObjectsOfType<T>(true))
        if (!c->destroyed() && !c->gameObject().destroyed()) return c;
    return nullptr;
}

bool shown(const platform::GameObject* object);

}  // namespace autoplay
