/*
 * Explains a press without effect by matching its target type and handler, then testing the
 * profile values that the case depends on. It only reads the profile, so it must be asked before
 * the press changes those values.
 */
#include "app/play/NoChangeReasons.h"

#include "frontend/MissionSelectionManager.h"
#include "profile/ProfileKeys.h"

namespace play {

namespace keys = profile::keys;

std::optional<std::string> whyAPressDoesNothing(const scenario::Press& press, const platform::KeyValueStore& profile) {
    const std::string& type = press.target.type;
    // A press without a handler gets an empty name here, which matches none of the cases below.
    const std::string handler = press.target.field.value_or("");
    if (type == "LevelSelectionManager" && handler == "_LevelButton" && press.arg &&
        press.arg->kind == scenario::Value::Kind::Integer) {
        const auto mission = static_cast<std::int32_t>(press.arg->integer);
        if (profile.getInt(keys::levelKey(mission)) != 1) return "mission " + std::to_string(mission) + " is locked";
    }
    if (type == "MissionSelectionManager" && handler == "_StartButton") {
        const std::int32_t energy = profile.getInt(keys::kEnergy);
        // Energy equal to the cost is enough; only less gives a reason.
        if (energy < frontend::MissionSelectionManager::kEnergyPerMission)
            return "not enough energy (a mission takes " +
                   std::to_string(frontend::MissionSelectionManager::kEnergyPerMission) + ", you have " +
                   std::to_string(energy) + ")";
    }
    if (type == "SpinWheelManager" && handler == "_FreeButton" && profile.getInt(keys::kFreeSpin) != 1)
        return "the free spin was used; the next one comes 12 hours after " + profile.getText(keys::kSpinTime);
    // No result means that no known reason applies, not that the press will work.
    return std::nullopt;
}

}  // namespace play
