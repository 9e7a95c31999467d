#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The platform's log. Several behaviours fix the exact text of their lines.
class Log {
public:
    virtual ~Log() = default;
    // Writes one line.
    virtual void write(std::string_view line) = 0;
};

// The analytics event sink.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    // Sends one event without parameters.
    virtual void event(std::string_view name) = 0;
};

// The result of a call into the host.
struct HostCallResult {
    bool ok = true;
    std::string error;
};

// The Android host's current activity: every command is a public method taking one String.
class HostActivity {
public:
    virtual ~HostActivity() = default;
    // Calls the activity's method with one argument; a failure (no such method, an error on
    // the other side) comes back as a result, never as an exception.
    virtual HostCallResult call(std::string_view method, std::string_view argument) = 0;
};

// The speaker. The engine calls it for every sound a scene plays and for each change of the
// music; without one, sounds are only recorded (Engine::soundRecord()).
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // A clip played once over whatever plays, at that volume (0 to 1). heard is false when its
    // source is muted: the game's sound setting is off, and nothing is to be heard.
    virtual void playSound(std::string_view clip, float volume, bool heard) = 0;
    // The music from now on: the clip looped, "" for none; heard as above (the music setting).
    virtual void playMusic(std::string_view clip, bool heard) = 0;
};

// The engine's random source.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly drawn integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int range(int minInclusive, int maxExclusive) = 0;
    // A uniformly drawn value in [0, 1].
    virtual float value01() = 0;
};

}  // namespace platform

namespace platform {
// The scene object name of the game's host receiver: the host addresses its answers to it.
inline constexpr std::string_view kHostReceiverObject = "AdAndroidMessage";
}  // namespace platform
