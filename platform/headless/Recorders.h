#pragma once

#include <cstdio>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "platform/RecentEntries.h"
#include "platform/Services.h"
#include "platform/SimulatedAndroid.h"

namespace platform {

// Keeps the latest log lines for tests (RecentEntries), and copies every line to a file
// (stderr with --verbose) when given one.
class MemoryLog : public Log {
public:
    explicit MemoryLog(std::FILE* copyTo = nullptr) : copyTo_(copyTo) {}
    void write(std::string_view line) override;
    void copyTo(std::FILE* f) { copyTo_ = f; }
    const std::vector<std::string>& lines() const { return lines_.kept(); }
    const RecentEntries<std::string>& lineRecord() const { return lines_; }

private:
    std::FILE* copyTo_;
    RecentEntries<std::string> lines_;
};

// The latest events, and every name sent in the run once.
class RecordingAnalytics : public AnalyticsSink {
public:
    void event(std::string_view name) override { events_.push(std::string(name)); }
    const std::vector<std::string>& events() const { return events_.recent().kept(); }
    const RecentAndDistinct<std::string>& eventRecord() const { return events_; }

private:
    RecentAndDistinct<std::string> events_;
};

// A seeded generator, so runs repeat; integer draws can be forced by a test.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(unsigned seed = 12345) : seed_(seed), gen_(seed) {}
    int range(int minInclusive, int maxExclusive) override;
    // Starts the draws over from another seed (forced draws stay first).
    void reseed(unsigned seed) {
        seed_ = seed;
        gen_.seed(seed);
    }
    unsigned seed() const { return seed_; }
    float value01() override;
    void forceNext(int value) { forced_.push_back(value); }

private:
    unsigned seed_;
    std::mt19937 gen_;
    std::deque<int> forced_;
};

// The Android classes of the headless platform: a share is recorded.
class HeadlessAndroid : public SimulatedAndroid {
public:
    const std::vector<SharedIntent>& shares() const { return shares_.recent().kept(); }
    const RecentAndDistinct<SharedIntent>& shareRecord() const { return shares_; }

protected:
    void shared(const SharedIntent& share) override { shares_.push(share); }

private:
    RecentAndDistinct<SharedIntent> shares_;
};

}  // namespace platform
