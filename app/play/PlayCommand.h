#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/common/Command.h"

namespace app {

struct PlayOptions {
    std::optional<std::string> profilePath;  // else the player's own profile in the data folder
    bool verbose = false;                    // the log to stderr instead of campaign.log
    bool newProfile = false;                 // move the profile aside and start a new one
    std::optional<int> commitReportFd;       // a line per frame whose writes reached the disk
    std::optional<std::string> recordPath;   // --record FILE: the session as a scenario file
    std::optional<std::string> clock;        // --clock "YYYY-MM-DD HH:MM:SS": else the machine's clock
    std::optional<std::int32_t> seed;        // --seed N: the random draws' seed; else one from the machine
    std::optional<std::string> tuningPath;   // --tuning FILE: the game's values from a tuning file
};

// `campaign play`: the game at the interactive prompt on the player's profile. Returns the
// exit status: 2 when the profile cannot be used (it is left as it was).
int playGame(const PlayOptions& options);

// `campaign play`: its options, then playGame.
class PlayCommand : public Command {
public:
    CLI::App* addTo(CLI::App& program) override;
    int run() override { return playGame(options_); }

private:
    PlayOptions options_;
};

}  // namespace app
