#pragma once

#include <filesystem>
#include <optional>

#include "tests/support/Fakes.h"
#include "tests/support/SystemFaults.h"

namespace fakes {

/// A folder on a disk that can be left with room for only so many more files and folders, as one that has run out of
/// inodes: a small file system of its own when the program has mounts of its own, as root, and otherwise any folder
/// whose calls are made to fail as that disk's would. It goes with this object, so that nothing may hold a file on it
/// by then, and at the latest with the program's mounts.
class SmallDisk {
public:
    SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    const std::filesystem::path& path() const { return folder.path(); }
    /// Whether it is a file system of its own.
    bool isOwnFileSystem() const { return isMounted; }

    /// From now on, only `entries` more files and folders can be made on it, until `makeRoom`.
    void leaveRoomFor(int entries);
    /// From now on, until `makeRoom`, files and folders can still be made on it, but nothing can be written in them.
    /// Only a file system of its own can be filled so.
    void leaveNoRoomForContent();
    void makeRoom();

private:
    TemporaryFolder folder;
    bool isMounted = false;
    int fillers = 0;
    std::optional<SystemFaults> standIn;
};

}  // namespace fakes
