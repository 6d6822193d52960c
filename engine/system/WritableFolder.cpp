#include "engine/system/WritableFolder.h"

#include <cerrno>
#include <exception>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::chrono::system_clock::time_point lastWrittenIn(const struct stat& status) {
    const auto since = std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec);
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(since));
}

}  // namespace

WritableFolder::Change::Change(WritableFolder& folder) : folder(folder), exceptionsBefore(std::uncaught_exceptions()) {
    ++folder.openChanges;
}

WritableFolder::Change::~Change() {
    --folder.openChanges;
    // What cut it short is the program's to tell.
    if (std::uncaught_exceptions() > exceptionsBefore && !std::exchange(folder.isCutShort, true)) {
        try {
            log::debug("A change was cut short: nothing more is written to %s", folder.hold.describe());
        } catch (...) {  // Memory may be what cut it short.
        }
    }
    if (folder.openChanges == 0 && folder.hasNews) folder.commit();
}

WritableFolder::WritableFolder(fs::path folder, OwnFiles isOwnFile)
    : hold(std::move(folder)), writer(hold, std::move(isOwnFile)) {
    try {
        writer.finishWhatWasCutShort();
    } catch (const std::system_error& failure) {
        failTo("write to the folder", hold.describe(), failure);
    }
}

WritableFolder::~WritableFolder() = default;

std::vector<WritableFolder::Entry> WritableFolder::list() const {
    try {
        std::vector<Entry> listed;
        for (std::string& name : entries::namesIn(hold.folder())) {
            // A link that leads nowhere, or round in a loop, names nothing that was ever written.
            struct stat status {};
            const bool isThere = fstatat(hold.folder(), name.c_str(), &status, 0) == 0;
            listed.push_back(
                {std::move(name), isThere ? lastWrittenIn(status) : std::chrono::system_clock::time_point{}});
        }
        return listed;
    } catch (const std::system_error& failure) {
        failTo("list", hold.describe(), failure);
    }
}

bool WritableFolder::contains(std::string_view name) const {
    try {
        return entries::statusIn(hold.folder(), std::string(name), 0).has_value();
    } catch (const std::system_error& failure) {
        // A link round in a loop leads to nothing, as one to a file that is missing does.
        if (failure.code() == std::errc::too_many_symbolic_link_levels) return false;
        failTo("read", hold.describe(name), failure);
    }
}

std::optional<std::string> WritableFolder::read(std::string_view name) const {
    if (const auto found = gathered.find(name); found != gathered.end()) return found->second;
    const std::string file(name);
    try {
        const std::optional<struct stat> entry = entries::statusIn(hold.folder(), file);
        if (!entry) return std::nullopt;
        // Nothing else is opened: opening a device may do anything, and a link to nothing cannot be opened at all.
        std::optional<struct stat> status;
        try {
            status = entries::statusIn(hold.folder(), file, 0);
        } catch (const std::system_error& unresolved) {
            if (unresolved.code() != std::errc::too_many_symbolic_link_levels) throw;
        }
        if (!status || !S_ISREG(status->st_mode)) File::refuse(File::Refusal::NotRegular);
        const File opened = File::openIn(hold.folder(), file);
        // What is learned is the file read as it was before it was read, so that a write that comes to it meanwhile is
        // written over again; and only when it is the entry itself: one reached through a link, or put in the entry's
        // place meanwhile, is none that the folder knows.
        const struct stat read = opened.status();
        std::string content = opened.readAll();
        if (!records.knows(file) && S_ISREG(entry->st_mode) && identityOf(read) == identityOf(*entry))
            records.learn(file, read);
        return content;
    } catch (const std::system_error& failure) {
        if (failure.code().category() == File::refusals()) {
            throw UnusableFile(fmt::format("Cannot read {}: {}", hold.describe(name), failure.code().message()));
        }
        failTo("read", hold.describe(name), failure);
    }
}

void WritableFolder::requireWritable(std::string_view name) const {
    if (!writer.isWritable(name)) throw std::logic_error(fmt::format("{} is none of the program's own files", name));
}

