#pragma once

#include <string>
#include <vector>

#include "platform/KeyValueStore.h"

namespace script {

// The rules a profile keeps whatever the player does, as the program that knows the game gives
// them: what `expect profile rules` checks. One object follows one run's profile along.
class ProfileRules {
public:
    virtual ~ProfileRules() = default;
    // What is wrong with the profile now, a line a broken rule; rules that compare with what
    // was seen before compare with the profile of the last check.
    virtual std::vector<std::string> broken(const std::vector<platform::StoredEntry>& profile) = 0;
};

}  // namespace script
