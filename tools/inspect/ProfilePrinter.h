#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/KeyValueStore.h"

namespace inspect {

// `profile show [KEY...]`: "KEY = VALUE" lines, texts in double quotes; a named key that is
// not stored shows as "KEY absent". Without keys, every stored key in key order.
void printProfile(const platform::KeyValueStore& store, const std::vector<std::string>& keys, std::ostream& out);

}  // namespace inspect
