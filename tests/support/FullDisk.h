#pragma once

#include <cerrno>

#include <sys/types.h>

namespace fakes {

/// While it lives, no regular file grows beyond `bytes`, as on a disk that has no more room: a write that would is cut
/// at that size, and one that can write nothing calls `onOverflow`, when there is one, and fails with `reason`, the
/// system's own for a full disk unless another is asked for. The write is the C library's own, taken over in the test
/// program. One may live at a time.
class FullDisk {
public:
    using Overflow = void (*)();

    explicit FullDisk(off_t bytes, Overflow onOverflow = nullptr, int reason = ENOSPC);
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();
};

}  // namespace fakes
