/*
 * Tasks queue under a mutex and run outside it, in batches.
 */
#include "engine/system/MainQueue.h"

namespace engine {

void MainQueue::post(Task task) {
    const std::scoped_lock lock(mutex);
    pending.push_back(std::move(task));
    // Runs under the lock, so it must not call the queue.
    if (wakeUp) wakeUp();
}

void MainQueue::runPending() {
    std::vector<Task> due;
    {
        const std::scoped_lock lock(mutex);
        due.swap(pending);
    }
    for (const Task& task : due) task();
}

void MainQueue::setWakeUp(Task wake) {
    const std::scoped_lock lock(mutex);
    wakeUp = std::move(wake);
}

}  // namespace engine
