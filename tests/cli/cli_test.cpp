// Runs the built tarnholt-cli as a process on small game directories and holds
// it to what the window shows: its lines, its JSON, its exit status and its
// one line of complaint.

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "brokengames.h"
#include "fixture.h"
#include "subprocess.h"
#include "snapshot.h"

namespace tarnholt {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;

using Outcome = test::ProcessOutcome;

// Windows programs end their lines in CR LF; the answers are the same lines.
std::string OneLineEnding(std::string text) {
#ifdef _WIN32
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
#endif
    return text;
}

// Runs tarnholt-cli with `args`, in `cwd` when one is given.
Outcome RunCli(const std::vector<std::string>& args, const std::filesystem::path& cwd = {}) {
    Outcome outcome = test::RunProcess(TARNHOLT_CLI, args, cwd);
    outcome.out = OneLineEnding(std::move(outcome.out));
    outcome.err = OneLineEnding(std::move(outcome.err));
    return outcome;
}

// A path as the UTF-8 text tarnholt-cli takes and prints.
std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Every line ends in a newline; a missing last one shows as an odd last line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back("<no newline>" + text.substr(start));
    return lines;
}

// The player and three items: two near, in file order, and one just out of
// reach on the east-west axis.
const MapPos kPlayer{.X = 1000, .Y = -2000, .U = 512};

struct Dungeon {
    test::Bytes tree;
    std::int64_t sword, helm, shirt;  // offsets of the names' first bytes
};

const Dungeon& TheDungeon() {
    static const Dungeon dungeon = [] {
        test::SaveTree tree(kPlayer);
        Dungeon d;
        d.sword = static_cast<std::int64_t>(tree.Item("Longsword", {.X = 2234, .Y = -3000, .U = 256}));
        d.helm = static_cast<std::int64_t>(tree.Item("Iron helm", {.X = 21000, .Y = -2000, .U = 512}));
        d.shirt = static_cast<std::int64_t>(tree.Item("Long shirt", {.X = -4200, .Y = 5300, .U = 768}));
        d.tree = tree.bytes();
        return d;
    }();
    return dungeon;
}

std::string At(std::int64_t offset) { return std::to_string(offset); }

using Setup = std::function<void(test::GameDir&)>;

void SixSaves(test::GameDir& game) {
    game.SixNames();
    for (int slot = 0; slot < 6; ++slot) game.Tree(slot, TheDungeon().tree);
}

Setup With(Setup more) {
    return [more](test::GameDir& game) {
        SixSaves(game);
        more(game);
    };
}

Setup Without(const std::string& file, int slot) {
    return With([=](test::GameDir& game) { std::filesystem::remove(game.SlotDir(slot) / file); });
}

Setup DirectoryFor(const std::string& file, int slot) {
    return With([=](test::GameDir& game) {
        std::filesystem::remove(game.SlotDir(slot) / file);
        std::filesystem::create_directory(game.SlotDir(slot) / file);
    });
}

Setup Unreadable(const std::string& file, int slot) {
    return With([=](test::GameDir& game) {
        std::filesystem::permissions(game.SlotDir(slot) / file, std::filesystem::perms::none);
    });
}

Setup TreeInSlot(int slot, test::Bytes tree) {
    return With([=](test::GameDir& game) { game.Tree(slot, tree); });
}

struct Case {
    std::string name;
    Setup setup;
    std::vector<std::string> args;  // after "-C <game dir>"
    int status;
    std::vector<std::string> out = {};  // stdout by lines: JSON objects when args hold --json
    std::vector<std::string> err = {};  // what the one stderr line holds, "{dir}" standing for the game
                                   // directory; when empty, stderr stays empty
    bool needsPermissions = false;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// "{dir}/SAVE4/savename.txt" as tarnholt-cli names that file here. Windows
// ignores case and opens the slot path as the game spells it, so there the
// message does too: "{dir}\Save4\savename.txt".
std::string ReplaceDir(std::string text, const std::string& dir) {
#ifdef _WIN32
    const std::regex slotFile(R"(\{dir\}/save(\d)/(savename\.txt|savetree\.dat))", std::regex::icase);
    std::smatch m;
    if (std::regex_search(text, m, slotFile)) {
        const bool name = std::tolower(static_cast<unsigned char>(m[2].str()[4])) == 'n';
        text.replace(m.position(0), m.length(0),
                     "{dir}\\Save" + m[1].str() + (name ? "\\savename.txt" : "\\Savetree.dat"));
    }
#endif
    const std::string mark = "{dir}";
    for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), dir);
    return text;
}

