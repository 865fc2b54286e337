/*
 * Builds small game archives and save trees byte by byte and checks the readers on them from the
 * bottom up: archive directories, single records, dungeon blocks, then the named place, the
 * dungeon map, its marks and the block grid. One made-up region and two block files feed most of
 * the archive tests, in memory or written to a scratch game folder, so changing a name, index or
 * block there changes what many tests expect. Damaged input is made by overwriting one field of a
 * good archive, which ties those tests to exact byte offsets. One test reads the sample game on
 * disk instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "directions/dungeongrid.h"
#include "fixture.h"
#include "gamedata/blocks.h"
#include "gamedata/bsa.h"
#include "gamedata/maps.h"
#include "gamedata/mapthings.h"
#include "gamedata/place.h"
#include "gamedata/regions.h"
#include "mapwriter.h"

namespace tarnholt {
namespace {

using test::MapBytes;

// Counts what is read, to hold the readers to the records they need.
class CountingSource final : public ByteSource {
public:
    // The bytes are moved in, so an archive of many megabytes is not copied a second time here.
    explicit CountingSource(MapBytes bytes) : memory_(std::move(bytes)) {}
    // Adds up the bytes delivered, not the bytes asked for: a short read counts for what it
    // returned and a failed one for nothing.
    Result<std::size_t> ReadAt(std::int64_t offset, std::span<std::uint8_t> out) override {
        auto got = memory_.ReadAt(offset, out);
        if (got) read += *got;
        return got;
    }
    std::string Name() const override { return "MAPS.BSA"; }
    std::size_t read = 0;

private:
    MemorySource memory_;
};

// 32 bytes exactly: no NUL ends it.
const std::string kLongName = "Vault of the Nine Lanterns Below";
const std::string kTownName = "Thistlewick Crossing";

// Names, types and towns are parallel lists: index 1 is Thistlewick Crossing in the names, type 2
// in the types and the second town record. Positions are written here as X, U, Y, while MapPos
// holds X, Y, U, so 40960, 512, 81920 must read back as {40960, 81920, 512}.
test::MapsRegion Dwynnen() {
    test::MapsRegion r;
    r.region = 5;
    r.names = {"Hollowmere", kTownName, "Old Fen Lanterns of the Far Mire"};  // the last fills all 32 bytes
    r.types = {0, 2, 4};
    r.towns = {{"Hollowmere", 1000, 0, 2000, 11, 0, {}},
               {kTownName, 3000, 0, 4000, 12, 2, {}},
               {"Old Fen", 5000, 0, 6000, 13, 0, {}}};
    test::LocationEntry first{"Greymoor Deep", 40960, 512, 81920, 13, 0, {}};
    first.blocks = {{0, 0, 71, true, 0}};
    test::LocationEntry second{kLongName, 100000, 0, 200000, 14, 3, {}};
    // Each block is its two grid coordinates, its number, a flag, and an index that picks the
    // letter of its file name: {-2, 1, 3, false, 4} becomes B0000003.RDB, and index 0 gives N, 2
    // gives L and 5 gives M. The negative coordinates check that signs survive the packing.
    second.blocks = {{-2, 1, 3, false, 4}, {0, 0, 71, true, 0}, {1, -1, 1023, false, 5}, {-1, 0, 12, false, 2}};
    r.dungeons = {first, second};
    return r;
}

// Three object lists with an empty one in the middle, so a reader that stops at the first empty
// list would miss the third object. The fourth number of each object is its model, and 12345 is
// used twice to show that repeats are kept.
MapBytes TwoRooms() {
    return test::RdbBlock({{{100, -64, 200, 12345}, {300, 0, 400, 7}}, {}, {{1500, 128, 1600, 12345}}});
}

// Holds files for two of the four blocks in the second dungeon. M0001023.RDB and L0000012.RDB are
// left out on purpose, and the map test relies on that.
MapBytes Blocks() {
    return test::NameArchive({{"N0000071.RDB", TwoRooms()}, {"B0000003.RDB", test::RdbBlock({{{1024, 0, 1024, 42}}})}});
}

// Just long enough to take in the four-byte number at 6092, which stays zero. The region is a
// single byte at 0x173A, so a number above 255 would lose its upper bits here.
test::Bytes SaveVars(int region) {
    test::Bytes vars(6096, 0);
    vars[0x173A] = static_cast<std::uint8_t>(region);
    return vars;
}

// The first 19 bytes of a save tree: a four-byte number, the player's three coordinates from 4 to
// 15, the location index at 16 with its low byte first, and the environment at 18. An index of
// 0xFFFF stands for no location.
test::Bytes Header(std::uint16_t index, std::uint8_t environment, MapPos player = {}) {
    test::Bytes tree(19, 0);
    test::PutLong(tree, 0, 0x126);
    test::PutGroup(tree, 4, player);
    tree[16] = static_cast<std::uint8_t>(index);
    tree[17] = static_cast<std::uint8_t>(index >> 8);
    tree[18] = environment;
    return tree;
}

// A game folder with one save slot, kept in a scratch directory. The slot's SAVEVARS.DAT always
// names region 5, the region Dwynnen() builds, so the place lookup finds its records in MAPS.BSA.
struct Game {
    test::GameDir dir;
    explicit Game(bool arena2 = true, std::string arena = "ARENA2", std::string maps = "MAPS.BSA") {
        test::WriteFile(dir.SlotDir(0) / "SAVEVARS.DAT", SaveVars(5));
        // Returning here leaves a slot with a known region but no data folder, the case where a
        // place can be named only as far as its region.
        if (!arena2) return;
        test::WriteFile(dir.path() / arena / maps, test::MapsArchive({Dwynnen()}));
        test::WriteFile(dir.path() / arena / "BLOCKS.BSA", Blocks());
    }
    // The tree is passed from memory and is not written to the slot. ReadPlace still takes the
    // region and the archives from disk, so a test can remove or damage those files between calls.
    Result<Place> PlaceOf(std::uint16_t index, std::uint8_t environment) {
        MemorySource tree(Header(index, environment));
        return ReadPlace(dir.path(), 0, tree);
    }
};

// Records follow the four-byte header directly: ten bytes from 4, then three from 14, which puts
// the directory at 17. A lookup has two layers, which is why results are dereferenced twice: the
// outer one fails when the directory can't be searched, and the inner one is empty when the name
// simply isn't there.
TEST(BsaArchive, FindsRecordsByNameWithoutRegardToCaseAndByNumber) {
    MemorySource names(test::NameArchive({{"ONE.RDB", MapBytes(10, 1)}, {"two.rdb", MapBytes(3, 2)}}));
    auto archive = BsaArchive::Open(names);
    ASSERT_TRUE(archive) << archive.error().reason;
    EXPECT_EQ(archive->count(), 2);
    EXPECT_EQ(archive->directoryOffset(), 4 + 13);
    auto two = archive->Find("TWO.RDB");
    ASSERT_TRUE(two && *two);
    EXPECT_EQ(**two, (BsaRecord{14, 3}));
    EXPECT_EQ(**archive->Find("one.rdb"), (BsaRecord{4, 10}));
    EXPECT_FALSE(*archive->Find("THREE.RDB"));
    EXPECT_EQ(*archive->At(1), (BsaRecord{14, 3}));

    // A name of all 14 bytes has no NUL to end it.
    MemorySource full(test::NameArchive({{"ABCDEFGHIJKLMN", MapBytes(2)}, {"B", MapBytes(1)}}));
    auto fullArchive = BsaArchive::Open(full);
    EXPECT_EQ(**fullArchive->Find("abcdefghijklmn"), (BsaRecord{4, 2}));
    // The first 13 letters alone must not match, so the comparison has to cover the whole name
    // field and not just the length of the name asked for.
    EXPECT_FALSE(*fullArchive->Find("ABCDEFGHIJKLM"));

    MemorySource numbers(test::NumberArchive({{7, MapBytes(5)}, {900, MapBytes(2)}}));
    auto byNumber = BsaArchive::Open(numbers);
    ASSERT_TRUE(byNumber);
    EXPECT_EQ(**byNumber->FindNumber(900), (BsaRecord{9, 2}));
    // No second star here: asking a number directory for a name is an error, not a record that was
    // not found.
    EXPECT_FALSE(byNumber->Find("7"));  // a number directory has no names
}

TEST(BsaArchive, DamagedDirectoriesAreRefusedPlainly) {
    const MapBytes good = test::NameArchive({{"A", MapBytes(10)}, {"B", MapBytes(3)}});
    struct Case {
        const char* what;
        MapBytes bytes;
        const char* reason;  // a part of the message
    };
    // The directory lies at the end of the file and its start is worked out from the count, so
    // 30000 entries in a file of a few dozen bytes would begin before byte 0.
    MapBytes tooMany = good;
    test::Put16(tooMany, 0, 30000);
    MapBytes negative = good;
    test::Put16(negative, 0, 0x8000);
    MapBytes badType = good;
    test::Put16(badType, 2, 0x0300);
    // The last four bytes of the archive are the size of record B. 0xFFFFFFF0 is -16 as a signed
    // number, and 0x7FFFFFFF below would carry the record far past the directory.
    MapBytes negativeSize = good;
    test::Put32(negativeSize, negativeSize.size() - 4, 0xFFFFFFF0);
    MapBytes intoDirectory = good;
    test::Put32(intoDirectory, intoDirectory.size() - 4, 0x7FFFFFFF);
    const std::vector<Case> cases = {
        {"a directory past the file's start", tooMany, "would start before"},
        {"a negative count", negative, "negative"},
        {"no known directory type", badType, "directory type"},
        {"a cut header", MapBytes{2, 0}, "ends inside the archive's header"},
    };
    for (const auto& c : cases) {
        MemorySource source(c.bytes);
        auto archive = BsaArchive::Open(source);
        ASSERT_FALSE(archive) << c.what;
        EXPECT_NE(archive.error().reason.find(c.reason), std::string::npos) << c.what << ": " << archive.error().reason;
    }
    // A bad size does not stop the archive from opening. Sizes are judged as the lookup walks the
    // entries, so A is still found, and the error comes at B, which is record 1 counting from
    // zero.
    for (const auto& bytes : {negativeSize, intoDirectory}) {
        MemorySource source(bytes);
        auto archive = BsaArchive::Open(source);
        ASSERT_TRUE(archive);
        EXPECT_TRUE(archive->Find("A"));  // before the bad entry
        auto b = archive->Find("B");
        ASSERT_FALSE(b);
        EXPECT_NE(b.error().reason.find("record 1"), std::string::npos) << b.error().reason;
    }
}

TEST(RecordSource, NeverReadsPastItsRecord) {
    MemorySource archive(MapBytes{0, 1, 2, 3, 4, 5, 6, 7});
    // The record covers bytes 2, 3 and 4 of the archive. A read from 0 into eight bytes must stop
    // after three, though the archive holds more, and a read at 3 is the record's end and gives
    // none.
    RecordSource record(archive, {2, 3}, "R");
    std::array<std::uint8_t, 8> out{};
    EXPECT_EQ(*record.ReadAt(0, out), 3u);
    EXPECT_EQ(out[0], 2);
    EXPECT_EQ(out[2], 4);
    EXPECT_EQ(*record.ReadAt(2, out), 1u);
    EXPECT_EQ(*record.ReadAt(3, out), 0u);
    // A negative offset is an error here, not an empty read: added to the record's start it would
    // land on byte 1, which belongs to whatever lies before the record.
    EXPECT_FALSE(record.ReadAt(-1, out));
}

TEST(Maps, ReadsTheDungeonItsBlocksAndTheirFiles) {
    MemorySource ditem(test::MapDItem(Dwynnen().dungeons));
    auto dungeon = ReadDungeon(ditem, 1);
    ASSERT_TRUE(dungeon) << dungeon.error().reason;
    EXPECT_EQ(dungeon->record.name, kLongName);
    EXPECT_EQ(dungeon->record.origin, (MapPos{100000, 200000, 0}));
    EXPECT_EQ(dungeon->record.locationId, 14);
    ASSERT_EQ(dungeon->blocks.size(), 4u);
    // The blocks must come back in stored order, since the plans of a map are matched to them by
    // position.
    const std::vector<DungeonBlock> expected = {
        {-2, 1, 3, false, 4, "B0000003.RDB"},
        {0, 0, 71, true, 0, "N0000071.RDB"},
        {1, -1, 1023, false, 5, "M0001023.RDB"},
        {-1, 0, 12, false, 2, "L0000012.RDB"},
    };
    EXPECT_EQ(dungeon->blocks, expected);
    EXPECT_EQ(ReadDungeon(ditem, 0)->record.name, "Greymoor Deep");
    EXPECT_EQ(ReadDungeon(ditem, 0)->record.origin, (MapPos{40960, 81920, 512}));
}

TEST(Maps, ReadsTownNamesTypesAndRecords) {
    const auto region = Dwynnen();
    MemorySource names(test::MapNames(region.names));
    MemorySource table(test::MapTable(region.types));
    MemorySource pitem(test::MapPItem(region.towns));
    EXPECT_EQ(*ReadMapName(names, 1), kTownName);
    EXPECT_EQ(*ReadMapType(table, 1), 2);
    EXPECT_EQ(LocationTypeWord(2), "village");
    EXPECT_EQ(*ReadMapType(table, 2), 4);
    EXPECT_TRUE(IsDungeonType(4));
    // The 3 is the number of towns in the region, and the town wanted is the second of them.
    auto town = ReadTown(pitem, 1, 3);
    ASSERT_TRUE(town) << town.error().reason;
    EXPECT_EQ(town->name, kTownName);
    EXPECT_EQ(town->origin, (MapPos{3000, 4000, 0}));
    EXPECT_EQ(*ReadMapName(names, 2), "Old Fen Lanterns of the Far Mire");
    // Three locations make 2 the last index. One past it must fail in both lists and not return
    // whatever bytes follow.
    EXPECT_FALSE(ReadMapName(names, 3));
    EXPECT_FALSE(ReadMapType(table, 3));
}

TEST(Maps, DamagedDungeonRecordsAreRefusedPlainly) {
    const MapBytes good = test::MapDItem(Dwynnen().dungeons);
    // The record opens with a four-byte count and two eight-byte entries, 20 bytes in all, and
    // then the first dungeon. The second dungeon begins with a four-byte door count and three
    // doors of six bytes, so its header starts 22 bytes further on.
    const std::size_t second = 4 + 16 + test::LocationRecordBytes(Dwynnen().dungeons[0], true).size();
    const std::size_t header = second + 4 + 6 * 3;
    struct Case {
        const char* what;
        MapBytes bytes;
        int index;
        const char* reason;
    };
    // With this count index 5 looks valid, so the check has to be on the length of the list. At
    // eight bytes an entry the list's size no longer fits in 32 bits, and the sum must be done in
    // a wider type.
    MapBytes hugeCount = good;
    test::Put32(hugeCount, 0, 0xFFFFFFFF);
    MapBytes pastEnd = good;
    test::Put32(pastEnd, 4 + 8, 0xFFFFFF00);
    MapBytes doors = good;
    test::Put32(doors, second, 0xFFFFFFFF);
    // The block count lies 122 bytes into the header. It really is 4, and 200 blocks would run far
    // beyond the end of the data.
    MapBytes longList = good;
    longList[header + 122] = 200;
    MapBytes cut(good.begin(), good.end() - 2);
    const std::vector<Case> cases = {
        {"a count that overflows the record", hugeCount, 5, "ends inside its list of 4294967295 dungeons"},
        {"an offset past the end", pastEnd, 1, "ends inside dungeon 1"},
        {"doors that overflow", doors, 1, "doors and its header run past"},
        {"a block list longer than the record", longList, 1, "list of 200 blocks is longer than the record"},
        {"a record cut short", cut, 1, "list of 4 blocks is longer than the record"},
        {"an index past the count", good, 2, "no dungeon 2 among its 2"},
    };
    for (const auto& c : cases) {
        MemorySource source(c.bytes);
        auto dungeon = ReadDungeon(source, c.index);
        ASSERT_FALSE(dungeon) << c.what;
        EXPECT_NE(dungeon.error().reason.find(c.reason), std::string::npos) << c.what << ": " << dungeon.error().reason;
    }
}

TEST(Maps, OnlyTheNeededRecordsAreRead) {
    // A filler record of 8 MB before and after the region's records: the
    // dungeon costs the directory and a few hundred bytes, never the filler.
    auto region = Dwynnen();
    // MAPDITEM.005 is the name RegionRecord must form from the stem and region 5, with the number
    // padded to three digits.
    std::vector<test::ArchiveRecord> records = {{"FILLER.000", MapBytes(8 << 20, 7)}};
    records.push_back({"MAPDITEM.005", test::MapDItem(region.dungeons)});
    records.push_back({"FILLER.001", MapBytes(8 << 20, 9)});
    CountingSource source(test::NameArchive(records));
    auto archive = BsaArchive::Open(source);
    ASSERT_TRUE(archive);
    auto record = RegionRecord(*archive, "MAPDITEM", 5);
    ASSERT_TRUE(record);
    auto dungeon = ReadDungeon(*record, 1);
    ASSERT_TRUE(dungeon);
    EXPECT_EQ(dungeon->record.name, kLongName);
    // The fillers come to 16 MB, so a reader that loaded the archive or a neighbouring record
    // whole would exceed this limit by far.
    EXPECT_LT(source.read, 4096u);
}

TEST(Blocks, ReadsEveryListsObjectsAndModels) {
    MemorySource block(TwoRooms());
    auto objects = ReadBlockObjects(block);
    ASSERT_TRUE(objects) << objects.error().reason;
    // Objects come out list by list in stored order, with nothing added for the empty list. The
    // fourth value is the object's kind, 1 for a model, and the fifth is the model's number,
    // looked up through the block's reference list.
    const std::vector<RdbObject> expected = {
        {100, -64, 200, 1, 12345}, {300, 0, 400, 1, 7}, {1500, 128, 1600, 1, 12345}};
    EXPECT_EQ(*objects, expected);
}

TEST(Blocks, HostileObjectListsEndWithAMessage) {
    const MapBytes good = TwoRooms();
    // Comes to 9548, the offset the two loop messages must name. An object takes 25 bytes and a
    // model's own data another 14, so the second object of the list starts 39 bytes after the
    // first.
    const std::size_t first = 9532 + 16;  // the first object, just after the lists
    struct Case {
        const char* what;
        MapBytes bytes;
        const char* reason;
    };
    MapBytes loop = good;
    // An object begins with the offset of the next one. Following this chain without remembering
    // where it has been, a reader would go from the first to the second and back without end.
    test::Put32(loop, first + 39, static_cast<std::uint32_t>(first));  // the second points back at the first
    MapBytes selfLoop = good;
    test::Put32(selfLoop, first, static_cast<std::uint32_t>(first));
    MapBytes past = good;
    // 0x7FFFFF00 is 2147483392, the offset in the expected message. Adding an object's length to
    // it comes close to the 32-bit limit, so the end check must not wrap.
    test::Put32(past, first, 0x7FFFFF00);
    MapBytes grid = good;
    test::Put32(grid, 4, 100000);
    MapBytes lists = good;
    test::Put32(lists, 12, 0x7FFFFFF0);
    MapBytes model = good;
    // Twelve bytes into the model's data lies its index into the list of 750 references. 751 must
    // be refused before it is used to look anything up.
    test::Put16(model, first + 25 + 12, 751);
    // A chain of 4097 lights, no loop: more than any block of the game holds.
    MapBytes many = test::RdbBlock({std::vector<test::ModelObject>(kMaxBlockObjects + 1, {0, 0, 0, 0, 2})});
    const std::vector<Case> cases = {
        {"a list that loops", loop, "comes back to offset 9548"},
        {"a list that points at itself", selfLoop, "comes back to offset 9548"},
        {"a next object past the end", past, "ends inside the object at offset 2147483392"},
        {"a grid no block has", grid, "grid of 100000 × 2"},
        {"lists past the end", lists, "ends inside its list of object lists"},
        {"a model reference past the list", model, "model reference 751 of 750"},
        {"too many objects", many, "more than 4096 objects"},
    };
    for (const auto& c : cases) {
        MemorySource source(c.bytes);
        auto objects = ReadBlockObjects(source);
        ASSERT_FALSE(objects) << c.what;
        EXPECT_NE(objects.error().reason.find(c.reason), std::string::npos) << c.what << ": " << objects.error().reason;
    }
}

// The numbers run from 0 to 61, and both neighbours of that range must give no name and not read
// outside the table.
TEST(Regions, OneTableOf62Names) {
    EXPECT_EQ(*RegionName(0), "Alik'r Desert");
    EXPECT_EQ(*RegionName(5), "Dwynnen");
    EXPECT_EQ(*RegionName(17), "Daggerfall");
    EXPECT_EQ(*RegionName(23), "Wayrest");
    EXPECT_EQ(*RegionName(61), "Cybiades");
    EXPECT_FALSE(RegionName(62));
    EXPECT_FALSE(RegionName(-1));
}

TEST(Place, NamesThePlaceInEachEnvironment) {
    Game game;
    struct Case {
        std::uint16_t index;
        std::uint8_t environment;
        std::string text;
    };
    // The environment decides which list the index points into: 1 is Greymoor's neighbour among
    // the dungeons in environment 3, but Thistlewick Crossing among the towns in environment 1.
    // With 0xFFFF there is no location, so outside it reads as wilderness and in a dungeon the
    // name is left out.
    const std::vector<Case> cases = {
        {1, 3, "In a dungeon: " + kLongName + ", Dwynnen"}, {0, 3, "In a dungeon: Greymoor Deep, Dwynnen"},
        {1, 1, "Outside: " + kTownName + ", Dwynnen"},      {0, 2, "In a building: Hollowmere, Dwynnen"},
        {0xFFFF, 1, "In the wilderness: Dwynnen"},          {0xFFFF, 3, "In a dungeon, Dwynnen"},
    };
    for (const auto& c : cases) {
        auto place = game.PlaceOf(c.index, c.environment);
        ASSERT_TRUE(place);
        EXPECT_EQ(PlaceText(*place), c.text);
        // A place without a location is a normal answer, so the 0xFFFF cases must not report an
        // error either.
        EXPECT_FALSE(place->dataError) << c.text;
    }
    EXPECT_EQ(game.PlaceOf(1, 1)->locationType, 2);
    EXPECT_EQ(game.PlaceOf(1, 3)->dungeon->blocks.size(), 4u);
}

TEST(Place, WithoutTheDataFilesThePlaceIsKnownAsFarAsItGoes) {
    Game noArena(false);
    auto place = noArena.PlaceOf(1, 3);
    ASSERT_TRUE(place);
    EXPECT_EQ(PlaceText(*place), "In a dungeon, Dwynnen");
    EXPECT_EQ(place->missing, "The place's name needs the game's ARENA2 folder beside the saves");

    Game game;
    // The archives are still there, but without the region there is no telling which of their
    // records to open, so even the region's name drops out of the text.
    std::filesystem::remove(game.dir.SlotDir(0) / "SAVEVARS.DAT");
    place = game.PlaceOf(1, 3);
    EXPECT_EQ(PlaceText(*place), "In a dungeon");
    EXPECT_EQ(place->missing, "The place's name needs the region, from the slot's SAVEVARS.DAT");

    Game empty;
    std::filesystem::remove(empty.dir.path() / "ARENA2" / "MAPS.BSA");
    place = empty.PlaceOf(1, 3);
    // A missing MAPS.BSA counts as a missing data folder, not as damage. The reason follows in
    // brackets, and its wording comes from the system, so just the fixed parts are matched.
    EXPECT_FALSE(place->dataError);
    EXPECT_EQ(PlaceText(*place), "In a dungeon, Dwynnen");
    EXPECT_THAT(place->missing,
                testing::StartsWith("The place's name needs the game's ARENA2 folder beside the saves ("));
    EXPECT_THAT(place->missing, testing::HasSubstr("MAPS.BSA: "));
    MemorySource tree(Header(1, 3));
    EXPECT_THAT(ReadDungeonMap(empty.dir.path(), 0, tree)->why,
                testing::StartsWith("The map needs the game's ARENA2 folder beside the saves ("));

    Game damaged;
    // Four bytes that announce one record and have no room for its directory entry. The file
    // exists but does not read, so unlike the missing file above it sets dataError.
    test::WriteFile(damaged.dir.path() / "ARENA2" / "MAPS.BSA", {1, 0, 0, 1});
    place = damaged.PlaceOf(1, 3);
    ASSERT_TRUE(place->dataError);
    EXPECT_EQ(PlaceText(*place), "In a dungeon, Dwynnen");
    EXPECT_EQ(place->missing, "The place's name is not known: MAPS.BSA does not read");
}

TEST(Place, TheDataFolderIsFoundInAnyLetterCase) {
    // Where the file system tells case apart, joining ARENA2 and MAPS.BSA to the game's path would
    // miss both names, so the folder has to be searched for them.
    Game game(true, "Arena2", "maps.bsa");
    EXPECT_EQ(PlaceText(*game.PlaceOf(0, 3)), "In a dungeon: Greymoor Deep, Dwynnen");
}

TEST(DungeonMap, EachBlockGetsItsPlanOrWhyNot) {
    Game game;
    MemorySource tree(Header(1, 3));
    auto map = ReadDungeonMap(game.dir.path(), 0, tree);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->why, "");
    ASSERT_EQ(map->plans.size(), 4u);
    // Plans stand in the order of the dungeon's blocks: 0 is B0000003.RDB and 1 is N0000071.RDB. A
    // block whose file is missing carries its own error and leaves the others and the map's own
    // message untouched.
    EXPECT_EQ(map->plans[0].objects, (std::vector<RdbObject>{{1024, 0, 1024, 1, 42}}));
    EXPECT_EQ(map->plans[1].objects.size(), 3u);
    ASSERT_TRUE(map->plans[2].error);
    EXPECT_EQ(map->plans[2].error->reason, "holds no M0001023.RDB");

    MemorySource town(Header(1, 1));
    map = ReadDungeonMap(game.dir.path(), 0, town);
    EXPECT_EQ(map->why, "The map draws dungeons; this save is outside: " + kTownName + ", Dwynnen");
    EXPECT_TRUE(map->plans.empty());

    Game noArena(false);
    MemorySource again(Header(1, 3));
    EXPECT_EQ(ReadDungeonMap(noArena.dir.path(), 0, again)->why,
              "The map needs the game's ARENA2 folder beside the saves");
}

TEST(MapMarks, ThePlayerFacesAsTheMovementRecordsYawSays) {
    struct Case {
        std::int16_t yaw;  // 2048 to a turn, clockwise from north
        double degrees;
        std::string_view point;
    };
    // Degrees are yaw times 360 over 2048, brought into one turn: 2040 gives 358.59375, nearest to
    // north, and -512 is the same heading as 1536, 270 degrees.
    const std::vector<Case> cases = {
        {0, 0, "north"},         {512, 90, "east"},          {1024, 180, "south"}, {1536, 270, "west"},
        {256, 45, "north-east"}, {2040, 358.59375, "north"}, {-512, 270, "west"},
    };
    for (const auto& c : cases) {
        test::RecordTree tree;
        tree.Record({0x03, {1, 2, 3}, 1});
        const std::size_t move = tree.Record({0x04, {1, 2, 3}, 2});
        // The yaw is stored low byte first, so -512 is written as 0x00 and then 0xFE. It goes into
        // the 0x04 record, the one the facing is read from.
        tree.bytes()[move + 4 + 3] = static_cast<std::uint8_t>(c.yaw);
        tree.bytes()[move + 4 + 4] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(c.yaw) >> 8);
        tree.Close();
        MemorySource source(tree.bytes());
        const auto facing = ReadPlayerFacing(source);
        ASSERT_TRUE(facing && *facing) << c.yaw;
        EXPECT_DOUBLE_EQ(**facing, c.degrees);
        EXPECT_EQ(CompassPoint(**facing), c.point);
    }
    test::RecordTree none;
    none.Record({0x03, {1, 2, 3}, 1});
    none.Close();
    MemorySource source(none.bytes());
    // The outer result is good and the inner one empty: a tree without a 0x04 record has no
    // facing, which is not a read error.
    EXPECT_FALSE(*ReadPlayerFacing(source));
}

// What the player keeps goes with them: it is marked apart, never drawn at
// a place of its own, however near the scan finds it.
TEST(MapMarks, ThePlayersOwnThingsAreKeptApart) {
    const MapPos player{100000 + 1024, 200000 + 1024, 768};
    test::RecordTree tree(player);
    tree.Record({0x04, player, 2});
    tree.Character({0x03, player, 1, 0, 2, 0x04}, "Hero");
    // Ownership is a chain of parents: Rope names record 10, this one names record 1, and that
    // names record 2, the 0x04 record. Ring names no parent, so it stays on the map although it
    // lies just 100 units from the player.
    test::RecordRoot wagon{0x34, player, 10, 0, 1, 0x03};
    wagon.picture = 4;
    tree.Record(wagon);
    tree.Item("Rope", player, 11, 10, 0x34);
    tree.Item("Ring", {player.X + 100, player.Y, player.U}, 12);
    tree.Close();
    Dungeon dungeon;
    dungeon.record.origin = {100000, 200000, 512};
    dungeon.blocks = {{0, 0, 71, true, 0, "N0000071.RDB"}};
    MemorySource source(tree.bytes());
    const auto marks = ReadMapMarks(source, std::nullopt, dungeon);
    ASSERT_TRUE(marks) << marks.error().reason;
    std::vector<std::string> things, carried;
    for (const MapThing& t : marks->things) {
        EXPECT_FALSE(t.carried) << t.name;
        things.push_back(t.name);
    }
    for (const MapThing& t : marks->carried) {
        EXPECT_TRUE(t.carried) << t.name;
        carried.push_back(t.name);
    }
    // Comparing the whole lists also shows that neither the character nor the 0x34 record turns up
    // as a thing of its own.
    EXPECT_EQ(things, (std::vector<std::string>{"Ring"}));
    EXPECT_EQ(carried, (std::vector<std::string>{"Rope"}));
}

// The sample game's slot 3 stands in the middle of block 2,2 of its 28, the
// Totem of Mauloch (a quest's item) in block 8,-2 one level lower.
TEST(SampleGame, Slot3IsInANamedDungeonWithAMap) {
    const std::filesystem::path game = TARNHOLT_SAMPLE_GAME;
    auto place = ReadPlace(game, 3);
    ASSERT_TRUE(place) << place.error().reason;
    EXPECT_EQ(PlaceText(*place), "In a dungeon: The Drowned Vaults of Ostermerre, Alik'r Desert");
    auto map = ReadDungeonMap(game, 3);
    ASSERT_TRUE(map);
    ASSERT_EQ(map->plans.size(), 28u);
    // GoogleTest evaluates the streamed message only when the check fails, so the error is not
    // dereferenced for a plan that has none.
    for (const BlockPlan& plan : map->plans) EXPECT_FALSE(plan.error) << plan.error->reason;
    auto marks = ReadMapMarks(game, 3, *map->place.dungeon);
    ASSERT_TRUE(marks);
    EXPECT_EQ(marks->player.block, (GridPlace{2, 2}));
    EXPECT_EQ(marks->player.inBlock, (InBlock{1024, 1024}));
    const auto totem = std::find_if(marks->things.begin(), marks->things.end(),
                                    [](const MapThing& t) { return t.name == "Totem of Mauloch"; });
    ASSERT_NE(totem, marks->things.end());
    EXPECT_TRUE(totem->quest);
    EXPECT_EQ(totem->mark.block, (GridPlace{8, -2}));
    EXPECT_TRUE(totem->mark.onABlock);
    EXPECT_EQ(totem->levelsBelow, 1);
    // Slot 0 has no SAVEVARS.DAT, so no region to look its dungeon up in.
    EXPECT_EQ(ReadDungeonMap(game, 0)->why, "The place's name needs the region, from the slot's SAVEVARS.DAT");
}

TEST(DungeonGrid, BlocksAndPlacesInThem) {
    const MapPos origin{100000, 200000, 0};
    struct Case {
        MapPos pos;
        GridPlace block;
        InBlock in;
    };
    // Blocks are 2048 units wide and the division rounds down, not toward zero: one unit before
    // the origin is block -1 at place 2047, and 95904 is 4096 units before it, so block -2 at 0.
    // Rounding toward zero would put both sides of the origin in block 0.
    const std::vector<Case> cases = {
        {{100000, 200000, 0}, {0, 0}, {0, 0}}, {{102047, 202047, 0}, {0, 0}, {2047, 2047}},
        {{102048, 200000, 0}, {1, 0}, {0, 0}}, {{99999, 199999, 0}, {-1, -1}, {2047, 2047}},
        {{95904, 204100, 0}, {-2, 2}, {0, 4}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BlockOf(c.pos, origin), c.block) << c.pos.X << "," << c.pos.Y;
        EXPECT_EQ(InBlockPlace(c.pos, origin), c.in) << c.pos.X << "," << c.pos.Y;
    }
    // Far apart as 32-bit values go, without wrapping.
    EXPECT_EQ(BlockOf({INT32_MAX, INT32_MIN, 0}, {INT32_MIN, INT32_MAX, 0}), (GridPlace{2097151, -2097152}));
}

TEST(DungeonGrid, LevelsAboveAndBelow) {
    const MapPos player{0, 0, 768};
    struct Case {
        std::int32_t u;
        std::int64_t levels;
        const char* text;
    };
    // A level is 256 units and U grows downward, so a larger U than the player's is below. The
    // difference goes to the nearest level: 127 units are still level 0, 128 make one below, and
    // -228 makes one above.
    const std::vector<Case> cases = {
        {768, 0, "on your level"},
        {768 + 127, 0, "on your level"},
        {768 + 128, 1, "1 level below you"},
        {768 - 228, -1, "1 level above you"},
        {768 + 512, 2, "2 levels below you"},
        {0, -3, "3 levels above you"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelsBelow({0, 0, c.u}, player), c.levels) << c.u;
        EXPECT_EQ(LevelText(c.levels), c.text);
    }
}

// The target comes first and the player's block second. The first coordinate grows to the east and
// the second to the north, so {3, 1} seen from {2, 3} is 2 south and 1 east, with north or south
// named first.
TEST(DungeonGrid, TheWayInBlocks) {
    EXPECT_EQ(BlockWayText({2, 3}, {2, 3}), "in your block");
    EXPECT_EQ(BlockWayText({2, 4}, {2, 3}), "one block north of you");
    EXPECT_EQ(BlockWayText({-1, 3}, {2, 3}), "3 blocks west of you");
    EXPECT_EQ(BlockWayText({3, 1}, {2, 3}), "2 blocks south and 1 block east of you");
}

}  // namespace
}  // namespace tarnholt
