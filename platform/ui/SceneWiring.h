#pragma once

#include <string>
#include <vector>

namespace platform {

class Engine;

// What a scene's builder left unwired, as "Object path: Type.field is unset" lines: a
// reference field the builder must set that holds none (or a list with no entry, or an entry
// that holds none), and a button whose listener names a handler its target does not bind with
// that argument. Looks at every live component in the engine.
std::vector<std::string> unwiredReferences(const Engine& engine);

}  // namespace platform
