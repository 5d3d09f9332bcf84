/*
 * Keeps the state and the badge in two separate atomics: each can be used from any thread, but the
 * pair cannot be read as one step.
 */
#include "ApplicationState.h"

#include <atomic>

namespace {

std::atomic<int> gState{ApplicationState::kActive};
std::atomic<int64_t> gBadge{0};

}  // namespace

ApplicationState::State ApplicationState::applicationState() { return static_cast<State>(gState.load()); }
void ApplicationState::setApplicationState(State state) { gState = state; }
int64_t ApplicationState::applicationIconBadgeNumber() { return gBadge.load(); }
void ApplicationState::setApplicationIconBadgeNumber(int64_t number) { gBadge = number; }
