#pragma once

#include <map>
#include <random>
#include <string>

#include "platform/AndroidBridge.h"
#include "platform/Services.h"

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

// The Android classes the game reaches (the share sheet): intents are plain records, and starting
// a chooser of a send intent shows what would be shared as a notice.
class WebAndroid : public AndroidBridge {
public:
    JavaRef newObject(std::string_view className) override;
    JavaRef getStatic(std::string_view className, std::string_view field) override;
    JavaRef callStatic(std::string_view className, std::string_view method, std::vector<JavaArg> args) override;
    JavaRef call(JavaRef object, std::string_view method, std::vector<JavaArg> args) override;
    void release(JavaRef object) override { objects_.erase(object.id); }

private:
    struct Object {
        std::string value;  // a static constant's name
        std::string action, subject, text, title;
        JavaRef inner;  // a chooser's intent
    };
    JavaRef make(Object o);
    Object* get(JavaRef r);
    std::string constant(const JavaArg& a);

    std::map<int, Object> objects_;
    int lastHandle_ = 0;
};

}  // namespace platform
