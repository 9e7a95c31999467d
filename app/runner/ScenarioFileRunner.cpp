/*
 * Turns one scenario, read from a file or given as text, into a single verdict with its printed
 * line. Loading a file ends in the text path, which parses, opens a profile, builds a session and
 * executor, then runs the commands in order until one throws.
 */
#include "app/runner/ScenarioFileRunner.h"

#include <fstream>
#include <sstream>

#include "app/runner/CommandExecutor.h"
#include "app/runner/ExpectationFailure.h"
#include "app/runner/ScenarioError.h"
#include "app/scenario/ParseError.h"
#include "app/scenario/ScenarioParser.h"

namespace runner {

namespace {

FileOutcome error(std::string_view file, std::size_t line, std::string_view what) {
    return {Verdict::Error, scenario::formatError(file, line, what)};
}

}  // namespace

FileOutcome ScenarioFileRunner::runFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {Verdict::Error, path + ": error: cannot read the file"};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return {Verdict::Error, path + ": error: cannot read the file"};
    return runText(path, text.str());
}

// Each call opens its own profile and moves the store into a new session, so no session state
// carries over between runs.
FileOutcome ScenarioFileRunner::runText(std::string_view name, std::string_view text) {
    // The whole file is read first, so a wrong line anywhere stops it before the game runs.
    auto parsed = scenario::parseScenario(text, name);
    if (!parsed) return {Verdict::Error, scenario::formatError(name, parsed.error())};
    const std::vector<scenario::Command>& commands = parsed.value();

    OpenedProfile profile = settings_.openProfile();
    if (!profile.store) return {Verdict::Error, std::string(name) + ": error: " + profile.error};

    // Declared outside the try so the handlers can name the command that threw. It is still 0 if
    // building the session or executor throws.
    std::size_t line = 0;
    try {
        GameSession session(std::move(profile.store), settings_.registerScenes, settings_.logCopy);
        CommandExecutor executor(session, out_);
        for (const scenario::Command& command : commands) {
            line = command.line;
            executor.execute(command);
        }
    } catch (const ExpectationFailure& failure) {
        return {Verdict::Failed, std::string(name) + ":" + std::to_string(line) + ": " + failure.message()};
    } catch (const ScenarioError& e) {
        return error(name, line, e.what());
    } catch (const std::exception& e) {
        return error(name, line, std::string("the game failed: ") + e.what());
    } catch (...) {
        return error(name, line, "the game failed with an unknown exception");
    }
    return {Verdict::Pass, "PASS " + std::string(name)};
}

}  // namespace runner
