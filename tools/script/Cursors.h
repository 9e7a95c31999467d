#pragma once

#include <cstddef>

namespace script {

// How far `expect sent`, `expect sound` and `expect log` have read the recorders: each search
// starts after its cursor and moves it past what it found.
struct Cursors {
    std::size_t hostCommands = 0;
    std::size_t sounds = 0;
    std::size_t logLines = 0;
};

}  // namespace script
