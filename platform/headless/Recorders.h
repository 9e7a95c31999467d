#pragma once

#include <cstdio>
#include <random>
#include <deque>
#include <string>
#include <vector>

#include "platform/AndroidBridge.h"
#include "platform/Services.h"

namespace platform {

// Keeps every log line for tests, and copies it to a file (stderr with --verbose) when given one.
class MemoryLog : public Log {
public:
    explicit MemoryLog(std::FILE* copyTo = nullptr) : copyTo_(copyTo) {}
    void write(std::string_view line) override;
    void copyTo(std::FILE* f) { copyTo_ = f; }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::FILE* copyTo_;
    std::vector<std::string> lines_;
};

class RecordingAnalytics : public AnalyticsSink {
public:
    void event(std::string_view name) override { events_.emplace_back(name); }
    const std::vector<std::string>& events() const { return events_; }

private:
    std::vector<std::string> events_;
};

// A seeded generator, so runs repeat; integer draws can be forced by a test.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(unsigned seed = 12345) : gen_(seed) {}
    int range(int minInclusive, int maxExclusive) override;
    float value01() override;
    void forceNext(int value) { forced_.push_back(value); }

private:
    std::mt19937 gen_;
    std::deque<int> forced_;
};

// A share sheet that was opened.
struct SharedIntent {
    std::string subject, text, title;
};

// The Android classes of the headless platform: intents are plain records and starting an
// activity with a chooser records a share.
class HeadlessAndroid : public AndroidBridge {
public:
    JavaRef newObject(std::string_view className) override;
    JavaRef getStatic(std::string_view className, std::string_view field) override;
    JavaRef callStatic(std::string_view className, std::string_view method, std::vector<JavaArg> args) override;
    JavaRef call(JavaRef object, std::string_view method, std::vector<JavaArg> args) override;
    void release(JavaRef object) override;

    const std::vector<SharedIntent>& shares() const { return shares_; }
    int liveHandles() const;

private:
    struct Object {
        std::string className;
        std::string value;  // for static constants
        std::string action, type, subject, text, title;
        JavaRef inner;  // a chooser's intent
        bool live = true;
    };
    JavaRef make(Object o);
    Object* get(JavaRef r);
    std::vector<Object> objects_;
    std::vector<SharedIntent> shares_;
};

}  // namespace platform
