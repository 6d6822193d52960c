#include "engine/system/WritableFolder.h"

#include <cerrno>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/system/File.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view temporaryPrefix = ".unfinished-write-";
constexpr std::string_view lockName = ".in-use";

/// Names the new files of a change, each beside the file that it replaces. Once it is on the disk the change counts as
/// made, and a start after a kill carries it through.
constexpr std::string_view journalName = ".change";
constexpr std::string_view journalEnd = "end";

[[noreturn]] void fail(std::string_view what, const fs::path& path, const std::system_error& failure) {
    throw Error(fmt::format("Cannot {} {}: {}", what, path.string(), failure.code().message()));
}

std::system_error lastSystemError() {
    return {errno, std::generic_category()};
}

/// A name of a file directly in the folder.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

}  // namespace

/// The replacements that a journal names, or nothing when it is unfinished or names anything else.
std::optional<std::vector<WritableFolder::Replacement>> WritableFolder::parseJournal(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1))
        lines.push_back(text.substr(0, end));
    if (!text.empty() || lines.empty() || lines.back() != journalEnd || lines.size() % 2 != 1) return std::nullopt;

    std::vector<Replacement> replacements;
    for (std::size_t line = 0; line + 1 < lines.size(); line += 2) {
        // Only what a commit writes: a temporary and a name, both in this folder.
        const std::string_view temporary = lines[line];
        const std::string_view name = lines[line + 1];
        if (!temporary.starts_with(temporaryPrefix) || !isPlainName(temporary) || !isPlainName(name))
            return std::nullopt;
        replacements.push_back({std::string(temporary), std::string(name)});
    }
    return replacements;
}

std::string WritableFolder::journalOf(const std::vector<Replacement>& replacements) {
    std::string text;
    for (const Replacement& replacement : replacements)
        text += fmt::format("{}\n{}\n", replacement.temporary, replacement.name);
    return text + fmt::format("{}\n", journalEnd);
}

WritableFolder::Change::~Change() {
    if (--folder.openChanges == 0 && folder.hasNews) folder.commit();
}

WritableFolder::WritableFolder(fs::path folder) : folder(std::move(folder)) {
    try {
        fs::create_directories(this->folder);
        lock();
        File::createUnique(pathOf(temporaryPrefix));  // Only writing proves that writing works.
        carryThroughJournal();
        removeTemporaries();
    } catch (const std::system_error& failure) {
        if (lockDescriptor >= 0) close(lockDescriptor);
        fail("write to the folder", this->folder, failure);
    }
}

WritableFolder::~WritableFolder() {
    if (lockDescriptor >= 0) close(lockDescriptor);
}

// The system lets go of the lock when the program ends, however it ends.
void WritableFolder::lock() {
    const fs::path path = pathOf(lockName);
    lockDescriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockDescriptor < 0) throw lastSystemError();
    if (flock(lockDescriptor, LOCK_EX | LOCK_NB) == 0) return;
    const std::system_error failure = lastSystemError();
    close(std::exchange(lockDescriptor, -1));
    if (failure.code() != std::errc::operation_would_block) throw failure;
    throw Error(fmt::format("Another copy of the game is using the saves in {}", folder.string()));
}

fs::path WritableFolder::pathOf(std::string_view name) const {
    return folder / name;
}

std::optional<std::string> WritableFolder::read(std::string_view name) const {
    if (const auto found = gathered.find(name); found != gathered.end()) return found->second;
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
    gathered.insert_or_assign(std::string(name), std::string(content));
    hasNews = true;
    return openChanges > 0 || commit();
}

bool WritableFolder::commit() {
    hasNews = false;
    if (gathered.empty()) return true;

    const std::optional<std::vector<Replacement>> replacements = writeTemporaries();
    const bool hasWorked = replacements && moveIntoPlace(*replacements);
    if (hasWorked) gathered.clear();
    reportCommit(hasWorked);
    return hasWorked;
}

// Until the journal is on the disk the change has not been made, and a failure leaves no trace of it.
std::optional<std::vector<WritableFolder::Replacement>> WritableFolder::writeTemporaries() {
    std::vector<Replacement> replacements;
    std::string_view writing = journalName;
    try {
        carryThroughJournal();  // A commit that could not finish its renames.
        for (const auto& [name, content] : gathered) {
            writing = name;
            const File temporary = File::createUnique(pathOf(temporaryPrefix));
            replacements.push_back({temporary.getPath().filename().string(), name});
            temporary.write(content);
            flush(temporary);
        }
        // One file is replaced at a stroke without help.
        writing = journalName;
        if (replacements.size() > 1) writeJournal(journalOf(replacements));
        return replacements;
    } catch (const std::system_error& failure) {
        log::error("Cannot write %s: %s", pathOf(writing).string(), failure.code().message());
        removeTemporaries();  // The journal's own too, if that was the write that failed.
        return std::nullopt;
    }
}

// Once the journal is on the disk, a failure here leaves it, so that the next commit or the next start finishes the
// change.
bool WritableFolder::moveIntoPlace(const std::vector<Replacement>& replacements) {
    try {
        for (const Replacement& replacement : replacements)
            fs::rename(pathOf(replacement.temporary), pathOf(replacement.name));
        flushFolder();
        fs::remove(pathOf(journalName));
        return true;
    } catch (const std::system_error& failure) {
        log::error("Cannot finish writing %s: %s", folder.string(), failure.code().message());
        return false;
    }
}

void WritableFolder::writeJournal(const std::string& text) {
    const File temporary = File::createUnique(pathOf(temporaryPrefix));
    temporary.write(text);
    flush(temporary);
    fs::rename(temporary.getPath(), pathOf(journalName));
    flushFolder();
}

void WritableFolder::carryThroughJournal() {
    const fs::path journal = pathOf(journalName);
    if (!fs::exists(fs::symlink_status(journal))) return;
    if (const auto replacements = parseJournal(File::open(journal).readAll())) {
        for (const Replacement& replacement : *replacements) {
            const fs::path temporary = pathOf(replacement.temporary);
            if (fs::exists(fs::symlink_status(temporary))) fs::rename(temporary, pathOf(replacement.name));
        }
        flushFolder();
    }
    fs::remove(journal);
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
            flushFolder();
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

void WritableFolder::flushFolder() {
    flush(File::open(folder));
}

void WritableFolder::reportCommit(bool hasWorked) const {
    if (commitListener) commitListener(hasWorked);
}

}  // namespace engine
