#pragma once

#include <functional>

#include "MainQueue.h"

// Runs block once after seconds on the main queue's clock; the id stops it (MainQueue::cancelTimer).
MainQueue::TimerId performBlock(std::function<void()> block, double seconds);
