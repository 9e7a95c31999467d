#include "app/play/TerminalLineReader.h"

#include <editline/readline.h>

#include <cstdlib>
#include <cstring>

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
    if (historyFile_) read_history(historyFile_->c_str());
}

TerminalLineReader::~TerminalLineReader() {
    if (historyFile_) {
        write_history(historyFile_->c_str());
        history_truncate_file(historyFile_->c_str(), kHistoryLines);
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
