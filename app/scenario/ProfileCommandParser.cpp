/*
 * Parses the profile and random command groups. A choice word picks the form, whose arguments are
 * then read in the order they are written. Forms with a fixed argument list end with finish, while
 * those taking a list of words read until the reader is at its end.
 */
#include "app/scenario/CommandCatalogue.h"
#include "app/scenario/GroupParsers.h"

namespace scenario {

namespace {

enum class ProfileVerb { Set, SetText, Delete, Show };

}  // namespace

Action parseProfileCommand(ArgumentReader& reader) {
    const ProfileVerb verb = reader.takeChoice<ProfileVerb>(
        "profile command",
        {{"set", ProfileVerb::Set}, {"set-text", ProfileVerb::SetText}, {"delete", ProfileVerb::Delete},
         {"show", ProfileVerb::Show}});
    switch (verb) {
        case ProfileVerb::Set: {
            reader.setUsage(usageOf("profile set"));
            ProfileSet command;
            command.key = reader.takeText("KEY");
            command.value = reader.takeInt32("INT");
            reader.finish();
            return command;
        }
        case ProfileVerb::SetText: {
            reader.setUsage(usageOf("profile set-text"));
            ProfileSetText command;
            command.key = reader.takeText("KEY");
            command.text = reader.takeText("TEXT");
            reader.finish();
            return command;
        }
        case ProfileVerb::Delete: {
            reader.setUsage(usageOf("profile delete"));
            ProfileDelete command{reader.takeText("KEY")};
            reader.finish();
            return command;
        }
        case ProfileVerb::Show: {
            ProfileShow command;
            // No KEY is needed here: with no words left the list stays empty.
            while (!reader.atEnd()) {
                command.keys.push_back(reader.takeText("KEY"));
            }
            return command;
        }
    }
    // Each case above returns, so this line only gives the function a result after the switch.
    return ProfileShow{};
}

Action parseRandomCommand(ArgumentReader& reader) {
    enum class RandomVerb { Next };
    // There is one verb, so the result is dropped; the call still checks the word and moves past
    // it.
    reader.takeChoice<RandomVerb>("random command", {{"next", RandomVerb::Next}});
    reader.setUsage(usageOf("random next"));
    RandomNext command;
    // Read before the first atEnd test, so that at least one INT is required.
    command.values.push_back(reader.takeInt32("INT"));
    while (!reader.atEnd()) {
        command.values.push_back(reader.takeInt32("INT"));
    }
    return command;
}

}  // namespace scenario
