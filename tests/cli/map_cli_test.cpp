// tarnholt-cli's "where" and "map", run as a process on game folders whose
// ARENA2 the archive writer makes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "fixture.h"
#include "mapwriter.h"
#include "subprocess.h"

namespace tarnholt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The where and map tests splice this into their expected text and into a JSON literal, so it must
// hold no quote or backslash.
const std::string kName = "Vault of the Nine Lanterns Below";  // all 32 bytes

// Splits the program's output for ElementsAre. A closing newline adds no element, but a blank line
// in the middle stays as an empty string and would fail a comparison.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Drops the carriage return a Windows console program puts before each newline, so the
        // same expected lines hold on either platform.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Puts -C and the game folder ahead of the command, so each test passes just the command, the slot
// and its flags.
test::ProcessOutcome Cli(const test::GameDir& game, std::vector<std::string> args) {
    args.insert(args.begin(), {"-C", game.path().string()});
    return test::RunProcess(TARNHOLT_CLI, args, {});
}

// Region 5 with a town (index 0) and two dungeons; the second's blocks lie
// west, north and south-east of its start at 0,0, its origin at 100000
// east, 200000 north.
test::MapsRegion Region() {
    test::MapsRegion r;
    r.region = 5;
    r.names = {"Thistlewick"};
    r.types = {2};
    r.towns = {{"Thistlewick", 1000, 0, 2000, 11, 0, {}}};
    // A save's index counts within the list its environment picks: index 1 in a dungeon is the
    // second entry here, while index 0 outside is the town. The last number of a block goes with
    // the letter of its file name, so {-2, 1, 3, false, 4} is B0000003.RDB and type 0 gives N.
    r.dungeons = {{"Greymoor Deep", 40960, 0, 81920, 13, 0, {{0, 0, 71, true, 0}}},
                  {kName,
                   100000,
                   0,
                   200000,
                   14,
                   0,
                   {{-2, 1, 3, false, 4}, {0, 0, 71, true, 0}, {1, -1, 1023, false, 5}, {-1, 0, 12, false, 2}}}};
    return r;
}

// Slot 0: the player in the middle of block 0,0 at height 256, and a Ruby
// Amulet in block -2,1, 100 east and 50 north of its corner, 512 lower.
void Game(test::GameDir& game, std::uint8_t environment = 3, std::uint16_t index = 1, bool arena2 = true) {
    // East, north, height. 100000 + 1024 and 200000 + 1024 put the player halfway along a 2048
    // wide block 0,0.
    test::SaveTree tree({101024, 201024, 256});
    // East is 100000 - 2 * 2048 + 100 = 96004, north is 200000 + 2048 + 50 = 202098. Height grows
    // downward, so 768 is 512 below the player's 256, which the map reports as 2 levels.
    tree.Item("Ruby Amulet", {96004, 202098, 768});
    // The location index goes in low byte first, then the environment: 3 for a dungeon, 1 for
    // outside. These patches must come before Tree is given the bytes.
    tree.bytes()[16] = static_cast<std::uint8_t>(index);
    tree.bytes()[17] = static_cast<std::uint8_t>(index >> 8);
    tree.bytes()[18] = environment;
    game.Name(0, "Deep down");
    game.Tree(0, tree.bytes());
    test::Bytes vars(6096, 0);
    // The region number, which must match the one in Region() for the place to be found.
    vars[0x173A] = 5;
    test::WriteFile(game.SlotDir(0) / "SAVEVARS.DAT", vars);
    // The save is complete by now, so these tests differ from the others just in having no ARENA2.
    if (!arena2) return;
    test::WriteFile(game.path() / "ARENA2" / "MAPS.BSA", test::MapsArchive({Region()}));
    // One block with a single model serves under all four names, hence the "models":1 in the JSON
    // test.
    const auto block = test::RdbBlock({{{1024, 0, 1024, 42}}});
    test::WriteFile(
        game.path() / "ARENA2" / "BLOCKS.BSA",
        test::NameArchive(
            {{"B0000003.RDB", block}, {"N0000071.RDB", block}, {"M0001023.RDB", block}, {"L0000012.RDB", block}}));
}

TEST(WhereCommand, NamesThePlace) {
    test::GameDir game;
    Game(game);
    auto got = Cli(game, {"where", "0"});
    EXPECT_EQ(got.status, 0) << got.err;
    EXPECT_THAT(Lines(got.out), ElementsAre("In a dungeon: " + kName + ", Dwynnen"));
    got = Cli(game, {"where", "0", "--json"});
    // Comparing parsed values leaves key order and spacing free, while a missing or additional key
    // still fails.
    EXPECT_EQ(nlohmann::json::parse(got.out),
              nlohmann::json::parse(R"({"environment":"dungeon","location_index":1,"wilderness":false,"region":5,
                  "region_name":"Dwynnen","name":")" +
                                    kName + R"(","type":null,"text":"In a dungeon: )" + kName + R"(, Dwynnen"})"));

    test::GameDir town;
    Game(town, 1, 0);
    got = Cli(town, {"where", "0"});
    EXPECT_THAT(Lines(got.out), ElementsAre("Outside: Thistlewick, Dwynnen"));
}

