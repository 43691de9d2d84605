// The way back to the engine thread: any thread posts a function, and the frame loop runs it.
#pragma once

#include <cstddef>
#include <functional>

namespace base {

// The function may run after its poster is gone, so it holds weakly whatever it does not own.
void runOnEngineThread(std::function<void()> function);

// Runs, in order, the functions posted before this call, and returns how many there were. What
// they post waits for the next call. For the frame loop, and for tests that stand in for it.
std::size_t runPostedFunctions();

// Forgets the functions that have not run yet.
void dropPostedFunctions();

}  // namespace base