bool WritableFolder::replace(std::string_view name, std::string_view content) {
    requireWritable(name);
    gathered.insert_or_assign(std::string(name), std::string(content));
    if (const auto found = owed.find(name); found != owed.end()) owed.erase(found);
    hasNews = true;
    return openChanges > 0 || commit();
}

void WritableFolder::owe(std::string_view name) {
    owed.emplace(name, Owing::Unmade);
    hasNews = true;
}

void WritableFolder::settle(std::string_view name, std::string_view content) {
    requireWritable(name);
    const auto found = owed.find(name);
    if (found == owed.end()) return;
    if (found->second == Owing::NotAsSeen && !gathered.contains(name)) gathered.emplace(name, content);
    owed.erase(found);
    hasNews = true;
}

bool WritableFolder::commit() {
    // A file settled since the last commit, or one owed still, is something to make good.
    const bool isMakingGood = std::exchange(hasNews, false) || !owed.empty();
    if (isCutShort) return false;
    Outcome outcome = Outcome::Failed;
    bool hadSomethingToWrite = true;
    logThrown([&] {
        const std::optional<Outcome> committed = commitGathered();
        hadSomethingToWrite = committed.has_value();
        outcome = committed.value_or(Outcome::Written);
    });
    if ((hadSomethingToWrite || isMakingGood) && commitListener) logThrown([&] { commitListener(outcome); });
    return outcome == Outcome::Written;
}

// Nothing when there was nothing to write.
std::optional<WritableFolder::Outcome> WritableFolder::commitGathered() {
    if (const std::optional<Outcome> failure = hold.keep()) return failure;
    // However the commit that took it ended, the folder taken is none that the records or its temporaries are of.
    if (hold.takeovers() != takeoversKnown) {
        records.forgetAll();
        writer.removeTemporaries();
        takeoversKnown = hold.takeovers();
    }
    oweWhatIsNotAsSeen();
    remakeOwed();
    if (gathered.empty() && owed.empty()) return std::nullopt;
    if (!owed.empty()) {
        log::error("Cannot write %s: %s could not be made, and the change waits for it", hold.describe(),
                   owed.begin()->first);
        return Outcome::Failed;
    }
    const Outcome outcome = writer.write(gathered, records);
    if (outcome == Outcome::Written) gathered.clear();
    return outcome;
}

// Each of the program's files that is not the file that this run last wrote or first read there is owed, and so
// written again whole, and the log says what was seen. One owed already as the program could not make it is judged
// too: should it be written again, it is.
void WritableFolder::oweWhatIsNotAsSeen() {
    if (!fileLister) return;
    for (const std::string& name : fileLister()) {
        if (gathered.contains(name)) continue;
        const auto found = owed.find(name);
        if (found != owed.end() && found->second == Owing::NotAsSeen) continue;
        const Standing standing = records.judge(hold.folder(), name);
        if (standing == Standing::AsSeen) continue;
        log::warning("%s %s: it is written again", hold.describe(name), describe(standing));
        owed.insert_or_assign(name, Owing::NotAsSeen);
        hasNews = true;
    }
}

// What the remaker replaces joins this commit: it is gathered as within a change, and that change commits nothing of
// its own when it ends.
void WritableFolder::remakeOwed() {
    if (owed.empty() || !remaker) return;
    ++openChanges;
    struct Remaking {
        WritableFolder& folder;
        ~Remaking() {
            --folder.openChanges;
            folder.hasNews = false;
        }
    } const remaking{*this};
    std::vector<std::string> names;
    names.reserve(owed.size());
    for (const auto& owing : owed) names.push_back(owing.first);
    for (const std::string& name : names) remaker(name);
}

// Calls `call`, and logs what it throws, if memory allows.
template <class Call>
void WritableFolder::logThrown(Call call) const noexcept {
    try {
        call();
    } catch (const std::bad_alloc&) {
        hold.tellOfFailure({}, "memory ran out");
    } catch (const std::exception& thrown) {
        hold.tellOfFailure({}, thrown.what());
    } catch (...) {
        hold.tellOfFailure({}, "something other than an exception was thrown");
    }
}

}  // namespace engine
