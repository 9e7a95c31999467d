#pragma once

#include "tools/script/Check.h"
#include "tools/script/Expectation.h"
#include "platform/Engine.h"

namespace script {

// Expectations about the loaded scene: its name, objects shown or hidden, components enabled,
// and what texts, images, audio sources and rotations show.
class ObjectExpectations {
public:
    explicit ObjectExpectations(platform::Engine& engine) : engine_(engine) {}

    Check check(const script::expect::Scene& e) const;
    Check check(const script::expect::Shown& e) const;
    Check check(const script::expect::Active& e) const;
    Check check(const script::expect::Enabled& e) const;
    Check check(const script::expect::Text& e) const;
    Check check(const script::expect::Fill& e) const;
    Check check(const script::expect::Picture& e) const;
    Check check(const script::expect::Muted& e) const;
    Check check(const script::expect::Angle& e) const;

private:
    platform::Engine& engine_;
};

}  // namespace script
