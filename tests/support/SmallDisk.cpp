#include "tests/support/SmallDisk.h"

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace fakes {
namespace {

namespace fs = std::filesystem;

/// Room for the tests' folders, and far more files than they make; a few pages for their content.
constexpr const char* smallDiskOptions = "size=1m,nr_inodes=64,mode=0755";
/// Far more files than it has room for.
constexpr int maxFillers = 4096;

fs::path fillerOn(const fs::path& disk, int number) {
    return disk / ("filler-" + std::to_string(number));
}

}  // namespace

SmallDisk::SmallDisk()
    : isMounted(hasOwnMounts() && ::mount("velkandrum-tests", folder.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                                          smallDiskOptions) == 0) {}

SmallDisk::~SmallDisk() {
    standIn.reset();
    // A file still open on it keeps it busy: it is then detached, and goes once that file is closed.
    if (isMounted && ::umount(folder.path().c_str()) != 0) ::umount2(folder.path().c_str(), MNT_DETACH);
}

void SmallDisk::leaveRoomFor(int entries) {
    makeRoom();
    if (!isMounted) {
        standIn.emplace(path());
        standIn->limitNewEntries(entries);
        return;
    }
    // Filled up, then given back as many as were asked for.
    while (true) {
        if (fillers == maxFillers) throw std::runtime_error("The small disk does not fill up");
        const int made = ::open(fillerOn(path(), fillers).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (made < 0) {
            if (errno != ENOSPC) throw std::runtime_error("Cannot fill the small disk: " + std::to_string(errno));
            break;
        }
        close(made);
        ++fillers;
    }
    for (; entries > 0 && fillers > 0; --entries) fs::remove(fillerOn(path(), --fillers));
    if (entries > 0) throw std::runtime_error("The small disk has no room for so many entries");
}

void SmallDisk::leaveNoRoomForContent() {
    makeRoom();
    if (!isMounted) throw std::logic_error("Only a file system of its own can be filled with content");
    std::ofstream filler(fillerOn(path(), fillers++), std::ios::binary);
    const std::string page(4096, '.');
    while (filler.write(page.data(), static_cast<std::streamsize>(page.size())) && filler.flush()) {
    }
}

void SmallDisk::makeRoom() {
    standIn.reset();
    for (; fillers > 0; --fillers) fs::remove(fillerOn(path(), fillers - 1));
}

}  // namespace fakes
