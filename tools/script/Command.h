#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tools/inspect/ValueReader.h"
#include "tools/script/Expectation.h"
#include "tools/inspect/Ref.h"
#include "tools/inspect/Value.h"

namespace script {

inline constexpr double kDefaultShotDistance = 5.0;
inline constexpr double kDefaultWaitUntilSeconds = 10.0;

enum class Network { None, Wifi, Mobile };
enum class VideoAnswer { Watched, Failed, Silent };
enum class ChannelAnswer { Json, Empty, Silent };
enum class HostCallback { CallMsg, CallFail, CallChannel };
enum class BodyPart { Head, Body };
enum class AimTarget { Head, Body, Nothing };

// A local date and time, already checked to be a real one.
struct ClockTime {
    int year = 2000;  // 1 to 9999
    int month = 1;    // 1 to 12
    int day = 1;      // 1 to the month's length
    int hour = 0;     // 0 to 23
    int minute = 0;   // 0 to 59
    int second = 0;   // 0 to 59
    bool operator==(const ClockTime&) const = default;
};

// --- set-up -----------------------------------------------------------------
struct ProfileSet {  // profile set KEY INT
    std::string key;
    std::int32_t value = 0;
    bool operator==(const ProfileSet&) const = default;
};
struct ProfileSetText {  // profile set-text KEY "TEXT"
    std::string key;
    std::string text;
    bool operator==(const ProfileSetText&) const = default;
};
struct ProfileDelete {  // profile delete KEY
    std::string key;
    bool operator==(const ProfileDelete&) const = default;
};
struct DeviceLanguage {  // device language NAME (not checked here)
    std::string name;
    bool operator==(const DeviceLanguage&) const = default;
};
struct DeviceNetwork {  // device network none|wifi|mobile
    Network network = Network::Wifi;
    bool operator==(const DeviceNetwork&) const = default;
};
struct DeviceClockSet {  // device clock YYYY-MM-DD HH:MM:SS
    ClockTime time;
    bool operator==(const DeviceClockSet&) const = default;
};
struct DeviceClockShift {  // device clock +SECONDS / -SECONDS (whole seconds, |s| <= 10^12)
    std::int64_t seconds = 0;
    bool operator==(const DeviceClockShift&) const = default;
};
struct DeviceTimeZone {  // device timezone +HH:MM / -HH:MM (the local time's offset from UTC)
    std::int32_t utcOffsetMinutes = 0;
    bool operator==(const DeviceTimeZone&) const = default;
};
struct DeviceScreen {  // device screen W H (both > 0)
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const DeviceScreen&) const = default;
};
struct DeviceVersion {  // device version TEXT
    std::string version;
    bool operator==(const DeviceVersion&) const = default;
};
struct RandomNext {  // random next INT... (at least one)
    std::vector<std::int32_t> values;
    bool operator==(const RandomNext&) const = default;
};
struct RandomSeed {  // random seed N (0 <= N <= 2^31-1)
    std::int32_t seed = 0;
    bool operator==(const RandomSeed&) const = default;
};
struct HostVideo {  // host video watched|failed|silent
    VideoAnswer answer = VideoAnswer::Silent;
    bool operator==(const HostVideo&) const = default;
};
struct HostChannel {  // host channel "JSON"|empty|silent
    ChannelAnswer answer = ChannelAnswer::Silent;
    std::string json;  // only for ChannelAnswer::Json
    bool operator==(const HostChannel&) const = default;
};
struct HostMissing {  // host missing METHOD
    std::string method;
    bool operator==(const HostMissing&) const = default;
};
struct HostSend {  // host send callMsg|callFail|callChannel "TEXT"
    HostCallback callback = HostCallback::CallMsg;
    std::string text;
    bool operator==(const HostSend&) const = default;
};
struct SetField {  // set REF VALUE (any RefShape::Object form)
    inspect::Ref target;
    inspect::Value value;
    bool operator==(const SetField&) const = default;
};
struct ShowObject {  // show REF / hide REF
    inspect::Ref ref;
    bool show = true;
    bool operator==(const ShowObject&) const = default;
};
struct EnableComponent {  // enable Type / disable Type (RefShape::Component)
    inspect::Ref component;
    bool enable = true;
    bool operator==(const EnableComponent&) const = default;
};

// --- running ----------------------------------------------------------------
struct Start {  // start
    bool operator==(const Start&) const = default;
};
struct Load {  // load SCENE
    std::string scene;
    bool operator==(const Load&) const = default;
};
struct FrameStep {  // frame-step SECONDS (> 0)
    double seconds = 1.0 / 60.0;
    bool operator==(const FrameStep&) const = default;
};
struct Wait {  // wait SECONDS (>= 0)
    double seconds = 0.0;
    bool operator==(const Wait&) const = default;
};
struct Frames {  // frames N (>= 0)
    std::int64_t count = 0;
    bool operator==(const Frames&) const = default;
};
struct WaitUntil {  // wait until EXPECTATION [within SECONDS]
    Expectation condition;
    double withinSeconds = kDefaultWaitUntilSeconds;
    bool operator==(const WaitUntil&) const = default;
};
struct Expect {  // expect EXPECTATION
    Expectation expectation;
    bool operator==(const Expect&) const = default;
};
struct Call {  // call Type.operation [ARG...] (RefShape::Member)
    inspect::Ref target;
    std::vector<inspect::Value> args;
    bool operator==(const Call&) const = default;
};
struct Press {  // press Type.handler [ARG] (RefShape::Member)
    inspect::Ref target;
    std::optional<inspect::Value> arg;
    bool operator==(const Press&) const = default;
};