void Check(const Case& c) {
#ifdef _WIN32
    if (c.needsPermissions) GTEST_SKIP() << "Windows keeps no Unix file permissions";
#else
    // chmod 000 stops no reads for root, and the tests run as root in CI.
    if (c.needsPermissions && ::geteuid() == 0) GTEST_SKIP() << "file permissions do not stop root from reading";
#endif
    test::GameDir game;
    c.setup(game);
    std::vector<std::string> args{"-C", game.path().string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome got = RunCli(args);

    EXPECT_EQ(got.status, c.status) << got.err;
    const std::vector<std::string> lines = Lines(got.out);
    if (std::find(c.args.begin(), c.args.end(), "--json") != c.args.end()) {
        ASSERT_EQ(lines.size(), c.out.size()) << got.out;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto parsed = nlohmann::json::parse(lines[i], nullptr, false);
            ASSERT_FALSE(parsed.is_discarded()) << "not JSON: " << lines[i];
            EXPECT_EQ(parsed, nlohmann::json::parse(c.out[i])) << "line " << i;
        }
    } else {
        EXPECT_THAT(lines, ElementsAreArray(c.out));
    }

    if (c.err.empty()) {
        EXPECT_EQ(got.err, "");
    } else {
        EXPECT_EQ(Lines(got.err).size(), 1u) << got.err;
        EXPECT_TRUE(got.err.ends_with('\n')) << got.err;
        for (const std::string& piece : c.err) EXPECT_THAT(got.err, HasSubstr(ReplaceDir(piece, game.path().string())));
    }
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

const std::vector<std::string> kErrorEntries4 = {"ERROR !!!!!!!", "Can't find file", "Save4\\savename.txt",
                                                 "Please EXIT."};
const std::vector<std::string> kSixNames = {"Save game 0", "Save game 1", "Save game 2",
                                            "César's",     "Save game 4", "Save game 5"};

void CodePageName(test::GameDir& game) {
    SixSaves(game);
    test::WriteFile(game.SlotDir(3) / "SAVENAME.TXT", {'C', 0xE9, 's', 'a', 'r', '\'', 's', 0});
}

class SavesCommand : public testing::TestWithParam<Case> {};
TEST_P(SavesCommand, ListsWhatTheWindowLists) { Check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, SavesCommand,
    testing::Values(
        Case{"six names, decoded from the code page", CodePageName, {"saves"}, 0, kSixNames},
        Case{"six names as JSON",
             CodePageName,
             {"saves", "--json"},
             0,
             {R"({"slot":0,"name":"Save game 0"})", R"({"slot":1,"name":"Save game 1"})",
              R"({"slot":2,"name":"Save game 2"})", R"({"slot":3,"name":"César's"})",
              R"({"slot":4,"name":"Save game 4"})", R"({"slot":5,"name":"Save game 5"})"}},
        // A name that would drive the terminal is shown, not obeyed; JSON escapes it.
        Case{"control bytes in a name are shown as question marks",
             [](test::GameDir& game) {
                 SixSaves(game);
                 test::WriteFile(game.SlotDir(1) / "SAVENAME.TXT", {0x1B, '[', '2', 'J', 'x', 0x9D, 0x07, 0});
             },
             {"saves"},
             0,
             {"Save game 0", "?[2Jx??", "Save game 2", "Save game 3", "Save game 4", "Save game 5"}},
        Case{"control bytes in a name as JSON",
             [](test::GameDir& game) {
                 SixSaves(game);
                 test::WriteFile(game.SlotDir(1) / "SAVENAME.TXT", {0x1B, '[', '2', 'J', 0});
             },
             {"saves", "--json"},
             0,
             {R"({"slot":0,"name":"Save game 0"})", R"({"slot":1,"name":"\u001b[2J"})",
              R"({"slot":2,"name":"Save game 2"})", R"({"slot":3,"name":"Save game 3"})",
              R"({"slot":4,"name":"Save game 4"})", R"({"slot":5,"name":"Save game 5"})"}},
        Case{"a missing name file gives the error entries",
             Without("SAVENAME.TXT", 4),
             {"saves"},
             2,
             kErrorEntries4,
             {"{dir}/SAVE4/savename.txt: No such file or directory"}},
        Case{"the error entries as JSON",
             Without("SAVENAME.TXT", 4),
             {"saves", "--json"},
             2,
             {R"({"error":["ERROR !!!!!!!","Can't find file","Save4\\savename.txt","Please EXIT."]})"},
             {"{dir}/SAVE4/savename.txt"}},
        Case{"an empty game directory fails at slot 0",
             [](test::GameDir&) {},
             {"saves"},
             2,
             {"ERROR !!!!!!!", "Can't find file", "Save0\\savename.txt", "Please EXIT."},
             {"{dir}/Save0/savename.txt"}},
        Case{"a directory in place of the name file",
             DirectoryFor("SAVENAME.TXT", 4),
             {"saves"},
             2,
             kErrorEntries4,
             {"{dir}/SAVE4/SAVENAME.TXT: is a directory"}},
        Case{"an unreadable name file",
             Unreadable("SAVENAME.TXT", 4),
             {"saves"},
             2,
             kErrorEntries4,
             {"{dir}/SAVE4/SAVENAME.TXT: Permission denied"},
             true}),
    CaseName);

const std::vector<std::string> kSlotUsage = {"SLOT", "0 to 5"};

// A slot the game never writes, holding a good save tree: it must not be read.
Setup SlotSix() { return TreeInSlot(6, TheDungeon().tree); }

class PlayerCommand : public testing::TestWithParam<Case> {};
TEST_P(PlayerCommand, ShowsThePlayersPosition) { Check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerCommand,
    testing::Values(
        Case{"one axis a line, east-west, up-down, north-south",
             SixSaves,
             {"player", "2"},
             0,
             {"East-West         1000", "Up-Down            512", "North-South      -2000"}},
        Case{"as JSON", SixSaves, {"player", "5", "--json"}, 0, {R"({"x":1000,"u":512,"y":-2000})"}},
        Case{"a missing slot",
             [](test::GameDir& game) { game.SixNames(); },
             {"player", "1"},
             2,
             {},
             {"{dir}/SAVE1/Savetree.dat: No such file or directory"}},
        Case{"a directory in place of the save tree",
             DirectoryFor("SAVETREE.DAT", 1),
             {"player", "1"},
             2,
             {},
             {"{dir}/SAVE1/SAVETREE.DAT: is a directory"}},
        Case{"an unreadable save tree",
             Unreadable("SAVETREE.DAT", 1),
             {"player", "1"},
             2,
             {},
             {"{dir}/SAVE1/SAVETREE.DAT: Permission denied"},
             true},
        Case{"a save tree too short for the position",
             TreeInSlot(1, test::Bytes(15, 0)),
             {"player", "1"},
             2,
             {},
             {"{dir}/SAVE1/SAVETREE.DAT: too short"}},
        Case{"slot 6 is no slot, even where a folder for it exists", SlotSix(), {"player", "6"}, 2, {}, kSlotUsage},
        Case{"a negative slot", SixSaves, {"player", "-1"}, 2, {}, kSlotUsage},
        Case{"a slot that is no number", SixSaves, {"player", "../SAVE0"}, 2, {}, kSlotUsage},
        Case{"no slot", SixSaves, {"player"}, 2, {}, {"SLOT"}}),
    CaseName);

class ItemsCommand : public testing::TestWithParam<Case> {};
TEST_P(ItemsCommand, ListsTheItemsNearThePlayer) { Check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemsCommand,
    testing::Values(
        Case{"near names in file order", SixSaves, {"items", "0"}, 0, {"Longsword", "Long shirt"}},
        Case{"as JSON, with each name's offset",
             SixSaves,
             {"items", "0", "--json"},
             0,
             {R"({"name":"Longsword","offset":)" + At(TheDungeon().sword) + R"(,"x":2234,"u":256,"y":-3000})",
              R"({"name":"Long shirt","offset":)" + At(TheDungeon().shirt) + R"(,"x":-4200,"u":768,"y":5300})"}},
        Case{"nothing near is an empty answer",
             TreeInSlot(0, [] {
                 test::SaveTree tree(kPlayer);
                 tree.Item("Iron helm", {.X = 21000, .Y = -2000, .U = 512});
                 return tree.bytes();
             }()),
             {"items", "0"},
             0,
             {}},
        Case{"a missing slot",
             [](test::GameDir& game) { game.SixNames(); },
             {"items", "3"},
             2,
             {},
             {"{dir}/SAVE3/Savetree.dat: No such file or directory"}},
        Case{"a directory in place of the save tree",
             DirectoryFor("SAVETREE.DAT", 3),
             {"items", "3"},
             2,
             {},
             {"{dir}/SAVE3/SAVETREE.DAT: is a directory"}},
        Case{"an unreadable save tree",
             Unreadable("SAVETREE.DAT", 3),
             {"items", "3"},
             2,
             {},
             {"{dir}/SAVE3/SAVETREE.DAT: Permission denied"},
             true},
        Case{"a save tree too short for the position",
             TreeInSlot(3, test::Bytes(15, 0)),
             {"items", "3", "--json"},
             2,
             {},
             {"{dir}/SAVE3/SAVETREE.DAT: too short"}},
        Case{"slot 6", SlotSix(), {"items", "6"}, 2, {}, kSlotUsage}),
    CaseName);

const std::vector<std::string> kSwordBlock = {"Longsword",           "East-West         2234", "Up-Down            256",
                                              "North-South      -3000", "Go  East       1234",    "Go South       1000",
                                              "Go    Up        256"};
const std::vector<std::string> kShirtBlock = {"Long shirt",          "East-West        -4200", "Up-Down            768",
                                              "North-South       5300", "Go  West       5200",    "Go North       7300",
                                              "Go  Down        256"};

std::vector<std::string> Blocks(std::vector<std::vector<std::string>> blocks) {
    std::vector<std::string> lines;
    for (const auto& block : blocks) {
        if (!lines.empty()) lines.push_back("");
        lines.insert(lines.end(), block.begin(), block.end());
    }
    return lines;
}

// Names the terminal spells in UTF-8 and the save tree in the code page.
Setup CodePageItems() {
    test::SaveTree tree(kPlayer);
    tree.Item("\xC9p\xE9" "e", {.X = 1000, .Y = -2000, .U = 512});
    tree.Item(std::string(62, 'a') + "\xE9", {.X = 1000, .Y = -2000, .U = 512});
    return TreeInSlot(0, tree.bytes());
}

const std::vector<std::string> kHereBlock = {"East-West         1000", "Up-Down            512",
                                             "North-South      -2000", "Go  West          0",
                                             "Go South          0",    "Go    Up          0"};

std::vector<std::string> HereBlock(const std::string& name) {
    std::vector<std::string> lines{name};
    lines.insert(lines.end(), kHereBlock.begin(), kHereBlock.end());
    return lines;
}

class FindCommand : public testing::TestWithParam<Case> {};
TEST_P(FindCommand, ShowsWhatSearchAndAgainShow) { Check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, FindCommand,
    testing::Values(
        Case{"the first match: name, position, directions", SixSaves, {"find", "0", "Long"}, 0, kSwordBlock},
        Case{"every match with --all, then the failed Again",
             SixSaves,
             {"find", "0", "Long", "--all"},
             0,
             Blocks({kSwordBlock, kShirtBlock, {"Not found again"}})},
        Case{"every match as JSON",
             SixSaves,
             {"find", "4", "Long", "--all", "--json"},
             0,
             {R"({"name":"Longsword","search_pos":)" + At(TheDungeon().sword + 3) +
                  R"(,"x":2234,"u":256,"y":-3000,"dx":1234,"du":-256,"dy":-1000})",
              R"({"name":"Long shirt","search_pos":)" + At(TheDungeon().shirt + 3) +
                  R"(,"x":-4200,"u":768,"y":5300,"dx":-5200,"du":256,"dy":7300})"}},
        Case{"nothing found", SixSaves, {"find", "0", "Dagger"}, 1, {"Not found once"}},
        Case{"nothing found as JSON prints nothing", SixSaves, {"find", "0", "Dagger", "--json"}, 1, {}},
        Case{"the search is case-sensitive", SixSaves, {"find", "0", "long"}, 1, {"Not found once"}},
        Case{"one character is too short to search", SixSaves, {"find", "0", "L"}, 1, {"Not found once"}},
        Case{"a text the code page cannot spell", SixSaves, {"find", "0", "Long\xCE\xA9"}, 1, {"Not found once"}},
        Case{"UTF-8 text finds code-page bytes", CodePageItems(), {"find", "0", "Épé"}, 0, HereBlock("Épée")},
        Case{"the text is cut at 63 characters, not bytes",
             CodePageItems(),
             {"find", "0", std::string(62, 'a') + "éZ"},
             0,
             HereBlock(std::string(62, 'a') + "é")},
        Case{"a missing slot",
             [](test::GameDir& game) { game.SixNames(); },
             {"find", "5", "Long"},
             2,
             {},
             {"{dir}/SAVE5/Savetree.dat: No such file or directory"}},
        Case{"a directory in place of the save tree",
             DirectoryFor("SAVETREE.DAT", 5),
             {"find", "5", "Long"},
             2,
             {},
             {"{dir}/SAVE5/SAVETREE.DAT: is a directory"}},
        Case{"an unreadable save tree",
             Unreadable("SAVETREE.DAT", 5),
             {"find", "5", "Long"},
             2,
             {},
             {"{dir}/SAVE5/SAVETREE.DAT: Permission denied"},
             true},
        Case{"a save tree too short for the position",
             TreeInSlot(5, test::Bytes(15, 0)),
             {"find", "5", "Long"},
             2,
             {},
             {"{dir}/SAVE5/SAVETREE.DAT: too short"}},
        Case{"slot 6", SlotSix(), {"find", "6", "Long"}, 2, {}, kSlotUsage},
        Case{"no text", SixSaves, {"find", "0"}, 2, {}, {"TEXT"}}),
    CaseName);

TEST(Cli, ReadsTheWorkingDirectoryWithoutDashC) {
    test::GameDir game;
    SixSaves(game);
    const Outcome got = RunCli({"items", "1"}, game.path());
    EXPECT_EQ(got.status, 0) << got.err;
    EXPECT_THAT(Lines(got.out), ElementsAreArray({"Longsword", "Long shirt"}));
}

TEST(Cli, UsageErrorsAreOneLineAndStatusTwo) {
    test::GameDir game;
    SixSaves(game);
    const std::string missing = (game.path() / "no such dir").string();
    const std::vector<std::vector<std::string>> usages = {
        {}, {"quest"}, {"-C", missing, "saves"}, {"saves", "extra"}, {"saves", "-C", game.path().string()}};
    for (const auto& args : usages) {
        const Outcome got = RunCli(args, game.path());
        EXPECT_EQ(got.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(got.out, "") << testing::PrintToString(args);
        EXPECT_EQ(Lines(got.err).size(), 1u) << got.err;
    }
    EXPECT_THAT(RunCli({"-C", missing, "saves"}).err, HasSubstr(missing));
}

TEST(Cli, EveryCommandHasHelp) {
    for (const char* command : {"saves", "player", "items", "find"}) {
        const Outcome got = RunCli({command, "--help"});
        EXPECT_EQ(got.status, 0) << command;
        EXPECT_THAT(got.out, HasSubstr(std::string("Usage: tarnholt-cli ") + command)) << got.out;
    }
    const Outcome version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "tarnholt-cli " TARNHOLT_VERSION "\n");
}

// A player's folder and search text need not fit the ANSI code page; on
// Windows both reach tarnholt-cli as UTF-16 and its messages name the folder.
TEST(Cli, AFolderAndTextOutsideTheCodePage) {
    test::GameDir scratch;
    const std::filesystem::path game = scratch.path() / std::u8string(u8"Spiele-ü-Ω");
    for (int slot = 0; slot < 6; ++slot)
        test::WriteFile(game / ("SAVE" + std::to_string(slot)) / "SAVENAME.TXT", test::NameFile("Gr\xFCn"));
    test::SaveTree tree(kPlayer);
    tree.Item("Long sh\xEFrt", kPlayer);
    test::WriteFile(game / "SAVE0" / "SAVETREE.DAT", tree.bytes());
    const std::string dir = Utf8(game);

    const Outcome found = RunCli({"-C", dir, "find", "0", "Long shï"});
    EXPECT_EQ(found.status, 0) << found.err;
    EXPECT_THAT(Lines(found.out), ElementsAreArray(HereBlock("Long shïrt")));
    EXPECT_EQ(Lines(RunCli({"-C", dir, "saves"}).out), std::vector<std::string>(6, "Grün"));

    const Outcome missing = RunCli({"-C", dir, "player", "1"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_THAT(missing.err, HasSubstr(dir));

    const Outcome here = RunCli({"player", "0"}, game);
    EXPECT_EQ(here.status, 0) << here.err;
    EXPECT_THAT(Lines(here.out), ElementsAreArray(std::vector<std::string>(kHereBlock.begin(), kHereBlock.begin() + 3)));
}

// The window's table of broken game directories, answered in the terminal.
class BrokenGameTest : public testing::TestWithParam<test::BrokenGame> {};

TEST_P(BrokenGameTest, AnswersAsTheWindowDoes) {
    const test::BrokenGame& broken = GetParam();
    test::GameDir game;
    broken.setup(game);
    const std::string dir = game.path().string();

    const Outcome saves = RunCli({"-C", dir, "saves"});
    EXPECT_EQ(saves.status, broken.listFails() ? 2 : 0) << saves.err;
    const auto names = Lines(saves.out);
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], broken.firstEntry);
    EXPECT_EQ(names[2], broken.thirdEntry);

    const Outcome player = RunCli({"-C", dir, "player", "0"});
    if (broken.playerX == "?") {
        EXPECT_EQ(player.status, 2);
        EXPECT_EQ(Lines(player.err).size(), 1u) << player.err;
        EXPECT_THAT(player.err, HasSubstr(dir));
    } else {
        EXPECT_EQ(player.status, 0) << player.err;
        EXPECT_EQ(Lines(player.out).at(0), "East-West   " + broken.playerX);
    }

    const Outcome items = RunCli({"-C", dir, "items", "0"});
    EXPECT_EQ(items.status, broken.treeFails() ? 2 : 0) << items.err;
    EXPECT_EQ(Lines(items.out).size(), static_cast<std::size_t>(std::max(broken.items, 0)));

    // Where the window can only say "Not found once", the terminal says why.
    const Outcome find = RunCli({"-C", dir, "find", "0", "Long"});
    if (broken.treeFails()) {
        EXPECT_EQ(find.status, 2);
        EXPECT_EQ(Lines(find.err).size(), 1u) << find.err;
    } else {
        EXPECT_EQ(find.status, broken.found == "Not found once" ? 1 : 0) << find.err;
        EXPECT_EQ(Lines(find.out).at(0), broken.found);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenGameTest, testing::ValuesIn(test::BrokenGames()), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(Cli, EveryCommandLeavesAReadOnlyGameUntouched) {
    test::GameDir scratch;
    const std::filesystem::path game = scratch.path() / "DAGGER";
    test::CopyReadOnly(TARNHOLT_SAMPLE_GAME, game);
    const auto before = test::Snapshot(game);
    ASSERT_GE(before.size(), 18u);
    const std::string dir = game.string();
    for (const char* json : {"", "--json"}) {
        std::vector<std::vector<std::string>> runs = {{"saves"}};
        for (const char* slot : {"0", "1", "2", "3", "4", "5"}) {
            runs.push_back({"player", slot});
            runs.push_back({"items", slot});
            runs.push_back({"find", slot, "Lo"});
            runs.push_back({"find", slot, "o", "--all"});
            runs.push_back({"find", slot, "Long", "--all"});
        }
        for (auto args : runs) {
            args.insert(args.begin(), {"-C", dir});
            if (*json) args.push_back(json);
            const Outcome got = RunCli(args);
            EXPECT_LE(got.status, 1) << testing::PrintToString(args) << got.err;
        }
    }
    EXPECT_TRUE(test::Snapshot(game) == before);
}

}  // namespace
}  // namespace tarnholt
