/*
 * Reads the one argument of a host channel command into the answer the host is to give; any other
 * bare word fails the line.
 */
#include "tools/inspect/MessageText.h"
#include "tools/script/Readers.h"

namespace scenario {

Action readHostChannel(ArgumentReader& reader) {
    const Token& answer = reader.take("\"JSON\", empty or silent");
    HostChannel command;
    // Tested before the words, so a quoted "empty" is JSON text and not the keyword.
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
