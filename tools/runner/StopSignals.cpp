/*
 * Records a stop signal in GameSession::stopSignal while a StopSignals lives, and lets the program
 * end by that signal afterwards.
 */
#include "tools/runner/StopSignals.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>

#include "tools/script/GameSession.h"

namespace runner {

StopSignals::StopSignals() {
    struct sigaction stop {};
    stop.sa_handler = [](int signal) { script::GameSession::stopSignal = signal; };
    sigemptyset(&stop.sa_mask);
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &stop, &previous_[i]);
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
}

void endBySignal(int signal) {
    std::cout.flush();
    std::cerr.flush();
    // The default action must be back and the signal unblocked, or raise would not end the
    // process.
    std::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
    // Reached if raise returns all the same: SIGINT gives 128 + 2 = 130.
    std::_Exit(128 + signal);
}

}  // namespace runner
