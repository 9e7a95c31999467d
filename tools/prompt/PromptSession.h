#pragma once

#include <cstddef>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "tools/script/CommandTable.h"
#include "tools/prompt/LineReader.h"
#include "tools/script/SessionJournal.h"
#include "tools/script/CommandExecutor.h"
#include "tools/script/GameSession.h"
#include "tools/inspect/ScreenModel.h"

namespace prompt {

// The game at the prompt: each line is a command of the scenario language or a word of the
// prompt's own. A wrong line or an expectation that does not hold is reported and the game goes
// on. What the screen shows next follows the command's effect in the command table: after a
// touch the game runs on briefly, so the screen shown next has its result. The screen is shown
// whole at the start, on a new scene and by `screen`; after other commands only what changed
// since it was last shown, or that nothing did (and why, when the profile tells).
class PromptSession : private script::PromptControl {
public:
    static constexpr double kAfterTouchSeconds = 0.2;
    static constexpr double kBootSeconds = 4.0;

    PromptSession(script::GameSession& session, std::ostream& out, bool interactive);

    // Starts the app and runs until the main menu is up (or kBootSeconds), then shows the screen.
    void boot();
    // Reads and runs lines until the end of the input or `quit`; a recording under way is
    // written then.
    void run(LineReader& reader);
    // Keeps the session (from its start) as a scenario file, written when it is stopped or the
    // session ends. The file is opened at once; false and why when it cannot be written.
    bool startRecording(const std::string& path, std::string& error);
    // Writes the recording under way, if any; false and why when that failed.
    bool stopRecording(std::string& error);
    // Runs one line; false when it asks to leave.
    bool handle(const std::string& line);

    // 0, or for lines read from a pipe as `campaign run` counts: 2 after an error, 1 after a
    // failed expectation.
    int exitStatus() const;

private:
    void leave() override { leaving_ = true; }
    void record(const script::Record& command) override;
    void report(const std::string& what);
    void showScreen();
    // What changed since the screen last shown, else "nothing changed" and the reason if known.
    void showChanges(const std::optional<std::string>& reasonIfNothing, bool quietWhenNothing = false);
    // Says once that saving has stopped, and why, and once that it has resumed, as the engine
    // logs each: a player on a full disk must not learn at the exit that nothing was saved.
    void reportSaving();

    script::GameSession& session_;
    std::ostream& out_;
    script::CommandExecutor executor_;
    inspect::ScreenModel shown_;
    script::SessionJournal journal_;
    std::unique_ptr<std::ofstream> recording_;
    std::string recordingPath_;
    bool interactive_;
    std::size_t lineNumber_ = 0;
    bool anyError_ = false;
    bool anyFailure_ = false;
    bool leaving_ = false;
    std::size_t logRead_ = 0;     // the log lines reportSaving() has read
    bool savingStopped_ = false;  // said, and not yet said to have resumed
};

// The prompt, with what the player would see at the top of a phone: the scene and the clock.
std::string promptLine(script::GameSession& session);

}  // namespace prompt
