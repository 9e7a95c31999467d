/*
 * Plays one run of the game by carrying out moves and letting frames pass, and keeps the books on
 * both. Moves go through the script executor, waits go straight to the session, and both end in
 * `observe`, which compares the profile's holdings with the last ones seen and records the
 * differences under the current flow. A started journal receives every move and frame count in the
 * order played, which is what makes the run replayable. Buttons are found by matching the type,
 * handler and argument of the listeners bound to them.
 */
#include "tools/autoplay/GameDriver.h"

#include "tools/inspect/ButtonListing.h"
#include "tools/inspect/ScenarioError.h"
#include "platform/ui/Ui.h"
#include "profile/ProfileKeys.h"
#include "scenes/Scenes.h"

namespace autoplay {

namespace {

// The word a listing shows for a listener's argument, for the arguments the game's buttons take.
std::string argumentOf(const platform::ButtonListener& l) {
    if (auto* i = std::get_if<std::int64_t>(&l.arg)) return std::to_string(*i);
    if (auto* s = std::get_if<std::string>(&l.arg)) return *s;
    if (auto* o = std::get_if<platform::GameObject*>(&l.arg)) return *o ? (*o)->name() : "none";
    // Other argument kinds give the empty word, which is also the default `arg` of `listed`, so a
    // button without an argument is found when none is asked for.
    return {};
}

}  // namespace

bool shown(const platform::GameObject* object) {
    return object && !object->destroyed() && object->activeInHierarchy();
}

// The executor is handed both the session and the discarded stream, so the header has to declare
// those two members before it.
GameDriver::GameDriver(std::unique_ptr<platform::KeyValueStore> store)
    : session_(std::move(store), scenes::registerScenes), executor_(session_, discarded_) {}

void GameDriver::startJournal() {
    journal_ = std::make_unique<script::SessionJournal>(session_, "# Played by campaign autoplay; `campaign run` replays it.");
}

std::string GameDriver::journal() { return journal_ ? journal_->scenario(session_) : std::string(); }

void GameDriver::make(const Move& move) {
    // A refused move throws here, before it is counted or journalled, so the journal holds only
    // moves that were carried out.
    executor_.execute(script::Command{1, move.line, move.action});
    // Nothing reads the executor's output; emptying the stream keeps it from growing over a long
    // run.
    discarded_.str("");
    ++moves_;
    if (journal_) journal_->add(move.line);
    observe();
}

Holdings GameDriver::holdings() {
    namespace keys = profile::keys;
    // The order has to follow the `Holding` enum, because `observe` turns an array index into a
    // `Holding`.
    const platform::KeyValueStore& s = profile();
    return {s.getInt(keys::kCash), s.getInt(keys::kGold), s.getInt(keys::kEnergy), s.getInt(keys::kGrenade),
            s.getInt(keys::kHealthKit)};
}

void GameDriver::account(Ledger* ledger) {
    // Pending changes go to the old ledger first. The baseline is then read afresh, since
    // `observe` leaves `seen_` alone while there is no ledger.
    observe();
    ledger_ = ledger;
    seen_ = holdings();
}

void GameDriver::observe() {
    if (!ledger_) return;
    const Holdings now = holdings();
    // Cash going from 500 to 350 under Flow::Weapon is recorded as -150. Only the net change since
    // the last look is seen.
    for (std::size_t h = 0; h < kHoldings; ++h)
        if (now[h] != seen_[h]) ledger_->record(flow_, static_cast<Holding>(h), now[h] - seen_[h]);
    seen_ = now;
}

bool GameDriver::listed(std::string_view typeAndHandler, std::string_view arg) {
    // Split at the first dot: "GameManager._NextButton" gives the type "GameManager" and the
    // handler "_NextButton".
    const std::size_t dot = typeAndHandler.find('.');
    const std::string_view type = typeAndHandler.substr(0, dot), handler = typeAndHandler.substr(dot + 1);
    for (platform::Button* b : inspect::ButtonListing::buttons(session_.engine())) {
        if (!inspect::ButtonListing::pressable(*b)) continue;
        for (const platform::ButtonListener& l : b->listeners)
            if (l.target && !l.target->destroyed() && l.target->typeName() == type && l.handler == handler &&
                argumentOf(l) == arg)
                return true;
    }
    return false;
}

bool GameDriver::pressIfListed(std::string_view typeAndHandler, std::string_view arg) {
    if (!listed(typeAndHandler, arg)) return false;
    make(moves::press(typeAndHandler, arg));
    return true;
}

void GameDriver::idle(std::int64_t frames) {
    if (frames <= 0) return;
    session_.runFrames(frames);
    frames_ += frames;
    if (journal_) journal_->addFrames(frames);
    observe();
}

bool GameDriver::idleUntil(const std::function<bool()>& done, double seconds) {
    // The limit is counted in frames. The condition is tested before the first frame, so one that
    // already holds costs none.
    const std::int64_t most = session_.framesFor(seconds);
    std::int64_t ran = 0;
    bool held = done();
    while (!held && ran < most) {
        session_.runFrame();
        ++ran;
        held = done();
    }
    frames_ += ran;
    // The whole wait is journalled as a plain number of frames, so a replay does not need the
    // condition.
    if (journal_) journal_->addFrames(ran);
    observe();
    return held;
}

std::int64_t GameDriver::deviceUnixSeconds() { return platform::toUnixSeconds(session_.platform().device.now()); }

}  // namespace autoplay
