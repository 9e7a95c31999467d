#pragma once

#include <memory>

#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/Recorders.h"
#include "platform/headless/SimulatedHost.h"

namespace platform {

// The headless platform: the engine with recording, deterministic services. The host's answers
// reach the receiver object as engine messages on the next frame.
class HeadlessPlatform {
public:
    explicit HeadlessPlatform(std::unique_ptr<KeyValueStore> store);
    ~HeadlessPlatform();

    Engine& engine() { return *engine_; }
    KeyValueStore& store() { return *store_; }

    MemoryLog log;
    HeadlessDevice device;
    SimulatedHost host;
    RecordingAnalytics analytics;
    ScriptedRandom random;
    HeadlessAndroid android;

private:
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace platform
