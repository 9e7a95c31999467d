/*
 * Supplies the engine tests with a new run and with a component that writes down the calls it
 * gets. A test makes its journal, creates the run, and adds recorders to a scene; entries such as
 * "A:awake" then show the order of calls across objects.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/store/MemoryStore.h"

namespace testing_support {

// A fresh headless run with an in-memory profile.
inline std::unique_ptr<platform::HeadlessPlatform> freshRun() {
    // The caller owns the run, and references to its engine are good only while it lives. The
    // store is new each time, so nothing saved passes between runs.
    return std::make_unique<platform::HeadlessPlatform>(std::make_unique<platform::MemoryStore>());
}

// Records every life-cycle call it receives, with its own name, into a shared journal.
class Recorder : public platform::Component {
    CAMPAIGN_COMPONENT(Recorder)
public:
    // The journal is held by reference and must outlive the component, which still reports when
    // the run ends.
    Recorder(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { ++fixedSteps; }
    void update() override { ++updates; if (logUpdates) note("update"); }
    void lateUpdate() override { if (logUpdates) note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    int updates = 0;
    int fixedSteps = 0;
    // Off by default, so that frames do not fill the journal; the two counters above go up either
    // way.
    bool logUpdates = false;

private:
    void note(const char* what) { journal_.push_back(label_ + ":" + what); }
    std::vector<std::string>& journal_;
    std::string label_;
};

}  // namespace testing_support
