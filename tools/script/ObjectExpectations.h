#pragma once

#include "tools/script/Check.h"
#include "tools/script/Expectation.h"
#include "platform/Engine.h"

namespace runner {

// Expectations about the loaded scene: its name, objects shown or hidden, components enabled,
// and what texts, images, audio sources and rotations show.
class ObjectExpectations {
public:
    explicit ObjectExpectations(platform::Engine& engine) : engine_(engine) {}

    Check check(const scenario::expect::Scene& e) const;
    Check check(const scenario::expect::Shown& e) const;
    Check check(const scenario::expect::Active& e) const;
    Check check(const scenario::expect::Enabled& e) const;
    Check check(const scenario::expect::Text& e) const;
    Check check(const scenario::expect::Fill& e) const;
    Check check(const scenario::expect::Picture& e) const;
    Check check(const scenario::expect::Muted& e) const;
    Check check(const scenario::expect::Angle& e) const;

private:
    platform::Engine& engine_;
};

}  // namespace runner
