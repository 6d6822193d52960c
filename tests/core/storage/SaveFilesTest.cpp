/*
 * Runs the storage of a player's town against scratch folders and checks both the files and the
 * objects that come out of them. The assets stand for the tables as shipped: a start makes a
 * missing save from its asset, with some values changed for a new player, and later saves write
 * what was played back to it. The fixture ties one player object to the code that reads and writes
 * it. Disk and memory faults last as long as the scope of the object that stages them, and a new
 * start afterwards shows what was really stored.
 */
#include <algorithm>
#include <functional>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "core/storage/LoadClass.h"
#include "core/storage/SaveFiles.h"
#include "tests/support/Fakes.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ScarceMemory.h"
#include "tests/support/SystemFaults.h"
#include "tests/support/ThrowsErrorNaming.h"

namespace velkandrum {
namespace {

using enum SaveKind;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Ranking is left out, because a start neither reads nor makes its file; the tests that count
// files rely on these eleven.
constexpr std::array kindsReadAtStart{Settings,     Characters,    Worlds, Tiles,        Goods,   Items,
                                      Achievements, BuildingKinds, Orders, FactorySlots, PenSlots};

std::string tableOf(const std::string& records) {
    return "<at>" + records + "</at>";
}

// The terms given here are ones a first start has to change: a price of 0, for instance, becomes
// 700 or 70. The 7 in both counts shows which types keep their shipped counts.
std::string buildingKind(int id, int type) {
    return fmt::format(R"(<a id="{}" type="{}" lvr="2" pricem="0" ism="1" hoa="0" count="7" countexist="7"/>)", id,
                       type);
}

struct Saves : testing::Test {
    Saves() {
        // Five blank records put the named one at index 5, where the tests look for the default
        // player name.
        outside.scratchAssets.write("velkandrum5text.xml",
                                    tableOf(R"(<a/><a/><a/><a/><a/><a name="Nông dân" nameen="Farmer"/>)"));
        ship(Settings, R"(<a languge="2" auto="0" sound="1" soundeff="1" isads="1"/>)");
        // Progress such as 57 exp and 500 cups is shipped on purpose, so that a first start which
        // merely copied the asset would be noticed.
        ship(Characters, R"(<a id="1" name="" lv="0" exp="57" money="0" gold="0" thecup="500" quanham="4" isnap6="0"
                               isnappc1="0" issharefirst="0" shoptime="0" vuotaiid="0"/>)");
        ship(Worlds, R"(<a id="1" star5="0" it2="9" __x="30" __y="500"/>)");
        ship(Tiles, R"(<a id="5" tile="40"/><a id="36" tile="41"/><a id="777" tile="42"/>)");
        ship(Goods, R"(<a id="1" name="Lúa mì" nameen="Wheat" count="0" price="3" countwar="0" status="0"/>
                       <a id="3" count="9" ho3="1" hoc3="2"/>)");
        ship(Items, R"(<a id="3" star="3" des="Bao" desen="A sack" count="0" countshop="0" pricem="0" ism="0"/>)");
        ship(Achievements, R"(<a id="1" isok="0" isget="0"/>)");
        ship(BuildingKinds, buildingKind(1, 0) + buildingKind(5, 1) + buildingKind(20, 2) + buildingKind(36, 4));
        ship(Orders, R"(<a id="1" ho5="0" hoc5="0"/>)");
        // Slot 2 has no "ho" attribute, which lets a later test see that saving does not add one.
        ship(FactorySlots, R"(<a id="1" ho="0" time="0"/><a id="2" time="0"/>)");
        ship(PenSlots, R"(<a id="1" type="11" isok="0" time="0"/>)");
    }

