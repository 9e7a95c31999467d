#include "tools/runner/ScenarioFileRunner.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/script/CommandExecutor.h"
#include "tools/inspect/ExpectationFailure.h"
#include "tools/inspect/ScenarioError.h"
#include "tools/inspect/MessageText.h"
#include "tools/inspect/ParseError.h"
#include "tools/script/ScenarioParser.h"

namespace runner {

namespace {

FileOutcome error(std::string_view file, std::size_t line, std::string_view given) {
    const std::string what = inspect::boundedMessage(given);
    return {Verdict::Error, inspect::formatError(file, line, what), std::string(file), line, what};
}

FileOutcome wholeFileError(std::string_view file, const std::string& what) {
    return {Verdict::Error, std::string(file) + ": error: " + what, std::string(file), std::nullopt, what};
}

// The frames a session ran, read as it goes, whatever ends the file.
struct FrameTally {
    script::GameSession& session;
    std::int64_t& frames;
    ~FrameTally() { frames = session.engine().frameCount(); }
};

}  // namespace

FileOutcome ScenarioFileRunner::runFile(const std::string& path) {
    // A folder, a device or a pipe holds no scenario: reading one would pass it as empty.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(status)) return wholeFileError(path, "is a folder, not a scenario file");
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return wholeFileError(path, "is not a regular file");
    std::ifstream in(path, std::ios::binary);
    if (!in) return wholeFileError(path, "cannot read the file");
    // Read in pieces into one string, never a second copy of it: a run holds the text once.
    std::string text;
    if (const auto size = std::filesystem::file_size(path, ec); !ec) text.reserve(static_cast<std::size_t>(size));
    char piece[1 << 16];
    while (in.read(piece, sizeof piece) || in.gcount() > 0) text.append(piece, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return wholeFileError(path, "cannot read the file");
    return runText(path, text);
}

FileOutcome ScenarioFileRunner::runText(std::string_view name, std::string_view text) {
    const auto began = std::chrono::steady_clock::now();
    FileOutcome outcome = runParsed(name, text);
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return outcome;
}

FileOutcome ScenarioFileRunner::runParsed(std::string_view name, std::string_view text) {
    // The whole file is read first, so a wrong line anywhere stops it before the game runs; the
    // commands are read again as they run rather than kept, so a long file costs only its text.
    auto checked = script::forEachScenarioCommand(text, name, [](const script::Command&) {});
    if (!checked) return error(name, checked.error().line, checked.error().what);
    // A file that checks nothing must not pass: it is most likely cut short or the wrong one.
    if (checked.value() == 0) return wholeFileError(name, "no commands");

    if (!settings_.openProfile) return wholeFileError(name, "no profile to run on");
    RunProfile profile = settings_.openProfile();
    if (!profile.store) return wholeFileError(name, profile.error);

    std::size_t line = 0;
    std::int64_t frames = 0;
    FileOutcome outcome;
    try {
        script::GameSession session(std::move(profile.store), settings_.registerScenes, settings_.logCopy);
        if (settings_.profileRules) session.setProfileRules(settings_.profileRules());
        FrameTally tally{session, frames};
        script::CommandExecutor executor(session, out_);
        script::forEachScenarioCommand(text, name, [&](const script::Command& command) {
            line = command.line;
            if (settings_.onLine) settings_.onLine(line);
            executor.execute(command);
        });
        outcome = {Verdict::Pass, "PASS " + std::string(name), std::string(name), std::nullopt, {}};
    } catch (const inspect::ExpectationFailure& failure) {
        const std::string message = inspect::boundedMessage(failure.message());
        outcome = {Verdict::Failed, std::string(name) + ":" + std::to_string(line) + ": " + message, std::string(name),
                   line, message};
    } catch (const inspect::ScenarioError& e) {
        outcome = error(name, line, e.what());
    } catch (const std::exception& e) {
        outcome = error(name, line, std::string("the game failed: ") + e.what());
    } catch (const script::StopRequested&) {
        throw;
    } catch (...) {
        outcome = error(name, line, "the game failed with an unknown exception");
    }
    outcome.frames = frames;
    return outcome;
}

}  // namespace runner
