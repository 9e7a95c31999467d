#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/play/LineReader.h"

namespace play {

// Lines a person types at a terminal, through libedit: a prompt, line editing, history kept
// in a file between sessions, and tab completion.
class TerminalLineReader : public LineReader {
public:
    using Completer = std::function<std::vector<std::string>(std::string_view lineBeforeCursor)>;

    TerminalLineReader(std::string prompt, std::optional<std::filesystem::path> historyFile, Completer completer);
    ~TerminalLineReader() override;
    TerminalLineReader(const TerminalLineReader&) = delete;
    TerminalLineReader& operator=(const TerminalLineReader&) = delete;

    std::optional<std::string> next() override;
    bool interactive() const override { return true; }

private:
    void openHistory();
    static char** complete(const char* text, int start, int end);
    static char* nextMatch(const char* text, int state);

    std::string prompt_;
    std::optional<std::filesystem::path> historyFile_;
    int historyFd_ = -1;
    std::string historyName_;  // the descriptor's name, for libedit
    Completer completer_;
    std::vector<std::string> matches_;
    std::size_t nextMatch_ = 0;
};

}  // namespace play
