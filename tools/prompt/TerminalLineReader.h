#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/prompt/LineReader.h"

namespace prompt {

// Lines a person types at a terminal, through libedit: a prompt, line editing, history kept
// in a file between sessions, and tab completion. Ctrl-C cancels the line being typed, as in a
// shell; a second one on an empty line within a second leaves, as Ctrl-D does.
class TerminalLineReader : public LineReader {
public:
    using Completer = std::function<std::vector<std::string>(std::string_view lineBeforeCursor)>;
    // The prompt, asked for afresh before each line (it shows the game's state).
    using Prompt = std::function<std::string()>;

    TerminalLineReader(Prompt prompt, std::optional<std::filesystem::path> historyFile, Completer completer);
    ~TerminalLineReader() override;
    TerminalLineReader(const TerminalLineReader&) = delete;
    TerminalLineReader& operator=(const TerminalLineReader&) = delete;

    std::optional<std::string> next() override;
    bool interactive() const override { return true; }

private:
    void openHistory();
    static char** complete(const char* text, int start, int end);
    static char* nextMatch(const char* text, int state);
    static int readKey(std::FILE* in);

    Prompt prompt_;
    std::string shownPrompt_;
    std::optional<std::filesystem::path> historyFile_;
    int historyFd_ = -1;
    std::string historyName_;  // the descriptor's name, for libedit
    Completer completer_;
    std::vector<std::string> matches_;
    std::size_t nextMatch_ = 0;
};

}  // namespace prompt
