/*
 * Parses the host commands: parseHostCommand takes the verb, sets the usage of that verb so later
 * errors show the right hint, reads the arguments and calls finish to reject extra words. The
 * channel verb goes through parseChannel, because its answer may be either quoted text or a bare
 * word.
 */
#include "app/scenario/CommandCatalogue.h"
#include "app/scenario/GroupParsers.h"
#include "app/scenario/MessageText.h"

namespace scenario {

namespace {

enum class HostVerb { Video, Channel, Missing, Send };

Action parseChannel(ArgumentReader& reader) {
    reader.setUsage(usageOf("host channel"));
    // Taken as a raw token because the quotes matter: a bare empty selects ChannelAnswer::Empty,
    // while "empty" in quotes is stored as JSON text. The text isn't checked for being valid JSON
    // here.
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
        // Throws, so a command without a recognised answer is never returned.
        reader.fail("unknown channel answer " + quoteForMessage(answer) +
                          " (expected a quoted \"JSON\" text, empty or silent)");
    }
    reader.finish();
    return command;
}

}  // namespace

Action parseHostCommand(ArgumentReader& reader) {
    const HostVerb verb = reader.takeChoice<HostVerb>(
        "host command",
        {{"video", HostVerb::Video}, {"channel", HostVerb::Channel}, {"missing", HostVerb::Missing}, {"send", HostVerb::Send}});
    // A new verb needs its word in the choice list above and a case here that sets its own usage
    // before reading arguments.
    switch (verb) {
        case HostVerb::Video: {
            reader.setUsage(usageOf("host video"));
            HostVideo command{reader.takeChoice<VideoAnswer>(
                "video answer",
                {{"watched", VideoAnswer::Watched}, {"failed", VideoAnswer::Failed}, {"silent", VideoAnswer::Silent}})};
            reader.finish();
            return command;
        }
        case HostVerb::Channel:
            return parseChannel(reader);
        case HostVerb::Missing: {
            reader.setUsage(usageOf("host missing"));
            HostMissing command{reader.takeText("METHOD")};
            reader.finish();
            return command;
        }
        case HostVerb::Send: {
            reader.setUsage(usageOf("host send"));
            HostSend command;
            command.callback = reader.takeChoice<HostCallback>("host callback", {{"callMsg", HostCallback::CallMsg},
                                                                                  {"callFail", HostCallback::CallFail},
                                                                                  {"callChannel", HostCallback::CallChannel}});
            command.text = reader.takeText("TEXT");
            reader.finish();
            return command;
        }
    }
    // Each enumerator returns inside the switch; this gives the function a value on the path after
    // it.
    return HostVideo{};
}

}  // namespace scenario
