#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/AndroidBridge.h"

namespace platform {

// A share sheet that was opened: what the send intent carried and the chooser's title.
struct SharedIntent {
    std::string subject, text, title;
    bool operator==(const SharedIntent&) const = default;
    // Spelled out: the web build's libc++ has no <=> for strings.
    bool operator<(const SharedIntent& o) const {
        return std::tie(subject, text, title) < std::tie(o.subject, o.text, o.title);
    }
};

// The Android classes the game reaches, for a binding without a phone: intents are plain
// records, and the current activity starting a chooser of a send intent is a share, which the
// binding shows or records its own way.
class SimulatedAndroid : public AndroidBridge {
public:
    JavaRef newObject(std::string_view className) override;
    JavaRef getStatic(std::string_view className, std::string_view field) override;
    JavaRef callStatic(std::string_view className, std::string_view method, std::vector<JavaArg> args) override;
    JavaRef call(JavaRef object, std::string_view method, std::vector<JavaArg> args) override;
    void release(JavaRef object) override;

    // The handles the game holds: made and not released yet.
    int liveHandles() const { return static_cast<int>(objects_.size()); }

protected:
    // A share sheet the game opened.
    virtual void shared(const SharedIntent& share) = 0;

private:
    struct Object {
        std::string value;  // a static constant's name
        std::string action, subject, text, title;
        JavaRef inner;  // a chooser's intent
    };
    JavaRef make(Object o);
    Object* get(JavaRef r);
    // A static constant's name when the argument is one, else the argument's text.
    std::string constant(const std::vector<JavaArg>& args, std::size_t i);

    // Only the live objects: a released handle is gone, as the game gave it back.
    std::map<int, Object> objects_;
    int lastHandle_ = 0;
};

}  // namespace platform
