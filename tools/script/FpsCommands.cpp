/*
 * Reads and carries out the `fps` commands and checks the `expect fps` forms. The readers at the
 * end turn arguments into command structs, the apply methods act on the session's engine with
 * them, and the check methods look once without running a frame. Calls that need a player go
 * through withPlayer, which turns failures into ScenarioErrors that open with the command's own
 * words. Actions on an enemy go through onNextEnemy, which runs frames until one is there or a
 * limit is reached.
 */
#include "tools/script/FpsCommands.h"

#include <optional>

#include "tools/inspect/ScenarioError.h"
#include "tools/inspect/ValueText.h"
#include "platform/fps/EnemyAttack.h"
#include "platform/fps/FpsActions.h"

namespace script {

namespace {

fps::BodyPartKind partOf(script::BodyPart p) {
    return p == script::BodyPart::Head ? fps::BodyPartKind::Head : fps::BodyPartKind::Body;
}

// Brings its own leading space, so callers append it directly, and yields nothing for the default
// distance, which a scenario need not write.
std::string distanceWords(double distance) {
    return distance == script::kDefaultShotDistance ? "" : " at " + inspect::number(distance);
}

}  // namespace

// Runs fn and hands back exactly what it returns, references included. Whatever fn throws leaves
// as a ScenarioError starting with the doing text, except NoEnemyYet, which onNextEnemy has to see
// unchanged.
template <class Fn>
decltype(auto) FpsCommands::withPlayer(const std::string& doing, Fn&& fn) {
    // NoEnemyYet passes through: the caller waits for an enemy and tries again.
    try {
        return std::forward<Fn>(fn)();
    } catch (const fps::NoEnemyYet&) {
        // Caught ahead of the general handlers, which would otherwise turn it into a ScenarioError
        // and end the wait at the first try.
        throw;
    } catch (const fps::NoPlayer&) {
        const std::string& scene = session_.engine().activeSceneName();
        throw inspect::ScenarioError(doing + ": no player in play (the scene is " + (scene.empty() ? "none" : scene) + ")");
    } catch (const inspect::ScenarioError&) {
        // Already worded for the scenario, so it is not wrapped a second time.
        throw;
    } catch (const std::exception& e) {
        throw inspect::ScenarioError(doing + " failed: " + e.what());
    } catch (...) {
        throw inspect::ScenarioError(doing + " failed with an unknown exception");
    }
}

// Tries fn at once and then again after each frame for as long as it throws NoEnemyYet. Any other
// failure ends the wait immediately. Since fn may run many times, it must not depend on being
// called once.
template <class Fn>
void FpsCommands::onNextEnemy(const std::string& doing, Fn&& fn) {
    platform::Engine& engine = session_.engine();
    // Only a level has enemies to wait for: anywhere else the action fails at once, before any
    // game time passes (the main menu's countdowns would run on).
    withPlayer(doing, [&] { return fps::playerHitPoints(engine); });
    const double gameStart = engine.time();
    // At time scale 0 game time stands still; real time bounds the wait as well.
    const std::int64_t framesAtMost = session_.framesFor(10 * kEnemyWaitGameSeconds);
    // The limits are tested after an attempt and before the next frame, so an enemy that appears
    // in the last frame still gets its try.
    for (std::int64_t frames = 0;; ++frames) {
        try {
            withPlayer(doing, fn);
            return;
        } catch (const fps::NoEnemyYet&) {
        }
        // Whichever bound comes first ends the wait. At normal speed that is game time; below a
        // time scale of about one tenth the frame count runs out first, as it allows ten times the
        // seconds.
        if (engine.time() - gameStart >= kEnemyWaitGameSeconds || frames >= framesAtMost)
            throw inspect::ScenarioError(doing + ": no living enemy came into play within " + inspect::number(kEnemyWaitGameSeconds) +
                                " s of game time" + (engine.timeScale() == 0 ? " (the time scale is 0)" : ""));
        session_.runFrame();
    }
}

void FpsCommands::apply(const script::FpsKill& c) {
    // Rebuilds the command as a scenario would write it, so that an error can be matched to its
    // line.
    const std::string doing = std::string("fps kill") + (c.head ? " head" : "") + distanceWords(c.distance) +
                              (c.explosion ? " explosion" : "");
    onNextEnemy(doing, [&] {
        fps::killNext(session_.engine(), c.head ? fps::BodyPartKind::Head : fps::BodyPartKind::Body,
                      static_cast<float>(c.distance), c.explosion);
    });
}

void FpsCommands::apply(const script::FpsShoot& c) {
    const std::string doing = std::string("fps shoot ") + (c.part == script::BodyPart::Head ? "head " : "body ") +
                              inspect::number(c.damage) + distanceWords(c.distance) + (c.explosion ? " explosion" : "");
    onNextEnemy(doing, [&] {
        fps::shootNext(session_.engine(), partOf(c.part), static_cast<float>(c.damage),
                       static_cast<float>(c.distance), c.explosion);
    });
}

// Needs a player but no enemy, so it acts at once and no game time passes.
void FpsCommands::apply(const script::FpsHurt& c) {
    withPlayer("fps hurt " + inspect::number(c.amount),
               [&] { fps::hurtPlayer(session_.engine(), static_cast<float>(c.amount)); });
}

void FpsCommands::apply(const script::FpsZoom& c) {
    withPlayer(std::string("fps zoom ") + (c.on ? "on" : "off"), [&] { fps::setZoom(session_.engine(), c.on); });
}

void FpsCommands::apply(const script::FpsSelect& c) {
    const std::string doing = "fps select " + std::to_string(c.weaponNumber);
    // A false result means the weapon is not carried. It becomes an error here, because a scenario
    // that went on would act with the wrong weapon in hand.
    if (!withPlayer(doing, [&] { return fps::selectWeapon(session_.engine(), c.weaponNumber); }))
        throw inspect::ScenarioError(doing + ": weapon number " + std::to_string(c.weaponNumber) + " is not carried");
}

void FpsCommands::apply(const script::FpsAim& c) {
    // Aiming at nothing needs no enemy, so it skips the wait. The empty optional stands for no
    // body part.
    if (c.target == script::AimTarget::Nothing) {
        withPlayer("fps aim nothing", [&] {
            fps::aimAt(session_.engine(), std::nullopt, static_cast<float>(c.distance));
        });
        return;
    }
    const bool head = c.target == script::AimTarget::Head;
    onNextEnemy(std::string("fps aim ") + (head ? "head" : "body") + distanceWords(c.distance), [&] {
        fps::aimAt(session_.engine(), head ? fps::BodyPartKind::Head : fps::BodyPartKind::Body,
                   static_cast<float>(c.distance));
    });
}

void FpsCommands::apply(const script::FpsLook& c) {
    withPlayer("fps look " + inspect::number(c.yaw) + " " + inspect::number(c.pitch), [&] {
        fps::look(session_.engine(), static_cast<float>(c.yaw), static_cast<float>(c.pitch));
    });
}

void FpsCommands::apply(const script::FpsWalk& c) {
    // Indexed by the numeric value of WalkWay, so the words must stay in the order of its
    // enumerators.
    static constexpr const char* kWays[] = {"forward", "back", "left", "right"};
    const std::string doing = std::string("fps walk ") + kWays[static_cast<int>(c.way)] + " " + inspect::number(c.distance);
    // One of the two becomes 1 or -1 and the other stays 0: back gives right 0 and forward -1. The
    // distance itself keeps no sign.
    float right = 0, forward = 0;
    switch (c.way) {
        case script::WalkWay::Forward: forward = 1; break;
        case script::WalkWay::Back: forward = -1; break;
        case script::WalkWay::Left: right = -1; break;
        case script::WalkWay::Right: right = 1; break;
    }
    platform::Engine& engine = session_.engine();
    // The walk is started once, and the loop below only runs frames until it is over, so the next
    // command begins with the player at rest.
    withPlayer(doing, [&] { fps::walk(engine, right, forward, static_cast<float>(c.distance)); });
    const double gameStart = engine.time();
    const std::int64_t framesAtMost = session_.framesFor(10 * kEnemyWaitGameSeconds);
    // Each look goes through withPlayer, so a player lost on the way is reported under this walk's
    // words. The limits are the same as for an enemy and do not grow with the distance.
    for (std::int64_t frames = 0; withPlayer(doing, [&] { return fps::isWalking(engine); }); ++frames) {
        if (engine.time() - gameStart >= kEnemyWaitGameSeconds || frames >= framesAtMost) {
            // Asks for a walk of zero length before throwing, so that the unfinished one is not
            // left as the last request.
            withPlayer(doing, [&] { fps::walk(engine, 0, 0, 0); });
            throw inspect::ScenarioError(doing + ": still walking after " + inspect::number(kEnemyWaitGameSeconds) + " s of game time" +
                                (engine.timeScale() == 0 ? " (the time scale is 0)" : ""));
        }
        session_.runFrame();
    }
}

// Returns a line for the prompt. A weapon that does not fire is an answer here and not an error;
// only a missing player or a failing call throws.
std::string FpsCommands::apply(const script::FpsFire&) {
    switch (withPlayer("fps fire", [&] { return fps::fireOnce(session_.engine()); })) {
        case fps::FireOutcome::Fired: {
            // The HUD shows the count only on the next frame: the prompt says it at once.
            const std::optional<fps::AmmoLeft> left = withPlayer("fps fire", [&] { return fps::ammoInHand(session_.engine()); });
            // The shot has been fired even when no count is to be had, so the line just says less.
            if (!left) return "a shot left";
            // A weapon that does not reload has no magazine to report, so its single count is
            // given. Otherwise the loaded rounds and those beside them are told apart.
            if (!left->reloads) return "a shot left: " + left->weapon + ", " + std::to_string(left->ammo) + " left";
            return "a shot left: " + left->weapon + ", " + std::to_string(left->loaded) + " in the magazine, " +
                   std::to_string(left->ammo) + " beside";
        }
        case fps::FireOutcome::NoWeapon: return "no shot: no weapon in hand";
        case fps::FireOutcome::Reloading: return "no shot: reloading";
        case fps::FireOutcome::TooSoon: return "no shot: too soon after the last one";
        case fps::FireOutcome::Empty: return "no shot: no ammunition left";
        case fps::FireOutcome::PlayerDead: return "no shot: the player is dead";
    }
    return "no shot";
}

void FpsCommands::apply(const script::FpsGrenade&) {
    withPlayer("fps grenade", [&] { fps::throwGrenade(session_.engine()); });
}

// Takes neither the engine nor withPlayer, so unlike the other commands it does not ask for a
// player in play.
void FpsCommands::apply(const script::FpsAttacks& c) { fps::setEnemyAttacks(c.on); }

// Without a player this throws instead of returning a failed check, as do the checks below.
Check FpsCommands::check(const script::expect::FpsHp& e) {
    const double hp = withPlayer("expect fps hp", [&] { return fps::playerHitPoints(session_.engine()); });
    return {compareNumbers(hp, e.op, e.hp), "fps hp " + std::string(script::toString(e.op)) + " " + inspect::number(e.hp),
            inspect::number(hp)};
}

Check FpsCommands::check(const script::expect::FpsInHand& e) {
    const int inHand = withPlayer("expect fps in-hand", [&] { return fps::weaponInHand(session_.engine()); });
    return {inHand == e.weaponNumber, "weapon " + std::to_string(e.weaponNumber) + " in hand",
            "weapon " + std::to_string(inHand)};
}

Check FpsCommands::check(const script::expect::FpsCarried& e) {
    const bool carried =
        withPlayer("expect fps carried", [&] { return fps::isCarried(session_.engine(), e.weaponNumber); });
    // Compares two flags, so one form serves both wordings: a weapon that is not carried satisfies
    // `not-carried`, as false equals false.
    return {carried == e.carried, "weapon " + std::to_string(e.weaponNumber) + (e.carried ? " carried" : " not carried"),
            carried ? "carried" : "not carried"};
}

Check FpsCommands::check(const script::expect::FpsWeapon& e) {
    const std::string valueName(script::toString(e.value));
    const std::optional<double> value = withPlayer("expect fps weapon", [&] {
        return fps::weaponValue(session_.engine(), e.weapon, valueName);
    });
    // An empty result means there is no such weapon or value to compare, which is an error in the
    // scenario and not a comparison that failed.
    if (!value)
        throw inspect::ScenarioError("no weapon object named " + inspect::asWord(e.weapon) + " with a " + valueName +
                            " in this scene");
    return {compareNumbers(*value, e.op, e.number),
            e.weapon + " " + valueName + " " + std::string(script::toString(e.op)) + " " + inspect::number(e.number),
            inspect::number(*value)};
}

}  // namespace script