// --- shooter framework actions ----------------------------------------------
struct FpsKill {  // fps kill [head] [at DIST] [explosion]
    bool head = false;
    double distance = kDefaultShotDistance;
    bool explosion = false;
    bool operator==(const FpsKill&) const = default;
};
struct FpsShoot {  // fps shoot head|body DAMAGE [at DIST] [explosion]
    BodyPart part = BodyPart::Body;
    double damage = 0.0;
    double distance = kDefaultShotDistance;
    bool explosion = false;
    bool operator==(const FpsShoot&) const = default;
};
struct FpsHurt {  // fps hurt AMOUNT
    double amount = 0.0;
    bool operator==(const FpsHurt&) const = default;
};
struct FpsZoom {  // fps zoom on|off
    bool on = true;
    bool operator==(const FpsZoom&) const = default;
};
struct FpsSelect {  // fps select N
    std::int32_t weaponNumber = 0;
    bool operator==(const FpsSelect&) const = default;
};
struct FpsAim {  // fps aim head|body [at DIST] / fps aim nothing
    AimTarget target = AimTarget::Nothing;
    double distance = kDefaultShotDistance;
    bool operator==(const FpsAim&) const = default;
};
struct FpsLook {  // fps look YAW [PITCH]
    double yaw = 0.0;    // degrees to the right
    double pitch = 0.0;  // degrees up
    bool operator==(const FpsLook&) const = default;
};
enum class WalkWay { Forward, Back, Left, Right };
struct FpsWalk {  // fps walk forward|back|left|right DIST
    WalkWay way = WalkWay::Forward;
    double distance = 0.0;
    bool operator==(const FpsWalk&) const = default;
};
struct FpsFire {  // fps fire
    bool operator==(const FpsFire&) const = default;
};
struct FpsGrenade {  // fps grenade
    bool operator==(const FpsGrenade&) const = default;
};
struct FpsAttacks {  // fps attacks on|off
    bool on = true;
    bool operator==(const FpsAttacks&) const = default;
};

// --- inspecting and the prompt ----------------------------------------------
struct ProfileShow {  // profile show [KEY...] (empty: all keys)
    std::vector<std::string> keys;
    bool operator==(const ProfileShow&) const = default;
};
struct ShowScreen {  // screen
    bool operator==(const ShowScreen&) const = default;
};
struct Tree {  // tree [REF] [--depth N] / tree --fields REF [--depth N]
    std::optional<inspect::Ref> root;             // else every loaded object
    std::optional<std::int64_t> depth;   // levels below the first shown (>= 0)
    bool fields = false;                 // each component's bound fields with their values
    bool operator==(const Tree&) const = default;
};
struct Find {  // find TEXT
    std::string text;
    bool operator==(const Find&) const = default;
};
using inspect::Reading;
struct Get {  // get [text|fill|picture|angle|position] REF
    Reading reading = Reading::Value;
    inspect::Ref ref;
    bool operator==(const Get&) const = default;
};
struct Help {  // help [COMMAND]
    std::optional<std::string> topic;
    bool operator==(const Help&) const = default;
};
struct Record {  // record FILE / record stop (the prompt only)
    std::optional<std::string> path;  // none: stop
    bool operator==(const Record&) const = default;
};
struct Quit {  // quit / exit (the prompt only)
    bool operator==(const Quit&) const = default;
};

using Action = std::variant<
    // set-up
    ProfileSet, ProfileSetText, ProfileDelete, DeviceLanguage, DeviceNetwork, DeviceClockSet, DeviceClockShift, DeviceTimeZone,
    DeviceScreen, DeviceVersion, RandomNext, RandomSeed, HostVideo, HostChannel, HostMissing, HostSend, SetField, ShowObject,
    EnableComponent,
    // running
    Start, Load, FrameStep, Wait, Frames, WaitUntil, Expect, Call, Press,
    // shooter framework
    FpsKill, FpsShoot, FpsHurt, FpsZoom, FpsSelect, FpsAim, FpsLook, FpsWalk, FpsFire, FpsGrenade, FpsAttacks,
    // inspecting
    ProfileShow, ShowScreen, Tree, Find, Get, Help,
    // the prompt's own words
    Record, Quit>;

struct Command {
    std::size_t line = 0;  // 1-based line in its file
    std::string source;    // the line as written, without surrounding blanks
    Action action;
};

}  // namespace script
