#pragma once

#include <random>

#include "platform/Services.h"
#include "platform/SimulatedAndroid.h"

namespace platform {

// The platform log, to the browser's console at its debug level.
class ConsoleLog : public Log {
public:
    void write(std::string_view line) override;
};

// Analytics events, to the browser's console at its debug level.
class ConsoleAnalytics : public AnalyticsSink {
public:
    void event(std::string_view name) override;
};

// Random numbers seeded from the clock: every visit plays differently.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : gen_(seed) {}
    int range(int minInclusive, int maxExclusive) override;
    float value01() override;

private:
    std::mt19937 gen_;
};

// The Android classes the game reaches (the share sheet): a share shows what would be shared as a
// notice.
class WebAndroid : public SimulatedAndroid {
protected:
    void shared(const SharedIntent& share) override;
};

}  // namespace platform
