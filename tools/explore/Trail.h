#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/explore/Moves.h"

namespace explore {

// The moves a search process's game has run since a fresh start, kept in memory the process
// that started it shares: when the search crashes or hangs, what it was doing is still there to
// be read, and the heartbeat of lines run tells a hang from a slow search.
class Trail {
public:
    // A trail in memory that the processes forked after this share; throws when none can be had.
    static Trail* shared(std::size_t bytes = std::size_t{4} << 20);
    static void release(Trail* trail);
    // The trail this process writes to, if it is a search process.
    static Trail* current();
    static void setCurrent(Trail* trail);

    // Writer's side.
    void reset(const std::vector<std::string>& boot, const std::vector<const Move*>& path, const void* owner);
    void append(const Move& move);
    void running() { lines_.fetch_add(1, std::memory_order_relaxed); }
    void countMove() { moves_.fetch_add(1, std::memory_order_relaxed); }
    void countStates(std::uint64_t states) { states_.store(states, std::memory_order_relaxed); }
    const void* owner() const { return owner_; }

    // Reader's side.
    std::uint64_t linesRun() const { return lines_.load(std::memory_order_relaxed); }
    std::uint64_t moves() const { return moves_.load(std::memory_order_relaxed); }
    std::uint64_t states() const { return states_.load(std::memory_order_relaxed); }
    // The path written so far, as moves (each move's lines); false when it did not fit.
    bool read(std::vector<std::string>& boot, Path& path) const;
    void clear();

private:
    Trail() = default;
    void write(char kind, const std::string& line);

    std::atomic<std::uint64_t> lines_{0};
    std::atomic<std::uint64_t> moves_{0};
    std::atomic<std::uint64_t> states_{0};
    std::atomic<std::uint32_t> used_{0};
    std::atomic<bool> overflowed_{false};
    const void* owner_ = nullptr;
    std::size_t capacity_ = 0;
    char* text_ = nullptr;
};

}  // namespace explore
