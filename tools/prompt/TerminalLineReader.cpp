#include "tools/prompt/TerminalLineReader.h"

#include <editline/readline.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "tools/script/GameSession.h"

namespace prompt {

namespace {
// libedit calls back through plain functions; one reader is active at a time.
TerminalLineReader* gActive = nullptr;
constexpr int kHistoryLines = 1000;
char kWordBreaks[] = " \t";

// Set by SIGINT; the key reader sees it when its read is interrupted, and a command running
// the game stops at its next frame.
volatile std::sig_atomic_t gInterrupted = 0;
void onInterrupt(int) {
    gInterrupted = 1;
    script::GameSession::stopSignal = SIGINT;
}

// Whether libedit's read ended at Ctrl-C rather than at Ctrl-D or the end of the input.
bool gCancelled = false;
// Keys read for the line being typed: none means Ctrl-C came on an empty line.
std::size_t gKeysThisLine = 0;
}  // namespace

// Reads one key for libedit, byte by byte as it would. Ctrl-C interrupts the read (the handler
// is installed without SA_RESTART); the reader then reports the end of the line's input, so
// libedit drops the line and next() starts a new one.
int TerminalLineReader::readKey(std::FILE* in) {
    for (;;) {
        if (gInterrupted) {
            gInterrupted = 0;
            gCancelled = true;
            return EOF;
        }
        unsigned char c = 0;
        const ssize_t n = ::read(fileno(in), &c, 1);
        if (n == 1) {
            ++gKeysThisLine;
            return c;
        }
        if (n < 0 && errno == EINTR) continue;
        return EOF;
    }
}

TerminalLineReader::TerminalLineReader(Prompt prompt, std::optional<std::filesystem::path> historyFile,
                                       Completer completer)
    : prompt_(std::move(prompt)), historyFile_(std::move(historyFile)), completer_(std::move(completer)) {
    gActive = this;
    rl_readline_name = "campaign";
    // libedit's own handlers would end the program at Ctrl-C; this reader cancels the line.
    rl_catch_signals = 0;
    rl_getc_function = &TerminalLineReader::readKey;
    struct sigaction interrupt {};
    interrupt.sa_handler = onInterrupt;
    sigemptyset(&interrupt.sa_mask);
    interrupt.sa_flags = 0;
    sigaction(SIGINT, &interrupt, nullptr);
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
    rl_getc_function = nullptr;
    std::signal(SIGINT, SIG_DFL);
    if (gActive == this) gActive = nullptr;
}

std::optional<std::string> TerminalLineReader::next() {
    // A Ctrl-C pressed while a command ran is not meant for the line about to be typed. Cleared
    // here once, not before each read: a Ctrl-C that comes while the hint below is written must
    // count as the second one, or the player (or a test) pressing it then waits for nothing.
    gInterrupted = 0;
    script::GameSession::stopSignal = 0;
    bool emptyCancelBefore = false;
    char* raw = nullptr;
    for (;;) {
        gCancelled = false;
        gKeysThisLine = 0;
        shownPrompt_ = prompt_ ? prompt_() : std::string("> ");
        raw = readline(shownPrompt_.c_str());
        if (raw || !gCancelled) break;
        script::GameSession::stopSignal = 0;
        const bool wasEmpty = gKeysThisLine == 0;
        std::fputs("^C\n", stdout);
        std::fflush(stdout);
        if (!wasEmpty) {
            emptyCancelBefore = false;
            continue;
        }
        // Two in a row, nothing typed between, leave; how long apart does not matter, so a
        // loaded machine leaves as an idle one does.
        if (emptyCancelBefore) return std::nullopt;
        emptyCancelBefore = true;
        std::fputs("(Ctrl-C again, Ctrl-D or quit leaves)\n", stdout);
        std::fflush(stdout);
    }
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

}  // namespace prompt
