/*
 * Parses the scene commands that act on a REF, with the command word already read by the caller
 * and passed in.
 */
#include "app/scenario/CommandCatalogue.h"
#include "app/scenario/GroupParsers.h"

namespace scenario {

Action parseSceneCommand(std::string_view word, ArgumentReader& reader) {
    reader.setUsage(usageOf(word));
    if (word == "set") {
        SetField command;
        command.target = reader.takeRef("REF", RefShape::Object);
        command.value = reader.takeValue("VALUE");
        reader.finish();
        return command;
    }
    if (word == "show" || word == "hide") {
        ShowObject command{reader.takeRef("REF", RefShape::Object), word == "show"};
        reader.finish();
        return command;
    }
    // Words other than set, show and hide all land here, so the caller must pass only known ones;
    // just "enable" gives true.
    EnableComponent command{reader.takeRef("Type", RefShape::Component), word == "enable"};
    reader.finish();
    return command;
}

}  // namespace scenario
