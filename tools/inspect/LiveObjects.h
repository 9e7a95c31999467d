#pragma once

#include <unordered_set>

#include "platform/Engine.h"

namespace inspect {

// The scene objects alive right now. A field may still point at an object destroyed frames
// ago; the runner checks here before it touches one.
class LiveObjects {
public:
    explicit LiveObjects(const platform::Engine& engine);
    bool contains(const platform::GameObject* object) const { return live_.contains(object); }

private:
    std::unordered_set<const platform::GameObject*> live_;
};

}  // namespace inspect
