#pragma once

#include <cstddef>
#include <set>
#include <vector>

namespace platform {

// What a recorder keeps of what it saw (log lines, host commands, sounds, analytics events):
// the latest entries, enough for every search a scenario makes, so that a session at the
// prompt that runs for hours holds no more than one that runs for minutes. Each entry has its
// place in the whole record, counted from the first one ever recorded, so a cursor into the
// record stays true when older entries go.
template <class T>
class RecentEntries {
public:
    // A search looks back over this many entries at most.
    static constexpr std::size_t kSearchable = 2048;

    void push(T entry) {
        entries_.push_back(std::move(entry));
        // The oldest go in one step once there are twice as many, so a push is cheap on average.
        if (entries_.size() >= 2 * kSearchable) {
            const std::size_t drop = entries_.size() - kSearchable;
            entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(drop));
            first_ += drop;
        }
    }

    // The place after the last entry: how many were ever recorded.
    std::size_t recorded() const { return first_ + entries_.size(); }
    // Where a search from `place` starts: there, or kSearchable back from the end when that is later.
    std::size_t searchFrom(std::size_t place) const {
        const std::size_t earliest = recorded() > kSearchable ? recorded() - kSearchable : 0;
        return place > earliest ? place : earliest;
    }
    // The entry at a place from searchFrom() on.
    const T& at(std::size_t place) const { return entries_[place - first_]; }
    // The entries kept, oldest first: everything while fewer than kSearchable were recorded.
    const std::vector<T>& kept() const { return entries_; }

private:
    std::vector<T> entries_;
    std::size_t first_ = 0;
};

// A record whose searches ask whether something was ever recorded in the whole run: the
// latest entries as above, and every distinct entry once.
template <class T>
class RecentAndDistinct {
public:
    void push(T entry) {
        distinct_.insert(entry);
        recent_.push(std::move(entry));
    }
    bool ever(const T& entry) const { return distinct_.contains(entry); }
    const RecentEntries<T>& recent() const { return recent_; }

private:
    RecentEntries<T> recent_;
    std::set<T> distinct_;
};

}  // namespace platform
