#pragma once

#include <memory>

#include "platform/AnsweringHost.h"
#include "platform/Engine.h"

namespace platform {

// The one object of each service that a binding implements: references, so none is left out.
struct BindingServices {
    KeyValueStore& store;
    AnsweringHost& host;
    Device& device;
    Log& log;
    AnalyticsSink& analytics;
    RandomSource& random;
    AndroidBridge& android;
    AudioOutput* audio = nullptr;  // optional: the speaker, when the binding plays sound
};

// The engine of a binding, on its services, with the host answering into it.
std::unique_ptr<Engine> makeEngine(const BindingServices& services);

}  // namespace platform
