#include "tools/script/HostCommands.h"

#include "tools/inspect/GameFault.h"
#include "tools/inspect/ScenarioError.h"
#include "tools/inspect/MessageText.h"

namespace runner {

using platform::SimulatedHost;

void HostSetUp::apply(const scenario::HostVideo& c) {
    switch (c.answer) {
        case scenario::VideoAnswer::Watched: platform_.host.answerVideos(SimulatedHost::VideoAnswer::Watched); break;
        case scenario::VideoAnswer::Failed: platform_.host.answerVideos(SimulatedHost::VideoAnswer::Failed); break;
        case scenario::VideoAnswer::Silent: platform_.host.answerVideos(SimulatedHost::VideoAnswer::Silent); break;
    }
}

void HostSetUp::apply(const scenario::HostChannel& c) {
    switch (c.answer) {
        case scenario::ChannelAnswer::Json: platform_.host.answerChannel(SimulatedHost::ChannelAnswer::Json, c.json); break;
        case scenario::ChannelAnswer::Empty: platform_.host.answerChannel(SimulatedHost::ChannelAnswer::Empty); break;
        case scenario::ChannelAnswer::Silent: platform_.host.answerChannel(SimulatedHost::ChannelAnswer::Silent); break;
    }
}

void HostSetUp::apply(const scenario::HostMissing& c) { platform_.host.removeMethod(c.method); }

void HostSetUp::apply(const scenario::HostSend& c) {
    const char* method = c.callback == scenario::HostCallback::CallMsg    ? "callMsg"
                         : c.callback == scenario::HostCallback::CallFail ? "callFail"
                                                                          : "callChannel";
    const std::string receiver(platform::kHostReceiverObject);
    const bool delivered = guardGame(std::string("host send ") + method,
                                     [&] { return platform_.engine().deliverMessage(receiver, method, c.text); });
    if (!delivered)
        throw ScenarioError(std::string("no receiver for host send ") + method + ": no shown object named " + receiver +
                            " has a " + method + " handler");
}

}  // namespace runner

namespace scenario {

Action readHostChannel(ArgumentReader& reader) {
    const Token& answer = reader.take("\"JSON\", empty or silent");
    HostChannel command;
    if (answer.quoted) {
        command.answer = ChannelAnswer::Json;
        command.json = answer.text;
    } else if (answer.text == "empty") {
        command.answer = ChannelAnswer::Empty;
    } else if (answer.text == "silent") {
        command.answer = ChannelAnswer::Silent;
    } else {
        reader.fail("unknown channel answer " + quoteForMessage(answer) +
                          " (expected a quoted \"JSON\" text, empty or silent)");
    }
    return command;
}

}  // namespace scenario
