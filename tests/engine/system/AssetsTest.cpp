/*
 * Checks that Assets reads files under its folder byte for byte, refuses what is not a regular
 * file, and names the file in its errors. Each reading test builds a temporary folder of its own.
 * One test makes every allocation of a read fail in turn and counts the open descriptors after
 * each run; the last works on paths alone.
 */
#include <sys/stat.h>

#include "engine/system/Assets.h"
#include "tests/support/Fakes.h"
#include "tests/support/SystemFaults.h"
#include "tests/support/ThrowsErrorNaming.h"

namespace engine {
namespace {

TEST(Assets, ReadsBytesAsTheyAreAndNamesWhatIsMissing) {
    const fakes::TemporaryFolder folder;
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string bytes("a\0\r\n", 4);
    folder.write("map/town.tmx", bytes);
    const Assets assets(folder.path());

    EXPECT_EQ(assets.read("map/town.tmx"), bytes);
    EXPECT_EQ(assets.tryRead("map"), std::nullopt);
    EXPECT_THAT([&] { assets.read("map/cave.tmx"); }, throwsErrorNaming("map/cave.tmx"));
}

TEST(Assets, ReadsOnlyRegularFiles) {
    const fakes::TemporaryFolder folder;
    // Opening a pipe that has no writer blocks, and the link's target below never ends, so a
    // reader that did not check the kind of file would hang here.
    ASSERT_EQ(mkfifo((folder.path() / "pipe.png").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/urandom", folder.path() / "noise.png");
    const Assets assets(folder.path());

    EXPECT_THAT([&] { assets.read("pipe.png"); }, throwsErrorNaming("pipe.png: it is not a regular file"));
    EXPECT_THAT([&] { assets.read("noise.png"); }, throwsErrorNaming("noise.png: it is not a regular file"));
}

// Memory runs out at each allocation of a read in turn: the read fails for it, and leaves no descriptor open.
TEST(Assets, MemoryThatRunsOutInAReadLeavesNoDescriptorOpen) {
    const fakes::TemporaryFolder folder;
    const std::string table(100, 't');
    folder.write("table.xml", table);
    const Assets assets(folder.path());
    const long descriptors = fakes::openDescriptors();
    std::optional<std::string> read;
    const std::size_t runs = fakes::refuseEachAllocation(
        folder.path(),
        [&] {
            // Without this, the result of an earlier run could pass for the result of one that
            // failed.
            read.reset();
            try {
                read = assets.read("table.xml");
            } catch (const std::bad_alloc&) {
            }
        },
        [&](bool isRefused) {
            EXPECT_EQ(read, isRefused ? std::nullopt : std::optional(table));
            EXPECT_EQ(fakes::openDescriptors(), descriptors) << "a descriptor was left open";
        });
    EXPECT_GT(runs, 2U) << "the read hardly allocates";  // the path, its copy and the buffer
}

TEST(Assets, FindsAFileFromItsOwnersFolder) {
    EXPECT_EQ(Assets::besides("map/town.tmx", "tiles.png"), "map/tiles.png");
    // The step upwards is worked out in the text of the path: map/../ui becomes ui.
    EXPECT_EQ(Assets::besides("map/town.tmx", "../ui/tiles.png"), "ui/tiles.png");
    EXPECT_EQ(Assets::besides("font.fnt", "font.png"), "font.png");
}

}  // namespace
}  // namespace engine
