/*
 * Builds an engine over a binding's services and closes the loop back to the host. The engine is
 * given pointers, so nothing here takes ownership of a service.
 */
#include "platform/BindingServices.h"

namespace platform {

std::unique_ptr<Engine> makeEngine(const BindingServices& services) {
    auto engine = std::make_unique<Engine>(Services{.store = &services.store,
                                                    .host = &services.host,
                                                    .device = &services.device,
                                                    .log = &services.log,
                                                    .analytics = &services.analytics,
                                                    .random = &services.random,
                                                    .android = &services.android,
                                                    .audio = services.audio});
    // The host keeps a plain pointer to this engine, so it must not answer once the engine is
    // gone.
    services.host.answerInto(*engine);
    return engine;
}

}  // namespace platform
