#pragma once

#include "tools/script/Command.h"
#include "platform/headless/HeadlessPlatform.h"

namespace runner {

// `host ...`: how the simulated host answers, and messages from it to the game's receiver.
class HostSetUp {
public:
    explicit HostSetUp(platform::HeadlessPlatform& platform) : platform_(platform) {}

    void apply(const scenario::HostVideo& c);
    void apply(const scenario::HostChannel& c);
    void apply(const scenario::HostMissing& c);
    void apply(const scenario::HostSend& c);

private:
    platform::HeadlessPlatform& platform_;
};

}  // namespace runner
