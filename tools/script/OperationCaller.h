#pragma once

#include "tools/script/Command.h"
#include "platform/Engine.h"

namespace runner {

// `call Type.operation [ARG...]`: runs a handler or operation of the live instance at once,
// choosing the overload whose argument kind fits the word.
class OperationCaller {
public:
    explicit OperationCaller(platform::Engine& engine) : engine_(engine) {}
    void call(const scenario::Call& command);

private:
    platform::Engine& engine_;
};

}  // namespace runner
