/*
 * Builds the simulated player's moves, each a script action paired with the line that states it.
 * Both halves come from the same arguments in one place. Where the line is less exact than the
 * input, as for look angles, hundredths rounds the input first and both halves take the rounded
 * number.
 */
#include "tools/autoplay/Move.h"

#include <cmath>

#include "tools/autoplay/MissionsCsv.h"
#include "tools/inspect/RefParser.h"
#include "tools/inspect/ScenarioError.h"
#include "tools/script/ValueParser.h"

namespace autoplay::moves {

namespace {

// To the hundredth exactly as "%.2f" rounds the value's binary expansion (halves to even), so
// the value is the one its line says; never -0. The product's rounding error is kept apart
// (fma) so that a value just off a half rounds the way its exact digits do.
double hundredths(double value) {
    // For 2.675, stored slightly below that, the product rounds up to 267.5 and nearbyint gives
    // 268. The fraction is then -0.5 and the error negative, so h goes back to 267 and the result
    // is 2.67, as "%.2f" prints it.
    const double product = value * 100;
    const double error = std::fma(value, 100, -product);
    double h = std::nearbyint(product);
    const double fraction = product - h;
    if (fraction == 0.5 && error > 0) h += 1;
    if (fraction == -0.5 && error < 0) h -= 1;
    return h == 0 ? 0.0 : h / 100;
}

}  // namespace

Move start() { return {script::Start{}, "start"}; }

// Throws ScenarioError when the name does not parse as a member reference. An empty arg leaves the
// action without an argument and the line without a third word.
Move press(std::string_view typeAndHandler, std::string_view arg) {
    auto ref = inspect::parseRef(typeAndHandler, inspect::RefShape::Member);
    if (!ref.ok()) throw inspect::ScenarioError("no handler " + std::string(typeAndHandler));
    script::Press p{ref.value(), std::nullopt};
    std::string line = "press " + std::string(typeAndHandler);
    if (!arg.empty()) {
        p.arg = script::parseValue(inspect::Token{std::string(arg), false, 1});
        line += " " + std::string(arg);
    }
    return {std::move(p), std::move(line)};
}

Move answerVideos(bool watched) {
    return {script::HostVideo{watched ? script::VideoAnswer::Watched : script::VideoAnswer::Failed},
            watched ? "host video watched" : "host video failed"};
}

Move moveClock(std::int64_t seconds) {
    // to_string writes the minus itself, so only zero and up need a sign added: 86400 gives
    // "device clock +86400".
    return {script::DeviceClockShift{seconds}, "device clock " + std::string(seconds < 0 ? "" : "+") + std::to_string(seconds)};
}

Move select(std::int32_t weapon) { return {script::FpsSelect{weapon}, "fps select " + std::to_string(weapon)}; }

Move zoom(bool on) { return {script::FpsZoom{on}, on ? "fps zoom on" : "fps zoom off"}; }

Move aimAt(script::BodyPart part, std::int32_t distance) {
    // Any part other than the head is aimed at as the body.
    const bool head = part == script::BodyPart::Head;
    return {script::FpsAim{head ? script::AimTarget::Head : script::AimTarget::Body, static_cast<double>(distance)},
            std::string("fps aim ") + (head ? "head" : "body") + " at " + std::to_string(distance)};
}

Move aimAtNothing() { return {script::FpsAim{script::AimTarget::Nothing, script::kDefaultShotDistance}, "fps aim nothing"}; }

Move look(double yawDegrees, double pitchDegrees) {
    const double yaw = hundredths(yawDegrees), pitch = hundredths(pitchDegrees);
    return {script::FpsLook{yaw, pitch}, "fps look " + fixed(yaw, 2) + " " + fixed(pitch, 2)};
}

Move fire() { return {script::FpsFire{}, "fps fire"}; }

Move throwGrenade() { return {script::FpsGrenade{}, "fps grenade"}; }

}  // namespace autoplay::moves
