#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace prompt {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using LogFile = std::unique_ptr<std::FILE, FileCloser>;

// The game's log appended to a file of the player's own: a link planted in its place could make
// the game write wherever it points, and a pipe there would hold the game up. Null, and why
// said on stderr, when it cannot be.
LogFile openLog(const std::filesystem::path& logPath);

// The prompt's history file, in the program's own data folder (that of the player's own profile
// `own`) whichever profile is played; a first session makes the folder, readable by the player
// alone, as the profile's own would be. Nothing, and why said on stderr, when there is none.
std::optional<std::filesystem::path> historyFile(const std::optional<std::filesystem::path>& own);

// "committed frame N" written straight to the descriptor, unbuffered, so that a reader has the
// line even when the game is killed right after the save. Called on the store's writer thread,
// the moment the commit is durable; nothing else writes to the descriptor.
void reportCommit(int fd, std::int64_t frame);

}  // namespace prompt
