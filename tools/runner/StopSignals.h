#pragma once

#include <signal.h>

#include <array>

namespace runner {

// The signals that stop a run, caught for as long as this lives: each asks the frame under way
// to stop (no SA_RESTART, so a wait for the workers wakes too), and the earlier handlers come back.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    static constexpr std::array<int, 4> kSignals = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
    std::array<struct sigaction, 4> previous_{};
};

// Once everything the run made is gone: ends the program as the signal would have, so that a
// shell or CI system sees the usual status (130 for SIGINT, 143 for SIGTERM, ...).
[[noreturn]] void endBySignal(int signal);

}  // namespace runner
