#pragma once

#include "tools/script/Command.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tools/script/ArgumentReader.h"

namespace script {

// `host ...`: how the simulated host answers, and messages from it to the game's receiver.
class HostSetUp {
public:
    explicit HostSetUp(platform::HeadlessPlatform& platform) : platform_(platform) {}

    void apply(const script::HostVideo& c);
    void apply(const script::HostChannel& c);
    void apply(const script::HostMissing& c);
    void apply(const script::HostSend& c);

private:
    platform::HeadlessPlatform& platform_;
};

}  // namespace script

namespace script {

// The readers of the forms the table does not read in its entry, placed after the words.
// host channel "JSON"|empty|silent
Action readHostChannel(ArgumentReader& reader);

}  // namespace script
