#pragma once

#include <csignal>

#include <sys/resource.h>

namespace fakes {

/// While it lives, no file grows beyond `bytes`: a write that tries calls `onOverflow` and fails.
class FullDisk {
public:
    using SignalHandler = void (*)(int);

    explicit FullDisk(rlim_t bytes, SignalHandler onOverflow = SIG_IGN)
        : formerHandler(std::signal(SIGXFSZ, onOverflow)) {
        getrlimit(RLIMIT_FSIZE, &formerLimit);
        const rlimit limit{.rlim_cur = bytes, .rlim_max = formerLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &formerLimit);
        std::signal(SIGXFSZ, formerHandler);
    }

private:
    SignalHandler formerHandler;
    rlimit formerLimit{};
};

}  // namespace fakes
