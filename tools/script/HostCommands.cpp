/*
 * Carries out the script's host commands on the headless platform. Video, channel and missing only
 * change how the simulated host behaves from then on, while send runs a handler in the game at
 * once. The reader at the end turns the text of a channel command into the value that the channel
 * runner takes.
 */
#include "tools/script/HostCommands.h"

#include "tools/inspect/GameFault.h"
#include "tools/inspect/ScenarioError.h"
#include "tools/inspect/MessageText.h"

namespace script {

using platform::SimulatedHost;

void HostSetUp::apply(const script::HostVideo& c) {
    // The script and the host have separate enums, matched here by name, so their order may
    // differ; a new answer needs a case here too.
    switch (c.answer) {
        case script::VideoAnswer::Watched: platform_.host.answerVideos(SimulatedHost::VideoAnswer::Watched); break;
        case script::VideoAnswer::Failed: platform_.host.answerVideos(SimulatedHost::VideoAnswer::Failed); break;
        case script::VideoAnswer::Silent: platform_.host.answerVideos(SimulatedHost::VideoAnswer::Silent); break;
    }
}

void HostSetUp::apply(const script::HostChannel& c) {
    switch (c.answer) {
        // Only this answer carries a text; the other two leave c.json unused.
        case script::ChannelAnswer::Json: platform_.host.answerChannel(SimulatedHost::ChannelAnswer::Json, c.json); break;
        case script::ChannelAnswer::Empty: platform_.host.answerChannel(SimulatedHost::ChannelAnswer::Empty); break;
        case script::ChannelAnswer::Silent: platform_.host.answerChannel(SimulatedHost::ChannelAnswer::Silent); break;
    }
}

void HostSetUp::apply(const script::HostMissing& c) { platform_.host.removeMethod(c.method); }

void HostSetUp::apply(const script::HostSend& c) {
    // The last branch takes whatever is neither CallMsg nor CallFail, so a new callback must be
    // added here or it is sent as callChannel.
    const char* method = c.callback == script::HostCallback::CallMsg    ? "callMsg"
                         : c.callback == script::HostCallback::CallFail ? "callFail"
                                                                          : "callChannel";
    const std::string receiver(platform::kHostReceiverObject);
    const bool delivered = inspect::guardGame(std::string("host send ") + method,
                                     [&] { return platform_.engine().deliverMessage(receiver, method, c.text); });
    // Checked after the guard has returned, so a missing receiver is reported as the script's
    // error and not as a fault of the game.
    if (!delivered)
        throw inspect::ScenarioError(std::string("no receiver for host send ") + method + ": no shown object named " + receiver +
                            " has a " + method + " handler");
}

}  // namespace script

namespace script {

Action readHostChannel(ArgumentReader& reader) {
    const inspect::Token& answer = reader.take("\"JSON\", empty or silent");
    HostChannel command;
    if (answer.quoted) {
        command.answer = ChannelAnswer::Json;
        command.json = answer.text;
    } else if (answer.text == "empty") {
        command.answer = ChannelAnswer::Empty;
    } else if (answer.text == "silent") {
        command.answer = ChannelAnswer::Silent;
    } else {
        reader.fail("unknown channel answer " + inspect::quoteForMessage(answer) +
                          " (expected a quoted \"JSON\" text, empty or silent)");
    }
    return command;
}

}  // namespace script
