#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Work that other threads hand to the main thread.
class MainQueue {
public:
    using Task = std::function<void()>;

    /// Any thread may post.
    void post(Task task);

    /// Runs what was posted before this call, oldest first. Main thread only.
    void runPending();

    /// `wake` is called on the posting thread after each post, so that a sleeping main loop can be roused.
    void setWakeUp(Task wake);

private:
    std::mutex mutex;
    std::vector<Task> pending;
    Task wakeUp;
};

}  // namespace engine
