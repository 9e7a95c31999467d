#pragma once

#include <cstdint>
#include <string_view>

#include "platform/KeyValueStore.h"

namespace profile {

// a + b held at INT32_MAX / INT32_MIN instead of wrapping.
std::int32_t saturatingAdd(std::int32_t a, std::int32_t b);

// Whether the whole of delta can be added to the count under key: a purchase whose goods would
// be cut at INT32_MAX charges nothing and gives nothing.
bool addsInFull(const platform::KeyValueStore& store, std::string_view key, std::int32_t delta);

// Reads the count under key, adds delta with saturation, writes and returns the result.
std::int32_t addInt(platform::KeyValueStore& store, std::string_view key, std::int32_t delta);

// Writes the values of a new profile; the main-menu start runs it while "FIRSTTIME" reads 0.
void runFirstRunInitialisation(platform::KeyValueStore& store);

// Puts back the weapons that a briefing trial replaced, each saved key on its own.
void runTrialRestore(platform::KeyValueStore& store);

}  // namespace profile
