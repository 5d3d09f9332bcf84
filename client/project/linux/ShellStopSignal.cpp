/*
 * Signal handlers and plain calls share one flag that the run loop polls; the handler only stores
 * to it, because little else is allowed in a signal handler.
 */
#include "ShellStopSignal.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t gStopRequested = 0;

void OnStopSignal(int) { gStopRequested = 1; }

}  // namespace

void ShellCatchStopSignals() {
    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool ShellStopRequested() { return gStopRequested != 0; }

void RequestShellStop(bool stop) { gStopRequested = stop ? 1 : 0; }
