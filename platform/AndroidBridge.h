#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// A handle to an object on the Android side; id 0 is null.
struct JavaRef {
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

using JavaArg = std::variant<JavaRef, std::string>;

// The engine's bridge to classes of the Android side (the share sheet uses it).
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;
    // Creates an object of the class with its default constructor.
    virtual JavaRef newObject(std::string_view className) = 0;
    // Reads a static field of a class.
    virtual JavaRef getStatic(std::string_view className, std::string_view field) = 0;
    // Calls a static method of a class.
    virtual JavaRef callStatic(std::string_view className, std::string_view method, std::vector<JavaArg> args) = 0;
    // Calls a method on an object.
    virtual JavaRef call(JavaRef object, std::string_view method, std::vector<JavaArg> args) = 0;
    // Releases a handle.
    virtual void release(JavaRef object) = 0;
};

}  // namespace platform
