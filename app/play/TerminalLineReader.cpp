#include "app/play/TerminalLineReader.h"

#include <editline/readline.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace play {

namespace {
// libedit calls back through plain functions; one reader is active at a time.
TerminalLineReader* gActive = nullptr;
constexpr int kHistoryLines = 1000;
char kWordBreaks[] = " \t";
}  // namespace

TerminalLineReader::TerminalLineReader(std::string prompt, std::optional<std::filesystem::path> historyFile,
                                       Completer completer)
    : prompt_(std::move(prompt)), historyFile_(std::move(historyFile)), completer_(std::move(completer)) {
    gActive = this;
    rl_readline_name = "campaign";
    rl_attempted_completion_function = &TerminalLineReader::complete;
    rl_completer_word_break_characters = kWordBreaks;
    using_history();
    // The history in memory stays as short as the file keeps it, however long the session.
    stifle_history(kHistoryLines);
    if (historyFile_) openHistory();
}

// The history is a file of the player's own: a link planted in its place could make the
// prompt write wherever it points, and a pipe there would hold the prompt up. libedit reads
// and writes by name, so it is handed the name of the descriptor opened here.
void TerminalLineReader::openHistory() {
    const int fd = ::open(historyFile_->c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    std::string problem;
    struct stat status {};
    if (fd < 0) problem = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
    else if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) problem = "it is not a regular file";
    if (!problem.empty()) {
        if (fd >= 0) ::close(fd);
        std::cerr << "campaign: cannot keep the prompt's history in \"" << historyFile_->string() << "\": " << problem
                  << '\n';
        historyFile_.reset();
        return;
    }
    historyFd_ = fd;
    historyName_ = "/proc/self/fd/" + std::to_string(fd);
    read_history(historyName_.c_str());
}

TerminalLineReader::~TerminalLineReader() {
    if (historyFd_ >= 0) {
        write_history(historyName_.c_str());
        ::close(historyFd_);
    }
    rl_attempted_completion_function = nullptr;
    if (gActive == this) gActive = nullptr;
}

std::optional<std::string> TerminalLineReader::next() {
    char* raw = readline(prompt_.c_str());
    if (!raw) return std::nullopt;
    std::string line(raw);
    std::free(raw);
    if (line.find_first_not_of(" \t") != std::string::npos) add_history(line.c_str());
    return line;
}

char** TerminalLineReader::complete(const char* text, int, int) {
    rl_attempted_completion_over = 1;  // never fall back to file names
    if (!gActive || !gActive->completer_) return nullptr;
    const std::string before(rl_line_buffer, static_cast<std::size_t>(rl_point));
    gActive->matches_ = gActive->completer_(before);
    gActive->nextMatch_ = 0;
    if (gActive->matches_.empty()) return nullptr;
    return rl_completion_matches(text, &TerminalLineReader::nextMatch);
}

char* TerminalLineReader::nextMatch(const char*, int) {
    if (!gActive || gActive->nextMatch_ >= gActive->matches_.size()) return nullptr;
    return strdup(gActive->matches_[gActive->nextMatch_++].c_str());
}

}  // namespace play
