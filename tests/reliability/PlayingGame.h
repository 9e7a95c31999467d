#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace reliability {

// `campaign play` left running at its prompt as a player leaves it: its standard input a pipe
// the test holds open, its commit reports on another pipe. Everything waits on the pipes, not
// on the clock.
class PlayingGame {
public:
    PlayingGame(const std::filesystem::path& profile, const std::filesystem::path& errorFile,
                const std::vector<std::string>& moreArguments = {});
    ~PlayingGame();
    PlayingGame(const PlayingGame&) = delete;
    PlayingGame& operator=(const PlayingGame&) = delete;

    pid_t pid() const { return pid_; }
    // Waits for its first "committed frame" report: true once the game plays on the profile,
    // false when it left without one (it was refused).
    bool playing();
    // Types these lines at its prompt, without waiting for them to be played.
    void type(const std::string& lines);
    // Ends its input and waits for it to leave; its exit status.
    int quit();
    // SIGKILL, and waits for it.
    void kill();
    std::string errors() const;

private:
    int reap();
    pid_t pid_ = -1;
    bool running_ = false;
    int input_ = -1;
    int reports_ = -1;
    std::filesystem::path errorFile_;
    int status_ = -1;
};

}  // namespace reliability
