/*
 * Plays one game from lines of text: a line is parsed, executed against the session and followed
 * by what it changed on screen. boot() takes the first picture into shown_, which later lines are
 * compared with; run() then feeds handle() until the input ends or a line asks to leave. The
 * journal is filled whether or not a recording is open, so one started late still covers the
 * session from its start. Errors are printed and remembered in flags, from which exitStatus()
 * draws its result.
 */
#include "tools/prompt/PromptSession.h"

#include "tools/inspect/ScreenChanges.h"
#include "tools/inspect/ExpectationFailure.h"
#include "tools/inspect/ScenarioError.h"
#include "tools/inspect/ScreenPrinter.h"
#include "tools/inspect/ValueText.h"
#include "tools/script/RunningCommands.h"
#include "tools/script/ScenarioParser.h"
#include "tools/inspect/LiveObjects.h"
#include "tools/inspect/MessageText.h"
#include "tools/inspect/RefFinder.h"
#include "scenes/Scenes.h"

namespace prompt {


PromptSession::PromptSession(script::GameSession& session, std::ostream& out, bool interactive)
    : session_(session), out_(out), executor_(session, out), journal_(session), interactive_(interactive) {
    // Lets the executor reach leave() and record() here through the PromptControl interface.
    executor_.setPrompt(this);
}

void PromptSession::boot() {
    const std::int64_t before = session_.engine().frameCount();
    // Journaled before the executor runs, so the line stays even when starting fails or is
    // stopped.
    journal_.add("start");
    try {
        executor_.start();
        platform::Engine& engine = session_.engine();
        const std::int64_t most = session_.framesFor(kBootSeconds);
        // The wait ends at the main menu or when the frames of kBootSeconds are used up; running
        // out of them is not an error.
        for (std::int64_t i = 0; i < most && engine.activeSceneName() != scenes::kMainMenuScene; ++i)
            session_.runFrame();
        session_.runFrames(session_.framesFor(kAfterTouchSeconds));
    } catch (const std::exception& e) {
        report(std::string("error: ") + e.what());
        anyError_ = true;
    } catch (const script::StopRequested&) {
        // Left set, the signal would stop the next command that runs the game as well.
        script::GameSession::stopSignal = 0;
        report("stopped by Ctrl-C at frame " + std::to_string(session_.engine().frameCount()));
    }
    // Counted after the catches, so the frames run before an error or a Ctrl-C are journaled too.
    journal_.addFrames(session_.engine().frameCount() - before);
    showScreen();
    reportSaving();
}

void PromptSession::run(LineReader& reader) {
    while (std::optional<std::string> line = reader.next())
        if (!handle(*line)) break;
    // Reached both at the end of the input and after a line that leaves. A recording that cannot
    // be written counts as an error in exitStatus().
    std::string error;
    if (!stopRecording(error)) {
        report("error: " + error);
        anyError_ = true;
    }
}

bool PromptSession::startRecording(const std::string& path, std::string& error) {
    if (recording_) {
        error = "already recording to " + inspect::quoted(recordingPath_) + " (record stop ends it)";
        return false;
    }
    // Whatever the file held is gone from here on, while its new text comes only in
    // stopRecording(), once the journal is complete.
    auto file = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
    if (!*file) {
        error = "cannot write the recording to " + inspect::quoted(path);
        return false;
    }
    recording_ = std::move(file);
    recordingPath_ = path;
    return true;
}

bool PromptSession::stopRecording(std::string& error) {
    // No recording counts as success, so run() can call this without asking first; record() checks
    // for one itself in order to tell the player.
    if (!recording_) return true;
    *recording_ << journal_.scenario(session_);
    // close() flushes what is still buffered, so a full disk may show only here and fail() must be
    // read afterwards. The stream is dropped either way, so a new recording can start after a
    // failed one.
    recording_->close();
    const bool written = !recording_->fail();
    recording_.reset();
    if (!written) error = "the recording " + inspect::quoted(recordingPath_) + " was not written in full";
    else if (interactive_) out_ << "The session is recorded in " << recordingPath_ << "; campaign run replays it.\n";
    return written;
}

// Throws where startRecording() and stopRecording() return false, so that handle() reports the
// reason for the line and does not keep the line in the journal.
void PromptSession::record(const script::Record& command) {
    std::string error;
    if (command.path) {
        if (!startRecording(*command.path, error)) throw inspect::ScenarioError(error);
        return;
    }
    if (!recording_) throw inspect::ScenarioError("no recording under way (record FILE starts one)");
    if (!stopRecording(error)) throw inspect::ScenarioError(error);
}

bool PromptSession::handle(const std::string& raw) {
    // Counted before parsing, so wrong and blank lines count too and the number in report()
    // matches the place in the input.
    ++lineNumber_;
    auto parsed = script::parseLine(raw, lineNumber_, script::Scope::Prompt);
    if (!parsed) {
        report("error: " + parsed.error().what);
        anyError_ = true;
        return true;
    }
    if (!parsed.value()) return true;
    const script::Command& command = *parsed.value();
    platform::Engine& engine = session_.engine();
    // One game per session: a start here would boot the game again over the one in play (and a
    // new profile would lose its first-time reward), so a scenario piped in keeps its game.
    if (std::holds_alternative<script::Start>(command.action) && !engine.activeSceneName().empty()) {
        report("start: the game is already running, so this line changes nothing (load SCENE changes the scene)");
        return true;
    }
    // Asked before the press runs, since the press and the frames after it may change the state
    // that explains it.
    std::optional<std::string> reasonIfNothing;
    if (const auto* press = std::get_if<script::Press>(&command.action))
        if (auto reason = script::whyPressWouldDoNothing(engine, *press)) reasonIfNothing = std::move(reason->english);
    const std::int64_t before = engine.frameCount();
    std::int64_t afterCommand = before;
    bool done = false;
    const script::Effect effect = script::entryRunning(command.action).effect;
    try {
        executor_.execute(command);
        afterCommand = engine.frameCount();
        // Set before the frames and the printing that follow: if those are stopped or throw, the
        // command itself has run, so its line is still kept.
        done = true;
        switch (effect) {
            case script::Effect::Touches:
                session_.runFrames(session_.framesFor(kAfterTouchSeconds));
                showChanges(reasonIfNothing);
                break;
            // fps fire has said what it did (the shot and the ammo left, or why none left).
            case script::Effect::Changes:
                showChanges(std::nullopt, std::holds_alternative<script::FpsFire>(command.action));
                break;
            case script::Effect::Checks: out_ << "ok\n"; break;
            case script::Effect::Looks:
                // A screen shown whole becomes the picture that the next changes are measured
                // from; other looks leave shown_ alone.
                if (std::holds_alternative<script::ShowScreen>(command.action)) shown_ = inspect::ScreenModel::of(engine);
                break;
            case script::Effect::SetsUp:
            case script::Effect::Prompt: break;
        }
    } catch (const inspect::ExpectationFailure& failure) {
        report(failure.message());
        anyFailure_ = true;
    } catch (const inspect::ScenarioError& e) {
        report(std::string("error: ") + e.what());
        anyError_ = true;
    } catch (const script::StopRequested&) {
        // Ctrl-C: the game stays as it stands, its frames so far kept; the line is not.
        script::GameSession::stopSignal = 0;
        report("stopped by Ctrl-C at frame " + std::to_string(engine.frameCount()) + "; the game is as it stands");
    } catch (const std::exception& e) {
        // The runner guards game code; this is the last line, so the prompt never dies of a line.
        report(std::string("error: the game failed: ") + e.what());
        anyError_ = true;
    } catch (...) {
        report("error: the game failed with an unknown exception");
        anyError_ = true;
    }
    // A line that only looked, or that failed, is not kept; the frames that passed in it are.
    const bool kept = done && effect != script::Effect::Looks && effect != script::Effect::Prompt;
    if (kept) journal_.add(command.source);
    // A kept line brings its own frames when replayed, so only those after it are added. If a
    // press begins at frame 100, ends at 103 and the run after it reaches 115, 12 frames are
    // added; if it is stopped at 103 before it is done, the line is dropped and 3 are added.
    journal_.addFrames(engine.frameCount() - (kept ? afterCommand : before));
    reportSaving();
    out_ << std::flush;
    // leave() sets the flag while the command executes, so the leaving line still goes through the
    // journal, the saving report and the flush.
    return !leaving_;
}

void PromptSession::report(const std::string& given) {
    const std::string what = inspect::boundedMessage(given);
    if (interactive_ || lineNumber_ == 0) out_ << what << '\n';
    else out_ << "stdin:" << lineNumber_ << ": " << what << '\n';
}

void PromptSession::showScreen() {
    shown_ = inspect::ScreenModel::of(session_.engine());
    inspect::ScreenPrinter(shown_).print(out_);
}

void PromptSession::showChanges(const std::optional<std::string>& reasonIfNothing, bool quietWhenNothing) {
    inspect::ScreenModel now = inspect::ScreenModel::of(session_.engine());
    // Each change named as get and expect take it; found only for the lines printed.
    std::optional<inspect::RefFinder> finder;
    std::optional<inspect::LiveObjects> live;
    const inspect::LineNamer nameOf = [&](const inspect::ScreenLine& line) {
        if (!finder) {
            finder.emplace(session_.engine());
            live.emplace(session_.engine());
        }
        // A line may come from the older picture and point to an object that is gone, so the
        // pointer is looked up among the live ones before it is followed. Without a live object or
        // a reference, the line's path is the name.
        if (line.object && live->contains(line.object))
            if (std::optional<std::string> ref = finder->reach(*line.object)) return *ref;
        return line.path;
    };
    if (!inspect::printScreenChanges(shown_, now, out_, nameOf) && !quietWhenNothing) out_ << "nothing changed" << (reasonIfNothing ? ": " + *reasonIfNothing : "") << '\n';
    // Replaced only after printing, which still needs the old picture to compare with.
    shown_ = std::move(now);
}

void PromptSession::reportSaving() {
    // These must match the logged text exactly: the first as the start of a line whose rest is the
    // cause, the second as the whole line.
    static constexpr std::string_view kFailed = "profile: commit failed, keeping the writes for the next frame: ";
    static constexpr std::string_view kResumed = "profile: commit succeeded again";
    const auto& lines = session_.platform().log.lineRecord();
    // Reading goes on from where the last call ended. savingStopped_ turns a run of failures into
    // one message, and a success is told only after a failure was.
    for (std::size_t place = lines.searchFrom(logRead_); place < lines.recorded(); ++place) {
        const std::string& line = lines.at(place);
        if (!savingStopped_ && line.starts_with(kFailed)) {
            report("saving stopped: " + line.substr(kFailed.size()) +
                   "; the game plays on and saves everything since once a save succeeds again");
            savingStopped_ = true;
        } else if (savingStopped_ && line == kResumed) {
            report("saving resumed: what was played since it stopped is saved");
            savingStopped_ = false;
        }
    }
    logRead_ = lines.recorded();
}

int PromptSession::exitStatus() const {
    if (interactive_) return 0;
    // An error outweighs a failed expectation: a session with both ends with 2.
    if (anyError_) return 2;
    return anyFailure_ ? 1 : 0;
}

std::string promptLine(script::GameSession& session) {
    const platform::LocalDateTime t = session.platform().device.now();
    // The remainders bound the width of each field: non-negative values take 19 characters and the
    // terminator, well within 48.
    char clock[48];
    std::snprintf(clock, sizeof clock, "%04d-%02d-%02d %02d:%02d:%02d", t.year % 10000, t.month % 100, t.day % 100,
                  t.hour % 100, t.minute % 100, t.second % 100);
    const std::string& scene = session.engine().activeSceneName();
    return "campaign (" + (scene.empty() ? std::string("no scene") : scene) + ", " + clock + ")> ";
}

}  // namespace prompt
