/*
 * Turns the arguments of tree and help into commands, refusing what does not fit while the line is
 * still being read, before anything runs.
 */
#include "tools/script/InspectingCommands.h"

#include <algorithm>

#include "tools/inspect/MessageText.h"
#include "tools/script/CommandCatalogue.h"

namespace script {

namespace {

// Sets the caller's flag on first use. For --fields that flag is the command's own member, so one
// variable both records the option and catches a repeat.
void once(ArgumentReader& reader, bool& seen, std::string_view word) {
    if (seen) {
        reader.fail("'" + std::string(word) + "' given twice");
    }
    seen = true;
}

}  // namespace

// The options and the REF in any order, each at most once.
Action readTree(ArgumentReader& reader) {
    Tree command;
    bool depthSeen = false;
    while (!reader.atEnd()) {
        if (reader.takeWordIf("--depth")) {
            once(reader, depthSeen, "--depth");
            command.depth = reader.takeInteger("N", 0);
        } else if (reader.takeWordIf("--fields")) {
            once(reader, command.fields, "--fields");
        } else if (!command.root && !reader.peek().quoted && reader.peek().text.starts_with("--")) {
            // Reached only for an unquoted word while no REF is set; a quoted text starting with
            // -- goes on to be read as the REF.
            reader.fail("unknown option " + inspect::quoteForMessage(reader.peek()));
        } else if (!command.root) {
            command.root = reader.takeRef("REF", inspect::RefShape::Object);
        } else {
            reader.failUnexpected(reader.peek());
        }
    }
    // Has to wait for the end of the line, because the REF may come after --fields.
    if (command.fields && !command.root) {
        reader.fail("--fields needs the REF of the object whose fields to show");
    }
    return command;
}

Action readHelp(ArgumentReader& reader) {
    Help command;
    if (!reader.atEnd()) {
        const inspect::Token& topic = reader.take("COMMAND");
        // The words come from the reader's scope, so the same topic can be known in one place and
        // refused in another.
        const std::vector<std::string> words = commandWords(reader.scope());
        if (topic.quoted || std::find(words.begin(), words.end(), topic.text) == words.end()) {
            reader.fail("no help for " + inspect::quoteForMessage(topic) + ": not a command");
        }
        command.topic = topic.text;
    }
    return command;
}

}  // namespace script
