/*
 * Builds one engine over the recording services and the given store.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "platform/BindingServices.h"

namespace platform {

HeadlessPlatform::HeadlessPlatform(std::unique_ptr<KeyValueStore> store) : store_(std::move(store)) {
    engine_ = makeEngine({*store_, host, device, log, analytics, random, android});
    device.setRealTimeSource([e = engine_.get()] { return e->realTime(); });
}

// The engine goes first, while the store and services given to it still exist.
HeadlessPlatform::~HeadlessPlatform() { engine_.reset(); }

}  // namespace platform
