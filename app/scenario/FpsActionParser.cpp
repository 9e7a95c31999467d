#include "app/scenario/CommandCatalogue.h"
#include "app/scenario/GroupParsers.h"

namespace scenario {

namespace {

enum class FpsVerb { Kill, Shoot, Hurt, Zoom, select, Aim, fire, Grenade };

struct ShotOptions {
    bool head = false;
    double distance = kDefaultShotDistance;
    bool explosion = false;
};

void markOnce(ArgumentReader& reader, bool& seen, std::string_view word) {
    if (seen) {
        reader.fail("'" + std::string(word) + "' given twice");
    }
    seen = true;
}

// The optional words after a shot, in any order, each at most once.
ShotOptions takeShotOptions(ArgumentReader& reader, bool headAllowed) {
    ShotOptions options;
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
            reader.failUnexpected(reader.peek());
        }
    }
    return options;
}

Action parseShoot(ArgumentReader& reader) {
    FpsShoot command;
    command.part = reader.takeChoice<BodyPart>("body part", {{"head", BodyPart::Head}, {"body", BodyPart::Body}});
    command.damage = reader.takeNumber("DAMAGE", Sign::NotNegative);
    const ShotOptions options = takeShotOptions(reader, false);
    command.distance = options.distance;
    command.explosion = options.explosion;
    return command;
}

Action parseAim(ArgumentReader& reader) {
    FpsAim command;
    command.target = reader.takeChoice<AimTarget>(
        "aim target", {{"head", AimTarget::Head}, {"body", AimTarget::Body}, {"nothing", AimTarget::Nothing}});
    if (command.target != AimTarget::Nothing && reader.takeWordIf("at")) {
        command.distance = reader.takeNumber("DIST", Sign::NotNegative);
    }
    reader.finish();
    return command;
}

}  // namespace

Action parseFpsAction(ArgumentReader& reader) {
    const FpsVerb verb = reader.takeChoice<FpsVerb>(
        "fps action", {{"kill", FpsVerb::Kill},
                       {"shoot", FpsVerb::Shoot},
                       {"hurt", FpsVerb::Hurt},
                       {"zoom", FpsVerb::Zoom},
                       {"select", FpsVerb::select},
                       {"aim", FpsVerb::Aim},
                       {"fire", FpsVerb::fire},
                       {"grenade", FpsVerb::Grenade}});
    switch (verb) {
        case FpsVerb::Kill: {
            reader.setUsage(usageOf("fps kill"));
            const ShotOptions options = takeShotOptions(reader, true);
            return FpsKill{options.head, options.distance, options.explosion};
        }
        case FpsVerb::Shoot:
            reader.setUsage(usageOf("fps shoot"));
            return parseShoot(reader);
        case FpsVerb::Hurt: {
            reader.setUsage(usageOf("fps hurt"));
            FpsHurt command{reader.takeNumber("AMOUNT", Sign::NotNegative)};
            reader.finish();
            return command;
        }
        case FpsVerb::Zoom: {
            reader.setUsage(usageOf("fps zoom"));
            FpsZoom command{reader.takeChoice<bool>("zoom", {{"on", true}, {"off", false}})};
            reader.finish();
            return command;
        }
        case FpsVerb::select: {
            reader.setUsage(usageOf("fps select"));
            FpsSelect command{reader.takeInt32("N")};
            reader.finish();
            return command;
        }
        case FpsVerb::Aim:
            reader.setUsage(usageOf("fps aim"));
            return parseAim(reader);
        case FpsVerb::fire:
            reader.setUsage(usageOf("fps fire"));
            reader.finish();
            return FpsFire{};
        case FpsVerb::Grenade:
            reader.setUsage(usageOf("fps grenade"));
            reader.finish();
            return FpsGrenade{};
    }
    return FpsFire{};
}

}  // namespace scenario
