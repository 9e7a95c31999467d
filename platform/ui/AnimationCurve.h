#pragma once

#include <utility>
#include <vector>

namespace platform {

struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

// An easing curve: cubic Hermite segments between keyframes, held at the ends.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}
    // Ease in and out from (t0, v0) to (t1, v1) with flat tangents.
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    float evaluate(float t) const;
    const std::vector<Keyframe>& keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace platform
