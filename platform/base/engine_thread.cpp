/*
 * Hands work from any thread to the one that runs the queue, through a single list behind a mutex.
 * Running and dropping both empty the list in one step.
 */
#include "base/engine_thread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace base {
namespace {

using Functions = std::vector<std::function<void()>>;

std::mutex queueMutex;
Functions queue;

Functions takeAll() {
    const std::lock_guard lock(queueMutex);
    return std::exchange(queue, {});
}

}  // namespace

void runOnEngineThread(std::function<void()> function) {
    const std::lock_guard lock(queueMutex);
    queue.push_back(std::move(function));
}

std::size_t runPostedFunctions() {
    // The lock is free again before the functions run, so they can post more without a deadlock.
    const Functions functions = takeAll();
    for (const auto& function : functions) function();
    return functions.size();
}

void dropPostedFunctions() {
    takeAll();
}

}  // namespace base
