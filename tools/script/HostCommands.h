#pragma once

#include "tools/script/Command.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tools/script/ArgumentReader.h"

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

namespace scenario {

// The readers of the forms the table does not read in its entry, placed after the words.
// host channel "JSON"|empty|silent
Action readHostChannel(ArgumentReader& reader);

}  // namespace scenario