    // Changes the asset, which matters only while the matching save does not exist yet; store()
    // changes the save itself and so decides what the next start reads.
    void ship(SaveKind kind, const std::string& records) const {
        outside.scratchAssets.write(assetNameOf(kind), tableOf(records));
    }
    // Fixed to character 1, so a test with other character numbers has to spell out the names of
    // their files.
    static std::string nameOf(SaveKind kind) { return saveNameOf(kind, 1); }
    void store(SaveKind kind, const std::string& text) const { outside.saves.write(nameOf(kind), text); }
    std::string stored(SaveKind kind) const { return outside.saves.read(nameOf(kind)); }

    void loadTables() { LoadClass(outside.assets, outside.folder).setPlayer(player); }
    // Unlike loadTables(), which fills an empty player once, this reads the tables apart from the
    // player and then trades the new wording into the records already held.
    void changeLanguage(int language) {
        LoadClass(outside.assets, outside.folder).read(player, language).putInPlace(player);
    }

    // Plays a launch of the game. The player is emptied first, since the tables refuse to load
    // twice into one player and nothing in memory may pass for something read from disk. Settings
    // come before the tables because they hold the language the names are read in, and characters
    // come early because their id is part of the town's file names.
    void start() {
        player = PlayerClass();
        files.readSettings();
        files.readCharacters();
        files.readWorlds();
        loadTables();
        files.readTiles();
    }

