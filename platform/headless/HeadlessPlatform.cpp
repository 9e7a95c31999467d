/*
 * Wires the recording services into one engine, then connects the device clock and the host's
 * answers back to it.
 */
#include "platform/headless/HeadlessPlatform.h"

namespace platform {

HeadlessPlatform::HeadlessPlatform(std::unique_ptr<KeyValueStore> store) : store_(std::move(store)) {
    Services s;
    s.store = store_.get();
    s.host = &host;
    s.device = &device;
    s.log = &log;
    s.analytics = &analytics;
    s.random = &random;
    s.android = &android;
    engine_ = std::make_unique<Engine>(s);
    // Both callbacks hold a plain engine pointer, so they can be set only once the engine exists.
    device.setRealTimeSource([e = engine_.get()] { return e->realTime(); });
    host.setDeliver([e = engine_.get()](const std::string& method, const std::string& text) {
        e->postMessage(std::string(kHostReceiverObject), method, text);
    });
}

// The engine goes first, while the services it points to are still alive.
HeadlessPlatform::~HeadlessPlatform() { engine_.reset(); }

}  // namespace platform
