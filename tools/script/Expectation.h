#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "tools/inspect/Ref.h"
#include "tools/inspect/Value.h"

namespace script {

enum class CompareOp { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

enum class Sound { Button, Bonus, PowerUp, HeadShot };

enum class WeaponValue { Damage, Magazine, Loaded, reload, Range, Ammo, MaxAmmo };

// One struct per form of `expect` (also the condition of `wait until`).
namespace expect {

struct Scene {  // expect scene NAME
    std::string name;
    bool operator==(const Scene&) const = default;
};
struct Shown {  // expect shown REF / expect hidden REF (shown in the hierarchy)
    inspect::Ref ref;
    bool shown = true;
    bool operator==(const Shown&) const = default;
};
struct Active {  // expect active REF / expect inactive REF (own flag)
    inspect::Ref ref;
    bool active = true;
    bool operator==(const Active&) const = default;
};
struct Enabled {  // expect enabled Type / expect disabled Type (RefShape::Component)
    inspect::Ref component;
    bool enabled = true;
    bool operator==(const Enabled&) const = default;
};
struct Text {  // expect text REF "TEXT"
    inspect::Ref ref;
    std::string text;
    bool operator==(const Text&) const = default;
};
struct Fill {  // expect fill REF NUMBER (within 0.0001)
    inspect::Ref ref;
    double fill = 0.0;
    bool operator==(const Fill&) const = default;
};
struct Picture {  // expect picture REF NAME
    inspect::Ref ref;
    std::string name;
    bool operator==(const Picture&) const = default;
};
struct Muted {  // expect muted REF / expect unmuted REF
    inspect::Ref ref;
    bool muted = true;
    bool operator==(const Muted&) const = default;
};
struct Angle {  // expect angle REF DEGREES (within 0.01)
    inspect::Ref ref;
    double degrees = 0.0;
    bool operator==(const Angle&) const = default;
};
struct FieldValue {  // expect value Type.field [OP] VALUE (RefShape::Field)
    inspect::Ref field;
    CompareOp op = CompareOp::Equal;
    inspect::Value value;
    bool operator==(const FieldValue&) const = default;
};
struct ProfileInt {  // expect profile KEY INT
    std::string key;
    std::int32_t value = 0;
    bool operator==(const ProfileInt&) const = default;
};
struct ProfileText {  // expect profile-text KEY "TEXT"
    std::string key;
    std::string text;
    bool operator==(const ProfileText&) const = default;
};
struct ProfileAbsent {  // expect absent KEY
    std::string key;
    bool operator==(const ProfileAbsent&) const = default;
};
struct ProfileKeepsRules {  // expect profile rules
    bool operator==(const ProfileKeepsRules&) const = default;
};
struct Sent {  // expect sent COMMAND "PARAM"; without PARAM any parameter matches
    std::string command;
    std::optional<std::string> param;
    bool operator==(const Sent&) const = default;
};
struct NotSent {  // expect not-sent [COMMAND ["PARAM"]]
    std::optional<std::string> command;
    std::optional<std::string> param;  // only with a command
    bool operator==(const NotSent&) const = default;
};
struct SoundHeard {  // expect sound button|bonus|powerup|headshot
    Sound sound = Sound::Button;
    bool operator==(const SoundHeard&) const = default;
};
struct Silent {  // expect silent
    bool operator==(const Silent&) const = default;
};
struct Event {  // expect event "NAME"
    std::string name;
    bool operator==(const Event&) const = default;
};
struct Log {  // expect log "LINE"
    std::string line;
    bool operator==(const Log&) const = default;
};
struct TimeScale {  // expect timescale NUMBER
    double scale = 0.0;
    bool operator==(const TimeScale&) const = default;
};
struct Opened {  // expect opened "URL"
    std::string url;
    bool operator==(const Opened&) const = default;
};
struct Shared {  // expect shared "SUBJECT" "TEXT" "TITLE"
    std::string subject;
    std::string text;
    std::string title;
    bool operator==(const Shared&) const = default;
};
struct NotShared {  // expect not-shared
    bool operator==(const NotShared&) const = default;
};
struct FpsHp {  // expect fps hp [OP] NUMBER
    CompareOp op = CompareOp::Equal;
    double hp = 0.0;
    bool operator==(const FpsHp&) const = default;
};
struct FpsInHand {  // expect fps in-hand N
    std::int32_t weaponNumber = 0;
    bool operator==(const FpsInHand&) const = default;
};
struct FpsCarried {  // expect fps carried N / expect fps not-carried N
    std::int32_t weaponNumber = 0;
    bool carried = true;
    bool operator==(const FpsCarried&) const = default;
};
struct FpsWeapon {  // expect fps weapon NAME VALUE-NAME [OP] NUMBER
    std::string weapon;
    WeaponValue value = WeaponValue::Damage;
    CompareOp op = CompareOp::Equal;
    double number = 0.0;
    bool operator==(const FpsWeapon&) const = default;
};

}  // namespace expect

using Expectation = std::variant<expect::Scene, expect::Shown, expect::Active, expect::Enabled, expect::Text,
                                 expect::Fill, expect::Picture, expect::Muted, expect::Angle, expect::FieldValue,
                                 expect::ProfileInt, expect::ProfileText, expect::ProfileAbsent, expect::Sent,
                                 expect::NotSent, expect::SoundHeard, expect::Silent, expect::Event, expect::Log,
                                 expect::TimeScale, expect::Opened, expect::Shared, expect::NotShared,
                                 expect::FpsHp, expect::FpsInHand, expect::FpsCarried, expect::FpsWeapon,
                                 expect::ProfileKeepsRules>;

// "=", "!=", "<", "<=", ">", ">=".
std::string_view toString(CompareOp op);
// "button", "bonus", "powerup", "headshot".
std::string_view toString(Sound sound);
// "damage", "magazine", "loaded", "reload", "range", "ammo", "max-ammo".
std::string_view toString(WeaponValue value);

}  // namespace script
