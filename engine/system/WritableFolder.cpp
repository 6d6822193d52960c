#include "engine/system/WritableFolder.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/system/File.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view temporaryPrefix = ".unfinished-write-";

[[noreturn]] void fail(std::string_view what, const fs::path& path, const std::system_error& failure) {
    throw Error(fmt::format("Cannot {} {}: {}", what, path.string(), failure.code().message()));
}

}  // namespace

WritableFolder::WritableFolder(fs::path folder) : folder(std::move(folder)) {
    try {
        fs::create_directories(this->folder);
        File::createUnique(pathOf(temporaryPrefix));  // Only writing proves that writing works.
        removeTemporaries();
    } catch (const std::system_error& failure) {
        fail("write to the folder", this->folder, failure);
    }
}

fs::path WritableFolder::pathOf(std::string_view name) const {
    return folder / name;
}

std::optional<std::string> WritableFolder::read(std::string_view name) const {
    try {
        if (!fs::exists(fs::symlink_status(pathOf(name)))) return std::nullopt;
        return File::open(pathOf(name)).readAll();
    } catch (const std::system_error& failure) {
        if (failure.code().category() == File::refusals()) {
            throw UnusableFile(fmt::format("Cannot read {}: {}", pathOf(name).string(), failure.code().message()));
        }
        fail("read", pathOf(name), failure);
    }
}

bool WritableFolder::replace(std::string_view name, std::string_view content) {
    try {
        const File temporary = File::createUnique(pathOf(temporaryPrefix));
        temporary.write(content);
        flush(temporary);
        fs::rename(temporary.getPath(), pathOf(name));
        flush(File::open(folder));
        return true;
    } catch (const std::system_error& failure) {
        log::error("Cannot write %s: %s", pathOf(name).string(), failure.code().message());
        removeTemporaries();
        return false;
    }
}

std::string WritableFolder::setAside(std::string_view name) {
    try {
        for (int number = 1;; ++number) {
            std::string newName = fmt::format("{}.damaged-{}", name, number);
            if (fs::exists(fs::symlink_status(pathOf(newName)))) continue;
            // A second name leaves no gap before the file is replaced; not every file system offers one.
            std::error_code unlinkable;
            fs::create_hard_link(pathOf(name), pathOf(newName), unlinkable);
            if (unlinkable) fs::rename(pathOf(name), pathOf(newName));
            flush(File::open(folder));
            return newName;
        }
    } catch (const std::system_error& failure) {
        fail("set aside", pathOf(name), failure);
    }
}

void WritableFolder::removeTemporaries() const {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path().filename().string().starts_with(temporaryPrefix)) fs::remove(entry.path(), ignored);
    }
}

void WritableFolder::flush(const File& file) {
    const auto start = std::chrono::steady_clock::now();
    file.flush();
    flushTime += std::chrono::steady_clock::now() - start;
}

}  // namespace engine