TEST(WhereCommand, WithoutArena2ItSaysWhatItNeeds) {
    test::GameDir game;
    Game(game, 3, 1, false);
    const auto got = Cli(game, {"where", "0"});
    EXPECT_EQ(got.status, 0);
    // The region is named even here, with no MAPS.BSA to read; just the place's own name is lost.
    EXPECT_THAT(Lines(got.out), ElementsAre("In a dungeon, Dwynnen",
                                            "The place's name needs the game's ARENA2 folder beside the saves"));
}

TEST(MapCommand, DrawsTheBlocksWithThePlayerAndTheThings) {
    test::GameDir game;
    Game(game);
    const auto got = Cli(game, {"map", "0"});
    EXPECT_EQ(got.status, 0) << got.err;
    EXPECT_EQ(got.err, "");
    // Columns run from x -2 to 1 and rows from z 1 down to -1. The player stands in the starting
    // block, so @ hides the S there and the legend has to name that block separately. The empty
    // comments keep the formatter from joining the rows.
    EXPECT_THAT(
        Lines(got.out),
        ElementsAre(
            "Map of " + kName + ", Dwynnen: 4 blocks, north at the top, one character a block",
            "  A...",  //
            "  .#@.",  //
            "  ...#",
            "Legend: @ you, S the starting block, # a block, A to Z a block with the things below it, . no block",
            "S the starting block: block 0,0, N0000071.RDB", "@ you: block 0,0, at 1024,1024 in it",
            "A Ruby Amulet: one block north and 2 blocks west of you, 2 levels below you; block -2,1 at 100,50",
            "Block places are east,north in blocks of 2048 from the dungeon's origin; places in a block "
            "east,north from its south-west corner"));
}

TEST(MapCommand, GivesTheMapAsJson) {
    test::GameDir game;
    Game(game);
    const auto got = Cli(game, {"map", "0", "--json"});
    EXPECT_EQ(got.status, 0) << got.err;
    const auto map = nlohmann::json::parse(got.out);
    EXPECT_EQ(map["name"], kName);
    EXPECT_EQ(map["origin"], nlohmann::json::parse(R"({"x":100000,"u":0,"y":200000})"));
    // The blocks come in the order Region() lists them, so reordering them there breaks the
    // indexes used here.
    EXPECT_EQ(map["blocks"][0],
              nlohmann::json::parse(R"({"x":-2,"z":1,"file":"B0000003.RDB","start":false,"models":1})"));
    EXPECT_EQ(map["blocks"][1]["start"], true);
    EXPECT_EQ(map["player"]["block"], nlohmann::json::parse(R"({"x":0,"z":0})"));
    EXPECT_EQ(map["things"][0]["name"], "Ruby Amulet");
    EXPECT_EQ(map["things"][0]["block"], nlohmann::json::parse(R"({"x":-2,"z":1})"));
    EXPECT_EQ(map["things"][0]["in_block"], nlohmann::json::parse(R"({"x":100,"z":50})"));
    EXPECT_EQ(map["things"][0]["levels_below"], 2);
}

// Having no map to draw is status 1 with the reason on standard output, unlike damaged data, which
// is status 2 with the reason on standard error.
TEST(MapCommand, SaysPlainlyWhenThereIsNoMap) {
    test::GameDir noArena;
    Game(noArena, 3, 1, false);
    auto got = Cli(noArena, {"map", "0"});
    EXPECT_EQ(got.status, 1);
    EXPECT_THAT(Lines(got.out), ElementsAre("The map needs the game's ARENA2 folder beside the saves"));
    // With --json the reason stays off standard output, so a reader expecting JSON is not handed a
    // sentence.
    EXPECT_EQ(Cli(noArena, {"map", "0", "--json"}).out, "");

    // A folder whose MAPS.BSA is missing (or may not be read) is as good as none.
    test::GameDir emptyArena;
    Game(emptyArena);
    // BLOCKS.BSA stays behind, so the folder exists and just the one file is gone.
    std::filesystem::remove(emptyArena.path() / "ARENA2" / "MAPS.BSA");
    got = Cli(emptyArena, {"map", "0"});
    EXPECT_EQ(got.status, 1);
    // The text after the bracket is left open.
    EXPECT_THAT(got.out, testing::StartsWith("The map needs the game's ARENA2 folder beside the saves ("));
    EXPECT_EQ(got.err, "");

    test::GameDir town;
    Game(town, 1, 0);
    got = Cli(town, {"map", "0"});
    EXPECT_EQ(got.status, 1);
    EXPECT_THAT(Lines(got.out), ElementsAre("The map draws dungeons; this save is outside: Thistlewick, Dwynnen"));
}

TEST(MapCommand, DamagedDataFilesFailWithOneLine) {
    test::GameDir game;
    Game(game);
    test::WriteFile(game.path() / "ARENA2" / "MAPS.BSA", {0xFF, 0x7F, 0, 1});  // 32767 entries in 4 bytes
    auto got = Cli(game, {"map", "0"});
    EXPECT_EQ(got.status, 2);
    EXPECT_EQ(got.out, "");
    EXPECT_THAT(got.err,
                HasSubstr("MAPS.BSA: its directory of 32767 entries would start before the archive's first byte"));
    EXPECT_EQ(Lines(got.err).size(), 1u);
    // where still prints what the save alone tells before it says the name is unknown, yet the
    // status reports the damage.
    got = Cli(game, {"where", "0"});
    EXPECT_EQ(got.status, 2);
    EXPECT_THAT(Lines(got.out),
                ElementsAre("In a dungeon, Dwynnen", "The place's name is not known: MAPS.BSA does not read"));
}

}  // namespace
}  // namespace tarnholt
