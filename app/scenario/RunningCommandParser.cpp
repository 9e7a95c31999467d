/*
 * Parses the commands that run the game, and the prompt commands screen and help.
 * parseRunningCommand picks the action by its first word, handing "wait until" to parseWaitUntil
 * and call and press to parseMemberCall; parsePromptCommand stands on its own.
 */
#include <algorithm>

#include "app/scenario/CommandCatalogue.h"
#include "app/scenario/GroupParsers.h"
#include "app/scenario/MessageText.h"

namespace scenario {

namespace {

Action parseWaitUntil(ArgumentReader& reader) {
    reader.setUsage(usageOf("wait until"));
    // Silent only fills the condition until the parsed expectation replaces it below.
    WaitUntil command{expect::Silent{}, kDefaultWaitUntilSeconds};
    const Token* keyword = reader.wordFromEnd(1);
    if (keyword != nullptr && keyword->isWord("within")) {
        // The time limit is cut off first, because parseExpectation insists on reaching the end of
        // its reader. In "scene Menu within 5" the second word from the end is within, so the tail
        // takes "within 5" and "scene Menu" remains.
        ArgumentReader tail = reader.splitTail(2);
        tail.takeWordIf("within");
        command.withinSeconds = tail.takeNumber("SECONDS", Sign::NotNegative);
    }
    command.condition = parseExpectation(reader, "wait until");
    return command;
}

Action parseMemberCall(std::string_view word, ArgumentReader& reader) {
    if (word == "call") {
        Call command;
        command.target = reader.takeRef("Type.operation", RefShape::Member);
        // A call takes any number of arguments, a press at most one.
        while (!reader.atEnd()) {
            command.args.push_back(reader.takeValue("ARG"));
        }
        return command;
    }
    Press command;
    command.target = reader.takeRef("Type.handler", RefShape::Member);
    if (!reader.atEnd()) {
        command.arg = reader.takeValue("ARG");
    }
    reader.finish();
    return command;
}

}  // namespace

Action parseRunningCommand(std::string_view word, ArgumentReader& reader) {
    // Must come before the general path, which would read "until" as the number of seconds.
    if (word == "wait" && reader.takeWordIf("until")) {
        return parseWaitUntil(reader);
    }
    reader.setUsage(usageOf(word));
    // Stays as it is for "start", which has no branch of its own below.
    Action command = Start{};
    if (word == "load") {
        command = Load{reader.takeText("SCENE")};
    } else if (word == "frame-step") {
        command = FrameStep{reader.takeNumber("SECONDS", Sign::Positive)};
    } else if (word == "wait") {
        command = Wait{reader.takeNumber("SECONDS", Sign::NotNegative)};
    } else if (word == "frames") {
        command = Frames{reader.takeInteger("N", 0)};
    } else if (word == "call" || word == "press") {
        command = parseMemberCall(word, reader);
    }
    reader.finish();
    return command;
}

Action parsePromptCommand(std::string_view word, ArgumentReader& reader) {
    reader.setUsage(usageOf(word));
    if (word == "screen") {
        reader.finish();
        return ShowScreen{};
    }
    Help command;
    if (!reader.atEnd()) {
        const Token& topic = reader.take("COMMAND");
        const std::vector<std::string> words = commandWords();
        // The topic must be an unquoted first word of some command, so a later word such as
        // "until" is refused unless a command also starts with it.
        if (topic.quoted || std::find(words.begin(), words.end(), topic.text) == words.end()) {
            reader.fail("no help for " + quoteForMessage(topic) + ": not a command");
        }
        command.topic = topic.text;
    }
    reader.finish();
    return command;
}

}  // namespace scenario
