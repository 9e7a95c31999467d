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
    const double product = value * 100;
    const double error = std::fma(value, 100, -product);
    double h = std::nearbyint(product);
    const double fraction = product - h;
    if (fraction == 0.5 && error > 0) h += 1;
    if (fraction == -0.5 && error < 0) h -= 1;
    return h == 0 ? 0.0 : h / 100;
}

}  // namespace

Move start() { return {scenario::Start{}, "start"}; }

Move press(std::string_view typeAndHandler, std::string_view arg) {
    auto ref = scenario::parseRef(typeAndHandler, scenario::RefShape::Member);
    if (!ref.ok()) throw runner::ScenarioError("no handler " + std::string(typeAndHandler));
    scenario::Press p{ref.value(), std::nullopt};
    std::string line = "press " + std::string(typeAndHandler);
    if (!arg.empty()) {
        p.arg = scenario::parseValue(scenario::Token{std::string(arg), false, 1});
        line += " " + std::string(arg);
    }
    return {std::move(p), std::move(line)};
}

Move answerVideos(bool watched) {
    return {scenario::HostVideo{watched ? scenario::VideoAnswer::Watched : scenario::VideoAnswer::Failed},
            watched ? "host video watched" : "host video failed"};
}

Move moveClock(std::int64_t seconds) {
    return {scenario::DeviceClockShift{seconds}, "device clock " + std::string(seconds < 0 ? "" : "+") + std::to_string(seconds)};
}

Move select(std::int32_t weapon) { return {scenario::FpsSelect{weapon}, "fps select " + std::to_string(weapon)}; }

Move zoom(bool on) { return {scenario::FpsZoom{on}, on ? "fps zoom on" : "fps zoom off"}; }

Move aimAt(scenario::BodyPart part, std::int32_t distance) {
    const bool head = part == scenario::BodyPart::Head;
    return {scenario::FpsAim{head ? scenario::AimTarget::Head : scenario::AimTarget::Body, static_cast<double>(distance)},
            std::string("fps aim ") + (head ? "head" : "body") + " at " + std::to_string(distance)};
}

Move aimAtNothing() { return {scenario::FpsAim{scenario::AimTarget::Nothing, scenario::kDefaultShotDistance}, "fps aim nothing"}; }

Move look(double yawDegrees, double pitchDegrees) {
    const double yaw = hundredths(yawDegrees), pitch = hundredths(pitchDegrees);
    return {scenario::FpsLook{yaw, pitch}, "fps look " + fixed(yaw, 2) + " " + fixed(pitch, 2)};
}

Move fire() { return {scenario::FpsFire{}, "fps fire"}; }

Move throwGrenade() { return {scenario::FpsGrenade{}, "fps grenade"}; }

}  // namespace autoplay::moves
