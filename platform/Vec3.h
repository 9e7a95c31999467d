/*
 * Float vector arithmetic by value, where distance and normalized both rest on length and so on
 * dot.
 */
#pragma once

#include <cmath>

namespace platform {

// A point or direction in the engine's distance units.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
    float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    float length() const { return std::sqrt(dot(*this)); }
    // {3, 0, 4} has length 5 and gives {0.6, 0, 0.8}; a zero vector gives +z, which avoids
    // dividing by zero.
    Vec3 normalized() const {
        float len = length();
        return len > 0 ? Vec3{x / len, y / len, z / len} : Vec3{0, 0, 1};
    }
};

inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }

}  // namespace platform
