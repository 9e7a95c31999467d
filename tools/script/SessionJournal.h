#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tools/script/GameSession.h"
#include "platform/KeyValueStore.h"

namespace script {

// A prompt session kept as a scenario file that `campaign run` replays: the device set-up and
// the profile the session started from, every line that changed the game with the frames that
// passed between them, and expectations of the state at the end. Replay lands every press in the
// frame it had, so the same random draws give the same results.
class SessionJournal {
public:
    // Read before the game starts: the device's clock, time zone, language, network and screen,
    // and the profile's keys. The header is the scenario's first line, a comment saying where
    // the moves were made.
    explicit SessionJournal(script::GameSession& session, std::string header = kPromptHeader);

    static constexpr const char* kPromptHeader = "# Recorded at the campaign prompt; `campaign run` replays it.";

    // A line that changed the game (as typed; it parses in a file), and the frames the prompt ran
    // after it or that passed in a line that is not kept.
    void add(const std::string& line);
    void addFrames(std::int64_t frames);

    // The scenario: the set-up, the lines, then `expect` lines for the active scene, the panels
    // the controllers hold that are shown, the currency texts and every profile key that changed.
    std::string scenario(script::GameSession& session) const;

    SessionJournal(const SessionJournal&) = delete;
    SessionJournal& operator=(const SessionJournal&) = delete;

private:
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    void keep(const std::string& line);
    // The lines played so far, in order.
    std::string played() const;

    std::string header_;
    std::vector<std::string> setUp_;
    std::vector<platform::StoredEntry> profileAtStart_;
    // A session may run for hours: its lines go to an unnamed temporary file once a few are
    // held, so the prompt's memory stays flat however long it is played.
    std::unique_ptr<std::FILE, FileCloser> spill_;
    std::string held_;
    std::int64_t pendingFrames_ = 0;
};

}  // namespace script