    // Members are built in the order they are declared, so the services and the player have to
    // stand before the files object that is made from them.
    fakes::FakeServices outside{{}, isSaveName};
    PlayerClass player;
    SaveFiles files{outside.assets, outside.folder, player};
};

TEST_F(Saves, TheFirstStartMakesEveryFileAndAStartingFarm) {
    start();
    EXPECT_THAT(outside.saves.fileNames(),
                ElementsAre(fakes::folderLock, "\\velkandrum5animal_1.xml", "\\velkandrum5archi_1.xml",
                            "\\velkandrum5cf.xml", "\\velkandrum5data.xml", "\\velkandrum5factory_1.xml",
                            "\\velkandrum5hero_1.xml", "\\velkandrum5house_1.xml", "\\velkandrum5item_1.xml",
                            "\\velkandrum5quest_1.xml", "\\velkandrum5tile_1.xml", "\\velkandrum5world_1.xml"));

    // Shipped attributes count from one and the arrays from zero: isnap6 is isnap[5], and hoc3
    // further down is hoc[2].
    const CharObject& hero = *player.character;
    EXPECT_EQ(std::tie(hero.name, hero.money, hero.gold), std::tuple("Farmer", 100, 3000));
    EXPECT_EQ(std::tie(hero.lv, hero.exp, hero.vuotaiid, hero.thecup), std::tuple(1, 0, 1, 30 + 15));
    EXPECT_TRUE(hero.isnap[5] && hero.isnappc[0] && hero.issharefirst);
    EXPECT_EQ(player.worlds.at(0)->__y, -85);
    EXPECT_EQ(player.tiles.size(), 3);

    // Only part of the record is reset: count goes from 0 to 5, countwar to 2 and status to 1,
    // while the price stays at the shipped 3.
    EXPECT_THAT(stored(Goods), HasSubstr(R"(count="5" price="3" countwar="2" status="1")"));
    EXPECT_EQ(player.heroes.find(3)->count, 0);
    EXPECT_THAT(player.heroes.find(3)->hoc, ElementsAre(0, 0, 2));
    const ItemObjectOpen& sack = *player.items.find(3);
    EXPECT_EQ(std::tie(sack.count, sack.pricem, sack.ism), std::tuple(5, 35, true));

    const auto terms = [&](int id) {
        const HouseObjectOpen& kind = *player.houses.find(id);
        return std::tuple(kind.pricem, kind.ism, kind.hoa, kind.count, kind.countexist);
    };
    // Type 0 keeps both shipped counts of 7. Type 1 may be built once, types 2 and 4 up to 1000
    // times, and these three start with none standing. Building 36 also has a lower price and
    // yield than the others.
    EXPECT_EQ(terms(1), std::tuple(700, false, 30, 7, 7));
    EXPECT_EQ(terms(5), std::tuple(700, false, 30, 1, 0));
    EXPECT_EQ(terms(20), std::tuple(700, false, 30, 1000, 0));
    EXPECT_EQ(terms(36), std::tuple(70, false, 15, 1000, 0));
}

TEST_F(Saves, WhatWasPlayedComesBackAtTheNextStart) {
    // Lies above 2,147,483,647, so a time squeezed into a signed 32-bit number on its way through
    // the file would come back wrong.
    constexpr engine::UnixTime farFuture = 4'000'000'000;
    start();
    // Holds an ampersand, angle brackets and quotes, which XML has to escape, and a letter of more
    // than one byte.
    player.character->name = "Bé <&\"> Na";
    player.character->gold = 12;
    player.character->shoptime = farFuture;
    player.heroes.find(1)->count = 2;
    player.items.find(3)->pricem = 900;
    player.archis.find(1)->isok = true;
    player.houses.find(5)->countexist = 1;
    player.quests.find(1)->hoc[4] = 6;
    player.factories.find(1)->ho = 19;
    player.animals.find(1)->time = farFuture;
    player.tiles.pop_back();
    player.worlds[0]->star[4] = 3;
    player.sound = false;
    // Between them these three calls store every change made above. The start that follows empties
    // the player, so the values checked can come only from the files.
    files.saveTown();
    files.saveWorld(player.worlds);
    files.saveConfig(player);

    start();
    EXPECT_EQ(player.character->name, "Bé <&\"> Na");
    EXPECT_EQ(player.character->gold, 12);
    EXPECT_EQ(player.character->shoptime, farFuture);
    EXPECT_EQ(player.heroes.find(1)->count, 2);
    EXPECT_EQ(player.items.find(3)->pricem, 900);
    EXPECT_TRUE(player.archis.find(1)->isok);
    EXPECT_EQ(player.houses.find(5)->countexist, 1);
    EXPECT_EQ(player.quests.find(1)->hoc[4], 6);
    EXPECT_EQ(player.factories.find(1)->ho, 19);
    EXPECT_EQ(player.animals.find(1)->time, farFuture);
    EXPECT_EQ(player.tiles.size(), 2);
    // The -85 set at the first start is still there, so a second start does not put the shipped
    // 500 back.
    EXPECT_EQ(std::tie(player.worlds[0]->star[4], player.worlds[0]->__y), std::tuple(3, -85));
    EXPECT_FALSE(player.sound);
}

TEST_F(Saves, WritersAddNothingAndTouchOnlyWhatPlayChanges) {
    start();
    // The odd attribute order, the "03", the unreadable count and a good that the player does not
    // hold are all there to be left alone.
    store(Goods, tableOf(R"(<a price="03" id="1" count="0"/><a id="50" count="x"/>)"));
    // Price and quanham are not changed by play, so the wrong values set here must not reach the
    // files.
    player.heroes.find(1)->price = 99;
    player.character->quanham = 99;
    player.factories.find(2)->ho = 19;
    files.saveTown();

    // Just one value differs from what was put there: the count of good 1 rises from 0 to the 5
    // that the player holds. Good 3, which is in memory but not in the file, is not appended.
    EXPECT_EQ(stored(Goods),
              "<?xml version=\"1.0\"?>\n<at>\n"
              "\t<a price=\"03\" id=\"1\" count=\"5\" />\n\t<a id=\"50\" count=\"x\" />\n</at>\n");
    EXPECT_THAT(stored(Characters), HasSubstr(R"(quanham="4" isnap6="true")"));
    EXPECT_THAT(stored(FactorySlots), HasSubstr(R"(<a id="2" time="0" />)"));
    // Tiles are stored with their full set of attributes, although the asset gives them just an id
    // and a tile.
    EXPECT_THAT(stored(Tiles), HasSubstr(R"(<a id="5" tile="40" isflip="false" isenable="false" hoid="0" lv="0" )"
                                         R"(time="0" thuhoach="0" />)"));
}

TEST_F(Saves, AChangeOfLanguageRenamesEverythingAndKeepsLongTextsWhole) {
    const std::string longText(500, 'x');
    // Has to come before the start, because the save of the items is made from this asset.
    ship(Items, R"(<a id="3" desen="A sack" des=")" + longText + R"("/>)");
    start();
    EXPECT_EQ(player.heroes.find(1)->name, "Wheat");

    changeLanguage(PlayerClass::vietnamese);
    EXPECT_THAT(player.texts, ElementsAre("", "", "", "", "", "Nông dân"));
    EXPECT_EQ(player.heroes.find(1)->name, "Lúa mì");
    EXPECT_EQ(player.items.find(3)->des, longText);
}

TEST_F(Saves, AChangeOfLanguageRewordsTheRecordsThatAreHeldAndKeepsWhatWasPlayed) {
    // Three letters are too few for a name, so the character takes the default one, and a later
    // change of language must not reword it.
    store(Characters, tableOf(R"(<a id="1" name="abc"/>)"));
    start();
    HeroObjectOpen& wheat = *player.heroes.find(1);
    const HouseObjectOpen& farmhouse = *player.houses.find(1);
    FactoryObjectOpen& slot = *player.factories.find(2);
    // References are held across the change of language on purpose: records and texts must be
    // updated where they are, since a replaced object would leave its holders with a dangling
    // reference.
    const std::string& defaultName = player.texts.at(5);
    wheat.count = 77;
    slot.ho = 19;
    player.houses.find(5)->countexist = 3;
    // The disk is behind what was played: it lacks good 3 and farmhouse 1, and has a good and a slot of its own.
    store(Goods, tableOf(R"(<a id="1" name="Lúa mì" count="4" price="8"/><a id="9" name="Ngô"/>)"));
    store(BuildingKinds, buildingKind(5, 1) + buildingKind(20, 2) + buildingKind(36, 4));
    store(FactorySlots, tableOf(R"(<a id="2" ho="3"/><a id="3" ho="4"/>)"));

    changeLanguage(PlayerClass::vietnamese);
    EXPECT_EQ(player.heroes.find(1), &wheat);
    // Only the name is taken from the new reading. The played count of 77 wins over the 4 on disk,
    // and the price stays 3 although the file says 8.
    EXPECT_EQ(std::tie(wheat.name, wheat.count, wheat.price), std::tuple("Lúa mì", 77, 3));
    EXPECT_EQ(player.houses.find(5)->countexist, 3);
    EXPECT_EQ(player.houses.find(1), &farmhouse);
    EXPECT_EQ(player.factories.find(2), &slot);
    EXPECT_EQ(slot.ho, 19);
    EXPECT_EQ(defaultName, "Nông dân");
    EXPECT_EQ(player.character->name, "Farmer");

    // What only one side has: the catalogues keep theirs and take none from the disk.
    EXPECT_NE(player.heroes.find(3), nullptr);
    EXPECT_EQ(player.heroes.find(9), nullptr);
    EXPECT_EQ(player.factories.find(3), nullptr);
    EXPECT_EQ(player.factories.size(), 2);
}

TEST_F(Saves, TheStartReadsTheTablesOnlyOnce) {
    start();
    // The second load throws before it adds anything, so the two goods are not doubled.
    EXPECT_THROW(loadTables(), std::logic_error);
    EXPECT_EQ(player.heroes.size(), 2);
}

TEST(Members, ThatDoNotLineUpAreNotTraded) {
    std::string mine = "mine";
    std::string theirs = "theirs";
    std::string spare = "spare";
    // Two members against one: the lengths have to be compared before the first swap, or "mine"
    // and "theirs" would already have changed places when the error is thrown.
    EXPECT_THROW(swapValues({&mine, &spare}, {&theirs}), std::logic_error);
    EXPECT_EQ(std::tie(mine, theirs, spare), std::tuple("mine", "theirs", "spare"));
    swapValues({&mine}, {&theirs});
    EXPECT_EQ(std::tie(mine, theirs), std::tuple("theirs", "mine"));
}

TEST_F(Saves, AStoredNameIsReplacedWhenTooShortAndCutBetweenCharactersWhenTooLong) {
    // The last letter takes three bytes in UTF-8, which makes the longest name 41 bytes. It has to
    // be dropped whole, leaving 38, because part of a letter would be invalid text.
    const std::string filler(38, 'a');
    for (const auto& [name, expected] :
         std::vector<std::array<std::string, 2>>{{"abc", "Farmer"}, {"abcd", "abcd"}, {filler + "ệ", filler}}) {
        store(Characters, tableOf(R"(<a id="1" name=")" + name + R"("/>)"));
        start();
        EXPECT_EQ(player.character->name, expected);
    }
}

TEST_F(Saves, ADamagedFileIsKeptEachTimeAndOnlyThatFileIsMadeAgain) {
    start();
    for (const SaveKind kind : kindsReadAtStart) {
        const std::string fresh = stored(kind);
        // A saved file ends in "/>", a line break, "</at>" and another line break, which is nine
        // characters. Cutting them leaves the last record open, as a write broken off halfway
        // would. The other two wrecks are an empty file and well-formed XML with the wrong root.
        const std::array<std::string, 3> wrecks{fresh.substr(0, fresh.size() - 9), "", "<other/>"};
        for (const std::string& wreck : wrecks) {
            store(kind, wreck);
            start();
            EXPECT_EQ(stored(kind), fresh);
        }
        // Copies are numbered from 1 in the order the damage was met, so a later wreck never
        // overwrites an earlier one.
        for (std::size_t i = 0; i < wrecks.size(); ++i) {
            const std::string keptName = fmt::format("{}.damaged-{}", nameOf(kind), i + 1);
            EXPECT_EQ(outside.saves.read(keptName), wrecks[i]);
            EXPECT_TRUE(outside.log.contains(keptName));
        }
    }
    // Eleven files, each with three kept copies, and the lock make 45; a higher number would mean
    // that an undamaged file had been set aside as well.
    EXPECT_EQ(outside.saves.fileNames().size(), kindsReadAtStart.size() * 4 + 1);  // and the lock
}

TEST_F(Saves, OnlyTheCharactersFileIsDamagedByHavingNoRecord) {
    store(Characters, "<at/>");
    // A town without tiles is a valid town, so the same text that counts as damage for the
    // characters is read here as an empty list.
    store(Tiles, "<at/>");
    start();
    EXPECT_EQ(player.character->gold, 3000);
    EXPECT_EQ(outside.saves.read(nameOf(Characters) + ".damaged-1"), "<at/>");
    EXPECT_TRUE(player.tiles.empty());
}

TEST_F(Saves, AFileThatCannotBeReadStopsTheStartButNotPlayAndIsLeftAlone) {
    start();
    const auto before = outside.saves.fileNames();
    fakes::SystemFaults disk(outside.saves.path());
    disk.failReads(nameOf(Goods));

    outside.log.expectError(nameOf(Goods));
    files.saveTown();
    EXPECT_THAT([&] { start(); }, engine::throwsErrorNaming(nameOf(Goods)));
    // A failed read says nothing about the content, so the file is neither set aside as damaged
    // nor made again, which would cost the player their progress.
    EXPECT_EQ(outside.saves.fileNames(), before);
}

TEST_F(Saves, AMissingOrUselessAssetStopsTheStartAndNothingIsStoredForIt) {
    const auto expectFailure = [&](const std::string& asset, SaveKind unmade) {
        EXPECT_THAT([&] { start(); }, engine::throwsErrorNaming(asset));
        EXPECT_THAT(outside.saves.fileNames(), Not(Contains(nameOf(unmade))));
    };
    std::filesystem::remove(outside.scratchAssets.path() / "velkandrum5quest.xml");
    expectFailure("velkandrum5quest.xml", Orders);
    outside.scratchAssets.write("velkandrum5quest.xml", "<at><a");
    expectFailure("velkandrum5quest.xml", Orders);
    // The broken quest asset is still in place, so an error that names the text asset also shows
    // that the texts are read first.
    std::filesystem::remove(outside.scratchAssets.path() / "velkandrum5text.xml");
    expectFailure("velkandrum5text.xml", Orders);

    // The earlier starts got far enough to store the characters, and while that save exists the
    // asset is not needed. Without removing it this start would not fail on the asset.
    std::filesystem::remove(outside.folder.pathOf(nameOf(Characters)));
    ship(Characters, "");
    expectFailure("velkandrum5data.xml", Characters);
}

TEST_F(Saves, AFullDiskLeavesThePreviousFileAndTheNextSaveCatchesUp) {
    start();
    const std::string before = stored(Characters);
    player.character->gold = 12;
    outside.log.expectError(nameOf(Characters));
    {
        // The disk is full only inside this block, so the save after it goes through.
        const fakes::FullDisk fullDisk(20);
        files.saveData(player.characters);
    }
    EXPECT_EQ(stored(Characters), before);

    files.saveData(player.characters);
    start();
    EXPECT_EQ(player.character->gold, 12);
}

TEST_F(Saves, FilesLostOrDamagedInMidPlayAreMadeAgainWithWhatWasPlayed) {
    start();
    player.character->gold = 12;
    player.houses.find(5)->countexist = 1;
    store(Characters, "garbage");
    std::filesystem::remove(outside.folder.pathOf(nameOf(BuildingKinds)));
    // Saving has to make both files anew from their assets and then put the played values in. The
    // price of 700 checked below shows that the terms of a new town are applied too, as the asset
    // says 0.
    files.saveTown();

    start();
    EXPECT_EQ(player.character->gold, 12);
    EXPECT_EQ(std::tie(player.houses.find(5)->countexist, player.houses.find(5)->pricem), std::tuple(1, 700));
    EXPECT_EQ(outside.saves.read(nameOf(Characters) + ".damaged-1"), "garbage");
}

TEST_F(Saves, CharactersKeepTheirOwnProgressHoweverTheyAreNumbered) {
    // Two characters share id 7, so an id alone does not tell their records apart. The first one
    // is in play, which is why the town's files end in _7.
    store(Characters, tableOf(R"(<a id="7" gold="1"/><a id="1" gold="2"/><a id="7" gold="3"/>)"));
    start();
    EXPECT_THAT(outside.saves.fileNames(), Contains("\\velkandrum5hero_7.xml"));
    player.character->gold = 12;
    // With the third character gone from memory, its record must stay as it is: the 12 goes to the
    // first record with id 7 and not to the second, which still holds 3.
    player.characters.pop_back();
    files.saveData(player.characters);

    start();
    std::vector<int> gold;
    for (const auto& character : player.characters) gold.push_back(character->gold);
    EXPECT_THAT(gold, ElementsAre(12, 2, 3));

    // The asset knows only id 1, so the id has to be carried over from memory when the file is
    // made again.
    store(Characters, "garbage");
    files.saveData(player.characters);
    start();
    EXPECT_EQ(std::tie(player.character->id, player.character->gold), std::tuple(7, 12));
}

TEST_F(Saves, WhatNoSaveCouldBeIsKeptAsItIsAndMadeAgain) {
    start();
    const std::string fresh = stored(Orders);
    const std::filesystem::path path = outside.folder.pathOf(nameOf(Orders));
    std::string nested = "<at>";
    for (int level = 0; level < 20'000; ++level) nested += "<a>";
    for (int level = 0; level < 20'000; ++level) nested += "</a>";
    nested += "</at>";
    // Deep nesting can exhaust the stack of a recursive parser, opening a pipe without a writer
    // blocks, and the random device never ends. A start has to get past all three without hanging
    // or crashing.
    const std::vector<std::function<void()>> attacks{
        [&] { store(Orders, nested); },
        [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
        [&] { std::filesystem::create_symlink("/dev/urandom", path); },
    };
    for (const auto& attack : attacks) {
        // Neither the pipe nor the link can be created while something has that name.
        std::filesystem::remove(path);
        attack();
        start();
        EXPECT_EQ(stored(Orders), fresh);
    }
    EXPECT_EQ(outside.saves.read(nameOf(Orders) + ".damaged-1"), nested);
    const auto typeOf = [&](int number) {
        // Looks at the link itself; following it would report the device behind it.
        return std::filesystem::symlink_status(fmt::format("{}.damaged-{}", path.string(), number)).type();
    };
    EXPECT_EQ(typeOf(2), std::filesystem::file_type::fifo);
    EXPECT_EQ(typeOf(3), std::filesystem::file_type::symlink);
}

TEST_F(Saves, ADamagedFileStaysWhereItIsUntilItsNewSelfIsWritten) {
    start();
    const std::string fresh = stored(Orders);
    store(Orders, "garbage");
    outside.log.expectError(nameOf(Orders));
    {
        const fakes::FullDisk fullDisk(4);
        start();
    }
    EXPECT_EQ(stored(Orders), "garbage");
    // The new content was held back when the disk was full, so a commit alone writes it, without
    // another start.
    EXPECT_TRUE(outside.folder.commit());
    EXPECT_EQ(stored(Orders), fresh);
}

TEST_F(Saves, RunningOutOfMemoryIsNoDamage) {
    std::string cells;
    for (int tile = 0; tile < 3000; ++tile) cells += fmt::format(R"(<a id="5" tile="{}"/>)", tile);
    store(Tiles, tableOf(cells));
    start();
    player.character->gold = 12;
    files.saveTown();
    const std::string town = stored(Tiles);
    const auto before = outside.saves.fileNames();

    outside.log.expectError(nameOf(Tiles));
    // Makes memory differ from the file, so a save that did get through would show as 2999 tiles
    // at the end instead of 3000.
    player.tiles.pop_back();
    {
        const fakes::ScarceMemory memory(64 << 10);
        files.saveTown();
        // A file that cannot be loaded for lack of memory must stop the start, just like one that
        // cannot be read. Treating it as damaged would replace a good town with a new one.
        EXPECT_THAT([&] { start(); }, engine::throwsErrorNaming(nameOf(Tiles)));
    }
    EXPECT_EQ(outside.saves.fileNames(), before);
    EXPECT_EQ(stored(Tiles), town);
    start();
    EXPECT_EQ(std::tuple(player.character->gold, player.tiles.size()), std::tuple(12, 3000U));
}

TEST_F(Saves, WhereverMemoryRunsOutTheSavedTownIsWhole) {
    std::string cells;
    for (int tile = 0; tile < 300; ++tile) cells += fmt::format(R"(<a id="5" tile="{}"/>)", tile);
    store(Tiles, tableOf(cells));
    start();
    const std::string old = stored(Tiles);
    for (const auto& cell : player.tiles) cell->lv = 7;

    outside.log.allowError(nameOf(Tiles));
    // Each pass grants one block more than the last, so the save fails at every possible point in
    // turn until one gets through. The limit ends with the loop body, leaving the comparison free
    // to allocate. The first file that differs from the old one must hold all 300 tiles at level
    // 7; if no save succeeded, the levels would still be 0.
    for (std::size_t blocks = 0; stored(Tiles) == old && blocks < 1000; ++blocks) {
        const fakes::ScarceMemory memory(std::numeric_limits<std::size_t>::max(), blocks);
        files.saveTile();
    }
    start();
    ASSERT_EQ(player.tiles.size(), 300);
    EXPECT_THAT(player.tiles, Each(testing::Pointee(testing::Field(&HouseObject::lv, 7))));
}

TEST_F(Saves, APlayerWhoseIdIsDamagedKeepsTheirTown) {
    start();
    player.character->gold = 12;
    player.tiles.pop_back();
    files.saveTown();
    const std::string characters = stored(Characters);

    // The id is missing, well formed but belonging to no town on disk, or not a number. In each
    // case the start has to return to id 1, whose files exist, and not open a new town as 9 or 0.
    for (const std::string_view damaged : {"", R"(id="9")", R"(id="x")"}) {
        std::string text = characters;
        // The text replaced, id="1" with its quotes, is six characters long.
        text.replace(text.find(R"(id="1")"), 6, damaged);
        store(Characters, text);
        start();
        EXPECT_EQ(std::tuple(player.character->id, player.character->gold, player.tiles.size()), std::tuple(1, 12, 2U));
        EXPECT_THAT(stored(Characters), HasSubstr(R"(<a id="1")"));
    }
    EXPECT_THAT(outside.saves.fileNames(), Each(Not(HasSubstr("_9"))));
    EXPECT_THAT(outside.saves.fileNames(), Each(Not(HasSubstr("_0"))));
}

TEST_F(Saves, WildNumbersArePulledIntoBounds) {
    // The level does not fit in 32 bits and the money is the largest signed 32-bit value; both
    // stop at their upper bounds. Negative amounts become 0, as does the cup count, which the
    // record lacks.
    store(Characters, tableOf(R"(<a id="1" lv="99999999999" exp="-4" gold="-1" money="2147483647"/>)"));
    store(Goods, tableOf(R"(<a id="1" count="-3"/><a id="2" count="2147483647" price="2147483647"/>)"));
    store(BuildingKinds, tableOf(R"(<a id="5" hang="0" cot="-9" pricem="-1" hoa="-30"/>)"));
    store(Tiles, tableOf(R"(<a id="5" tile="528" thuhoach="-5"/>)"));
    start();

    const CharObject& hero = *player.character;
    const HouseObjectOpen& kind = *player.houses.find(5);
    EXPECT_THAT((std::array{hero.exp, hero.gold, hero.thecup, player.heroes.find(1)->count, kind.pricem,
                            player.tiles[0]->thuhoach}),
                Each(0));
    EXPECT_EQ(std::tie(hero.lv, hero.money), std::tuple(maxLevel, maxBalance));
    // Sizes stop at 1 instead of 0, so a building covers at least one cell, while tile 528 is
    // within bounds and stays.
    EXPECT_EQ(std::tie(kind.hang, kind.cot, player.tiles[0]->tile), std::tuple(1, 1, 528));
    // Both factors were stored as 2147483647, whose product would overflow an int; the bounds keep
    // the worth of a full stock computable.
    EXPECT_EQ(player.heroes.find(2)->count * player.heroes.find(2)->price, maxStock * maxSalePrice);
}

TEST(SaveNames, AreTheTwelveFilesOfAnyCharacterAndNothingElse) {
    for (const SaveKind kind : {Settings, Characters, Ranking, Worlds, Tiles, Goods, Items, Achievements, BuildingKinds,
                                Orders, FactorySlots, PenSlots}) {
        // The number may be negative or very large, as long as it is an int.
        for (const int characterId : {1, 7, 2'000'000'000, -1}) EXPECT_TRUE(isSaveName(saveNameOf(kind, characterId)));
    }
    // Refused are, among others, a name without its leading backslash, a number where the settings
    // have none, a leading zero, a missing number and one too large for an int. Kept damaged
    // copies are not saves either.
    for (const std::string_view name :
         {"velkandrum5cf.xml", "\\velkandrum5cf_1.xml", "\\velkandrum5hero_01.xml", "\\velkandrum5hero_.xml",
          "\\velkandrum5hero_99999999999.xml", "\\velkandrum5hero_1.xml.damaged-1", "\\velkandrum5notes_1.xml",
          "notes.txt", ".in-use", ""})
        EXPECT_FALSE(isSaveName(name)) << name;
}

}  // namespace
}  // namespace velkandrum