namespace script {

namespace {

struct ShotOptions {
    bool head = false;
    double distance = kDefaultShotDistance;
    bool explosion = false;
};

// Called after the word has been taken. It sets the flag it tests, so for head and explosion the
// option itself serves as the record.
void markOnce(ArgumentReader& reader, bool& seen, std::string_view word) {
    if (seen) {
        reader.fail("'" + std::string(word) + "' given twice");
    }
    seen = true;
}

// The optional words after a shot, in any order, each at most once.
ShotOptions takeShotOptions(ArgumentReader& reader, bool headAllowed) {
    ShotOptions options;
    // The distance needs a flag of its own: it starts at a default that a scenario may also write
    // out, so its value cannot tell whether `at` was given.
    bool distanceSeen = false;
    while (!reader.atEnd()) {
        // Where head is not allowed the word is left untaken and falls through to the failure
        // below. `fps shoot` has already read its body part, so a second head there is refused.
        if (headAllowed && reader.takeWordIf("head")) {
            markOnce(reader, options.head, "head");
        } else if (reader.takeWordIf("at")) {
            markOnce(reader, distanceSeen, "at");
            options.distance = reader.takeNumber("DIST", Sign::NotNegative);
        } else if (reader.takeWordIf("explosion")) {
            markOnce(reader, options.explosion, "explosion");
        } else {
            // Nothing has been taken on this path, so the loop relies on this call not returning.
            reader.failUnexpected(reader.peek());
        }
    }
    return options;
}

}  // namespace

// The options may come in any order: `explosion at 5 head` gives head true, distance 5 and
// explosion true.
Action readFpsKill(ArgumentReader& reader) {
    const ShotOptions options = takeShotOptions(reader, true);
    return FpsKill{options.head, options.distance, options.explosion};
}

Action readFpsShoot(ArgumentReader& reader) {
    FpsShoot command;
    command.part = reader.takeChoice<BodyPart>("body part", {{"head", BodyPart::Head}, {"body", BodyPart::Body}});
    command.damage = reader.takeNumber("DAMAGE", Sign::NotNegative);
    const ShotOptions options = takeShotOptions(reader, false);
    command.distance = options.distance;
    command.explosion = options.explosion;
    return command;
}

Action readFpsAim(ArgumentReader& reader) {
    FpsAim command;
    command.target = reader.takeChoice<AimTarget>(
        "aim target", {{"head", AimTarget::Head}, {"body", AimTarget::Body}, {"nothing", AimTarget::Nothing}});
    // After `nothing`, an `at` is not taken and stays in the reader. The distance then keeps the
    // default of FpsAim.
    if (command.target != AimTarget::Nothing && reader.takeWordIf("at")) {
        command.distance = reader.takeNumber("DIST", Sign::NotNegative);
    }
    return command;
}

Action readFpsLook(ArgumentReader& reader) {
    FpsLook command;
    command.yaw = reader.takeNumber("YAW");
    // The pitch may be left out and then keeps the default of FpsLook. Both angles may be
    // negative, unlike the distances.
    if (!reader.atEnd()) command.pitch = reader.takeNumber("PITCH");
    return command;
}

Action readFpsWalk(ArgumentReader& reader) {
    FpsWalk command;
    command.way = reader.takeChoice<WalkWay>("walk way", {{"forward", WalkWay::Forward},
                                                          {"back", WalkWay::Back},
                                                          {"left", WalkWay::Left},
                                                          {"right", WalkWay::Right}});
    // The way already carries the direction, so a negative distance is refused: three units
    // backwards is `back 3`, not `forward -3`.
    command.distance = reader.takeNumber("DIST", Sign::NotNegative);
    return command;
}

}  // namespace script
