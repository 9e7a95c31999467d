#include "tools/inspect/LiveObjects.h"

namespace runner {

LiveObjects::LiveObjects(const platform::Engine& engine) {
    for (platform::GameObject* o : engine.objects()) live_.insert(o);
}

}  // namespace runner
