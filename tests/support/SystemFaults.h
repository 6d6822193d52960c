#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace fakes {

/// While it lives, the system's calls on the files of one folder fail as a failing disk, or a phone short of memory,
/// would have them fail. The calls are the C library's own, taken over in the test program, so the code under test
/// meets the failure where it makes the call. One may live at a time.
class SystemFaults {
public:
    explicit SystemFaults(const std::filesystem::path& folder);
    SystemFaults(const SystemFaults&) = delete;
    SystemFaults& operator=(const SystemFaults&) = delete;
    ~SystemFaults();

    /// The next `count` renames onto a name in the folder that begins with `start` fail with `reason`.
    void failRenames(int count, std::string start = {}, int reason = EIO);
    /// Only `count` more files and folders can be made in the folder, or in the folders in it, or as the folder itself
    /// once it is gone, as on a disk that has no inode left: making another fails with ENOSPC.
    void limitNewEntries(int count);
    /// Once a folder has been made in the folder, `then` runs, before the program that made it goes on.
    void whenAFolderIsMade(std::function<void()> then);
    /// As a folder in the folder is about to be opened by its path, `then` runs, once.
    void whenAFolderIsOpened(std::function<void()> then);
    /// The next `count` asks for the status of an open folder in the folder, or of the folder itself, fail with
    /// `reason`: ESTALE, say, as a folder shared over the network that another machine removed does.
    void failFolderStatus(int count, int reason);
    /// The next lock taken on what is open under that name in the folder, or in a folder in it, fails with `reason`,
    /// once; `then` runs just before it fails.
    void failLock(std::string name, int reason, std::function<void()> then = {});
    /// Once the making of a folder in the folder has failed for something standing there already, `then` runs, once,
    /// before the program that tried goes on.
    void whenAFolderCannotBeMade(std::function<void()> then);
    /// Once a file of that name in the folder, or in a folder in it, has been opened, `then` runs, once, before the
    /// program that opened it goes on.
    void whenAFileIsOpened(std::string name, std::function<void()> then);
    /// The next open of an entry of that name fails with `reason`, once.
    void failOpen(std::string name, int reason);
    /// Once a read of the file of that name has found its end, `then` runs, once.
    void whenAFileIsReadToItsEnd(std::string name, std::function<void()> then);
    /// Each read of the file of that name in the folder fails with EIO.
    void failReads(std::string name);
    /// Each time the file of that name in the folder is about to be read, memory runs out for the buffer: once a
    /// thread has asked for the file's status, that thread's first allocation at least as large as the file fails,
    /// unless the thread asks for another file's status first. Other threads allocate as ever.
    void starveReads(std::string name);

    /// On this thread, the allocation that follows `after` more fails, once, wherever it is made: memory runs out in
    /// the middle of whatever the code is doing.
    void refuseAllocation(std::size_t after);

    int failedRenames() const;
    /// Reads failed and buffers refused, each counted as it is made.
    int failedReads() const;
    /// On this thread, the heap is spent for each exception thrown: the C++ library takes its memory from a pool of its
    /// own, once the heap's failure has set `errno`.
    void spendTheHeapOnExceptions();

    /// The allocation that `refuseAllocation` asked for has failed.
    bool hasRefusedAllocation() const;
};

/// Runs `attempt` under faults on the folder once with each of its allocations refused in turn, then once with none
/// refused; after each run, `check` is told whether one was. Gives how many runs there were.
std::size_t refuseEachAllocation(const std::filesystem::path& folder, const std::function<void()>& attempt,
                                 const std::function<void(bool isRefused)>& check);

}  // namespace fakes
