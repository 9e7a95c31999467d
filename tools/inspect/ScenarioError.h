#pragma once

#include <stdexcept>
#include <string>

namespace inspect {

// A line that cannot be carried out: it names something that does not exist, does not fit,
// or the game failed while running it. The file ends with exit status 2.
class ScenarioError : public std::runtime_error {
public:
    explicit ScenarioError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace inspect
