#include <algorithm>

#include "tools/script/CommandTable.h"
#include "tools/script/CommandCatalogue.h"
#include "tools/inspect/MessageText.h"
#include "tools/script/Readers.h"

namespace scenario {

Action readWaitUntil(ArgumentReader& reader) {
    WaitUntil command{expect::Silent{}, kDefaultWaitUntilSeconds};
    const Token* keyword = reader.wordFromEnd(1);
    if (keyword != nullptr && keyword->isWord("within")) {
        ArgumentReader tail = reader.splitTail(2);
        tail.takeWordIf("within");
        command.withinSeconds = tail.takeNumber("SECONDS", Sign::NotNegative);
    }
    command.condition = commands::readExpectation(reader, "wait until");
    return command;
}

Action readCall(ArgumentReader& reader) {
    Call command;
    command.target = reader.takeRef("Type.operation", RefShape::Member);
    while (!reader.atEnd()) {
        command.args.push_back(reader.takeValue("ARG"));
    }
    return command;
}

Action readPress(ArgumentReader& reader) {
    Press command;
    command.target = reader.takeRef("Type.handler", RefShape::Member);
    if (!reader.atEnd()) {
        command.arg = reader.takeValue("ARG");
    }
    return command;
}

Action readHelp(ArgumentReader& reader) {
    Help command;
    if (!reader.atEnd()) {
        const Token& topic = reader.take("COMMAND");
        const std::vector<std::string> words = commandWords(reader.scope());
        if (topic.quoted || std::find(words.begin(), words.end(), topic.text) == words.end()) {
            reader.fail("no help for " + quoteForMessage(topic) + ": not a command");
        }
        command.topic = topic.text;
    }
    return command;
}

}  // namespace scenario
