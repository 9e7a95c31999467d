/*
 * Copies the engine's object pointers once; later changes do not reach the set.
 */
#include "tools/inspect/LiveObjects.h"

namespace inspect {

LiveObjects::LiveObjects(const platform::Engine& engine) {
    for (platform::GameObject* o : engine.objects()) live_.insert(o);
}

}  // namespace inspect
