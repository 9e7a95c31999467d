/*
 * Keeps the boot lines and moves of a search in memory shared across fork(), so the parent can
 * read them after the child has died. The child resets the trail and appends moves, each line
 * stored as a kind byte, its text and a newline, and read() turns those bytes back into a boot and
 * a path. When room runs out, writing stops until the next reset or clear.
 */
#include "tools/explore/Trail.h"

#include <sys/mman.h>

#include <cstring>
#include <new>
#include <stdexcept>

namespace explore {

namespace {

Trail* processTrail = nullptr;

// A line's first byte says where it belongs: the boot, a move's first line (repeated or not)
// or the lines after it.
constexpr char kBoot = 'B', kMove = 'M', kRepeatedMove = 'R', kRest = ' ';

}  // namespace

// The object sits at the front of the mapping and its text right behind; `bytes` counts the text
// alone. A forked child sees both at the same addresses, so `text_` holds there too. Give it back
// with release(), not delete.
Trail* Trail::shared(std::size_t bytes) {
    void* area = mmap(nullptr, sizeof(Trail) + bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED) throw std::runtime_error("cannot map memory to share with the search processes");
    auto* trail = new (area) Trail();
    trail->capacity_ = bytes;
    trail->text_ = static_cast<char*>(area) + sizeof(Trail);
    return trail;
}

void Trail::release(Trail* trail) {
    if (!trail) return;
    // Worked out first, since the capacity cannot be read once the object is destroyed.
    const std::size_t size = sizeof(Trail) + trail->capacity_;
    trail->~Trail();
    munmap(trail, size);
}

Trail* Trail::current() { return processTrail; }
void Trail::setCurrent(Trail* trail) { processTrail = trail; }

void Trail::clear() {
    moves_.store(0);
    states_.store(0);
    used_.store(0);
    overflowed_.store(false);
    owner_ = nullptr;
}

void Trail::write(char kind, const std::string& line) {
    const std::uint32_t at = used_.load(std::memory_order_relaxed);
    // A line of 5 characters takes 7 bytes. After one refusal shorter lines are refused too, so
    // what is kept has no gaps.
    if (overflowed_.load(std::memory_order_relaxed) || at + line.size() + 2 > capacity_) {
        overflowed_.store(true);
        return;
    }
    text_[at] = kind;
    std::memcpy(text_ + at + 1, line.data(), line.size());
    text_[at + 1 + line.size()] = '\n';
    // Published after the bytes, so a reader that sees the new length also sees the whole line.
    used_.store(at + static_cast<std::uint32_t>(line.size()) + 2, std::memory_order_release);
}

void Trail::reset(const std::vector<std::string>& boot, const std::vector<const Move*>& path, const void* owner) {
    used_.store(0);
    overflowed_.store(false);
    owner_ = owner;
    for (const std::string& line : boot) write(kBoot, line);
    for (const Move* move : path) append(*move);
}

void Trail::append(const Move& move) {
    for (std::size_t i = 0; i < move.lines.size(); ++i)
        write(i > 0 ? kRest : move.repeatFirst ? kRepeatedMove : kMove, move.lines[i]);
}

bool Trail::read(std::vector<std::string>& boot, Path& path) const {
    const std::uint32_t used = used_.load(std::memory_order_acquire);
    std::size_t at = 0;
    while (at < used) {
        const char* end = static_cast<const char*>(std::memchr(text_ + at, '\n', used - at));
        if (!end) break;
        const char kind = text_[at];
        std::string line(text_ + at + 1, static_cast<std::size_t>(end - (text_ + at + 1)));
        at = static_cast<std::size_t>(end - text_) + 1;
        if (kind == kBoot) boot.push_back(std::move(line));
        else if (kind == kRest && !path.empty()) path.back().lines.push_back(std::move(line));
        else path.push_back({.label = line, .lines = {line}, .repeatFirst = kind == kRepeatedMove});
    }
    return !overflowed_.load();
}

}  // namespace explore
