#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::sqlite {

// A database file with its write-ahead log laid over it in memory, as SQLite's own recovery
// reads the pair: the pages of every frame up to the last commit mark whose checksums and
// salts hold, the database cut or grown to the size that commit names. Reading a log through
// SQLite itself needs its shared-memory index beside the file, or a copy of both somewhere
// else; this needs neither.
struct ReplayedDatabase {
    enum class Outcome {
        NothingCommitted,  // no valid header or no commit mark: the file alone is the database
        Replayed,          // bytes holds the database as the log's last commit left it
        Unreadable,        // a log SQLite refuses too; error says why
    };
    Outcome outcome = Outcome::NothingCommitted;
    std::string bytes;
    std::string error;
    std::uint32_t committedFrames = 0;
};

ReplayedDatabase replayLog(std::string_view file, std::string_view log);

}  // namespace platform::sqlite
