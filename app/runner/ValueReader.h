#pragma once

#include <ostream>

#include "app/scenario/Command.h"
#include "platform/Engine.h"

namespace runner {

// `get`: one line `WHAT REF VALUE`, where VALUE is written as `expect value` (and `expect text`,
// `fill`, `picture`, `angle`) takes it, so that `expect` put before the line makes an
// expectation that holds now: `value GameManager.timeLeft 30`, `text MainMenuManager.cashText
// "200"`. A REF that names an object gives its name (`name X.popup Popup`), and `get position`
// its position (`position REF 1 2 3`): those two have no expectation.
class ValueReader {
public:
    explicit ValueReader(platform::Engine& engine) : engine_(engine) {}
    void print(const scenario::Get& command, std::ostream& out) const;

private:
    platform::Engine& engine_;
};

}  // namespace runner
