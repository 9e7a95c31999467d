/*
 * Reads the arguments of the fps actions, from a reader already placed after the command's words,
 * into the matching action structs. Kill and shoot share takeShotOptions, which reads to the end
 * of the line; aim, look and walk take only the words they know and leave the rest of the line to
 * the caller, as none of the readers calls finish.
 */
#include "app/scenario/Readers.h"

namespace scenario {

namespace {

// The defaults stand for options not given.
struct ShotOptions {
    bool head = false;
    double distance = kDefaultShotDistance;
    bool explosion = false;
};

// Fails on the second use, before any value after the word is read.
void markOnce(ArgumentReader& reader, bool& seen, std::string_view word) {
    if (seen) {
        reader.fail("'" + std::string(word) + "' given twice");
    }
    seen = true;
}

// The optional words after a shot, in any order, each at most once.
ShotOptions takeShotOptions(ArgumentReader& reader, bool headAllowed) {
    ShotOptions options;
    // Kept apart from the distance itself, since a typed distance may equal the default and must
    // still count as given.
    bool distanceSeen = false;
    while (!reader.atEnd()) {
        if (headAllowed && reader.takeWordIf("head")) {
            markOnce(reader, options.head, "head");
        } else if (reader.takeWordIf("at")) {
            markOnce(reader, distanceSeen, "at");
            options.distance = reader.takeNumber("DIST", Sign::NotNegative);
        } else if (reader.takeWordIf("explosion")) {
            markOnce(reader, options.explosion, "explosion");
        } else {
            // No word is consumed on this path, so the loop relies on failUnexpected throwing.
            reader.failUnexpected(reader.peek());
        }
    }
    return options;
}

}  // namespace

Action readFpsKill(ArgumentReader& reader) {
    const ShotOptions options = takeShotOptions(reader, true);
    return FpsKill{options.head, options.distance, options.explosion};
}

Action readFpsShoot(ArgumentReader& reader) {
    FpsShoot command;
    command.part = reader.takeChoice<BodyPart>("body part", {{"head", BodyPart::Head}, {"body", BodyPart::Body}});
    command.damage = reader.takeNumber("DAMAGE", Sign::NotNegative);
    // The body part has already said head or body, so "head" is refused as an option here: "head
    // 20 at 5" is fine, "body 20 head" is not.
    const ShotOptions options = takeShotOptions(reader, false);
    command.distance = options.distance;
    command.explosion = options.explosion;
    return command;
}

Action readFpsAim(ArgumentReader& reader) {
    FpsAim command;
    command.target = reader.takeChoice<AimTarget>(
        "aim target", {{"head", AimTarget::Head}, {"body", AimTarget::Body}, {"nothing", AimTarget::Nothing}});
    // With "nothing" there is no distance to give, so a following "at" stays unread.
    if (command.target != AimTarget::Nothing && reader.takeWordIf("at")) {
        command.distance = reader.takeNumber("DIST", Sign::NotNegative);
    }
    return command;
}

Action readFpsLook(ArgumentReader& reader) {
    FpsLook command;
    command.yaw = reader.takeNumber("YAW");
    // Pitch is optional; with the yaw alone it keeps its default.
    if (!reader.atEnd()) command.pitch = reader.takeNumber("PITCH");
    return command;
}

Action readFpsWalk(ArgumentReader& reader) {
    FpsWalk command;
    command.way = reader.takeChoice<WalkWay>("walk way", {{"forward", WalkWay::Forward},
                                                          {"back", WalkWay::Back},
                                                          {"left", WalkWay::Left},
                                                          {"right", WalkWay::Right}});
    command.distance = reader.takeNumber("DIST", Sign::NotNegative);
    return command;
}

}  // namespace scenario
