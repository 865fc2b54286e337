// Runs the built tarnholt-cli as a process on small game directories and holds
// it to what the window shows: its lines, its JSON, its exit status and its
// one line of complaint.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "brokengames.h"
#include "carriedfixture.h"
#include "fixture.h"
#include "platformspelling.h"
#include "questfixture.h"
#include "savegame/bytesource.h"
#include "snapshot.h"
#include "subprocess.h"

namespace tarnholt {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

using Outcome = test::ProcessOutcome;

// Windows programs end their lines in CR LF; the answers are the same lines.
std::string OneLineEnding(std::string text) {
#ifdef _WIN32
    // Takes out the CR alone and keeps the LF behind it; a CR with no LF after it stays, so a
    // stray one still shows in a comparison.
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
#endif
    return text;
}

// Runs tarnholt-cli with `args`, in `cwd` when one is given.
Outcome RunCli(const std::vector<std::string>& args, const std::filesystem::path& cwd = {}) {
    Outcome outcome = test::RunProcess(TARNHOLT_CLI, args, cwd);
    // Both streams are normalised here, so the tests can compare whole texts and write a plain
    // "\n" on each platform.
    outcome.out = OneLineEnding(std::move(outcome.out));
    outcome.err = OneLineEnding(std::move(outcome.err));
    return outcome;
}

// A path as the UTF-8 text tarnholt-cli takes and prints.
std::string Utf8(const std::filesystem::path& path) {
    // u8string() gives char8_t text, which does not convert to std::string by itself, so the bytes
    // are copied over one by one.
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Every line ends in a newline; a missing last one shows as an odd last line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The text between two newlines is one entry, and two newlines in a row give an empty one:
    // "a\n\nb\n" becomes "a", "", "b". Empty output gives no entries at all, which is how a case
    // says that nothing is printed.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    // What is left after the last newline gets a mark no expected line has: "a\nb" gives "a" and
    // "<no newline>b", so a missing final newline fails the comparison instead of passing unseen.
    if (start < text.size()) lines.push_back("<no newline>" + text.substr(start));
    return lines;
}

// The player and three items: two near, in file order, and one just out of
// reach on the east-west axis.
const MapPos kPlayer{.X = 1000, .Y = -2000, .U = 512};

// A save tree's bytes with the places of its names. The expected JSON is built from these offsets,
// so it follows the fixture when the layout of the tree changes.
struct Dungeon {
    test::Bytes tree;
    std::int64_t sword, helm, shirt;  // offsets of the names' first bytes
};

// Built at the first call and then shared: the tree is constant, and both the setups that write it
// and the expected lines that quote its offsets must speak of the same bytes.
const Dungeon& TheDungeon() {
    static const Dungeon dungeon = [] {
        test::SaveTree tree(kPlayer);
        Dungeon d;
        d.sword = static_cast<std::int64_t>(tree.Item("Longsword", {.X = 2234, .Y = -3000, .U = 256}));
        // The helm lies 21000 - 1000 = 20000 to the east, which the item list leaves out. Moving
        // it nearer, or moving kPlayer, changes what the items cases expect.
        d.helm = static_cast<std::int64_t>(tree.Item("Iron helm", {.X = 21000, .Y = -2000, .U = 512}));
        // West by 5200 and north by 7300, this one is still near enough to be listed. It shares
        // the letters "Long" with the sword, so that a search for them with --all has two matches.
        d.shirt = static_cast<std::int64_t>(tree.Item("Long shirt", {.X = -4200, .Y = 5300, .U = 768}));
        d.tree = tree.bytes();
        return d;
    }();
    return dungeon;
}

// An offset as decimal digits, to be set between the pieces of a raw JSON string.
std::string At(std::int64_t offset) { return std::to_string(offset); }

// The same dungeon as the game writes it, in records: the sword in a treasure
// pile and the quest's, the shirt on a monster, and a key in a chest that
// keeps no position of its own, which only the records find.
std::int64_t NameAt(std::size_t record) { return static_cast<std::int64_t>(test::RecordTree::NameAt(record)); }

// Offsets of the names' first bytes, as in Dungeon, but taken through NameAt from what the builder
// returns for a record. They differ from Dungeon's, so expected lines must quote the offsets of
// the tree their setup wrote.
struct RecordDungeon {
    test::Bytes tree;
    std::int64_t sword, shirt, key;
};

const RecordDungeon& TheRecordDungeon() {
    static const RecordDungeon dungeon = [] {
        // Each holder is written just before the item that names it as parent. The ids 7 to 12 are
        // what ties the two together, so an item's parent id must repeat its holder's id.
        test::RecordTree tree(kPlayer);
        RecordDungeon d;
        tree.Record({0x21, {.X = 2234, .Y = -3000, .U = 256}, 7});
        // The numbers behind the position are the item's id 8, its parent's id 7, the parent's
        // type 0x21 and quest 3. The JSON cases show them again as id, parent_id, parent_type (33
        // is 0x21) and quest_id; where the last is left out, as for the shirt, quest_id is 0.
        d.sword = NameAt(tree.Item("Longsword", {.X = 2234, .Y = -3000, .U = 256}, 8, 7, 0x21, 3));
        tree.Record({0x12, {.X = -4200, .Y = 5300, .U = 768}, 9}, "Rat");
        d.shirt = NameAt(tree.Item("Long shirt", {.X = -4200, .Y = 5300, .U = 768}, 10, 9, 0x12));
        tree.Record({0x34, {.X = 1500, .Y = -2500, .U = 512}, 11});
        // The empty position is 0,0,0, so the directions have to come from the parent with id 11,
        // the container at 1500, -2500, 512.
        d.key = NameAt(tree.Item("Key", {}, 12, 11, 0x34));
        // Ends the tree properly. A tree left without Close counts as cut short: one of the
        // records cases leaves it out and expects status 2 for it.
        tree.Close();
        d.tree = tree.bytes();
        return d;
    }();
    return dungeon;
}

using Setup = std::function<void(test::GameDir&)>;

// The six slots get the same tree, so a case may use whichever slot it likes, but it cannot show
// that the right slot was read; EachCommandReadsTheSlotItIsGiven does that with a tree of its own
// for each.
void SixSaves(test::GameDir& game) {
    game.SixNames();
    for (int slot = 0; slot < 6; ++slot) game.Tree(slot, TheDungeon().tree);
}

// The counterpart of SixSaves with the tree that has records: here the commands can say what an
// item is and who holds it, where SixSaves gives "record":null.
void RecordSaves(test::GameDir& game) {
    game.SixNames();
    for (int slot = 0; slot < 6; ++slot) game.Tree(slot, TheRecordDungeon().tree);
}

// The six good saves first, then `more`, which can therefore overwrite, add or remove files in
// them. `more` is captured by value, as the returned function runs long after this call has ended.
Setup With(Setup more) {
    return [more](test::GameDir& game) {
        SixSaves(game);
        more(game);
    };
}

// Replaces the tree of one slot and leaves the other five good. The bytes are copied into the
// closure, since the caller mostly passes a temporary. Slots are not checked, so that a case can
// also make a folder for slot 6.
Setup TreeInSlot(int slot, test::Bytes tree) {
    return With([=](test::GameDir& game) { game.Tree(slot, tree); });
}

// One run of tarnholt-cli and what it must answer. In these tables status 0 is an answer, 1 is a
// search with no match or records that do not parse, and 2 is wrong usage or a file that cannot be
// read. Check carries it out.
struct Case {
    std::string name;
    Setup setup;
    std::vector<std::string> args;  // after "-C <game dir>"
    int status;
    std::vector<std::string> out = {};  // stdout by lines: JSON objects when args hold --json
    std::vector<std::string> err = {};  // what the one stderr line holds, "{dir}" standing for the game
                                        // directory; when empty, stderr stays empty
};

// googletest finds this by argument-dependent lookup and prints the case by its name, instead of
// dumping the bytes of the struct in a failure.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// On a case-blind file system the game's own spelling of each path part is
// found first, so a message names Save3/savename.txt where SAVE3/SAVENAME.TXT
// lies; there, messages are compared without regard to case.
std::string AsCompared(std::string text) {
    // Whether the temporary folder tells cases apart is probed once, with a directory of its own,
    // and remembered for the rest of the run.
    static const bool caseSensitive = [] {
        test::GameDir probe;
        return test::CaseSensitive(probe.path());
    }();
    // On a case-sensitive system the text goes through unchanged, so a wrong capital still fails
    // there. Elsewhere only the ASCII letters are folded; both sides of a comparison must pass
    // through here.
    if (!caseSensitive)
        for (char& c : text) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
}

using test::PlatformSpelling;

// Fills in the directory a message should name. The platform's spelling is applied first, so that
// only the expected text is respelt and the directory goes in exactly as the caller gave it.
std::string ReplaceDir(std::string text, const std::string& dir) {
    text = PlatformSpelling(std::move(text));
    const std::string mark = "{dir}";
    // The search starts over from the beginning after each replacement, so `dir` must not itself
    // hold "{dir}", or the loop would not end.
    for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), dir);
    return text;
}

// Runs one case in a game directory made for it alone, so that cases cannot disturb each other.
// Text output must match line for line. JSON is compared by value, so the order of the keys does
// not matter. The error line is only searched for the pieces the case names.
void Check(const Case& c) {
    test::GameDir game;
    c.setup(game);
    std::vector<std::string> args{"-C", game.path().string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome got = RunCli(args);

    EXPECT_EQ(got.status, c.status) << got.err;
    const std::vector<std::string> lines = Lines(got.out);
    if (std::find(c.args.begin(), c.args.end(), "--json") != c.args.end()) {
        // An ASSERT, since the loop below uses the same index for both lists; with a different
        // count it would read past the end of the shorter one.
        ASSERT_EQ(lines.size(), c.out.size()) << got.out;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The last argument turns exceptions off: a line that is no JSON gives a discarded
            // value, which the next check reports together with the line itself.
            const auto parsed = nlohmann::json::parse(lines[i], nullptr, false);
            ASSERT_FALSE(parsed.is_discarded()) << "not JSON: " << lines[i];
            // A path below the game folder, as JSON spells it.
            std::string want = PlatformSpelling(c.out[i], true);
            // dump() quotes and escapes the path. Without its first and last character it fits
            // inside the string of the expected JSON, where a Windows path needs its backslashes
            // doubled.
            const std::string dir = nlohmann::json(PathText(game.path())).dump();
            // The 5 is the length of "{dir}". The text is parsed only after this, as a raw
            // backslash set in later would not be valid JSON.
            for (std::size_t at; (at = want.find("{dir}")) != std::string::npos;)
                want.replace(at, 5, dir.substr(1, dir.size() - 2));
            EXPECT_EQ(parsed, nlohmann::json::parse(want)) << "line " << i;
        }
    } else {
        // Compares the whole list, so extra, missing or reordered lines fail, as does a last line
        // without its newline, which Lines marks.
        EXPECT_THAT(lines, ElementsAreArray(c.out));
    }

    // A case that names no error demands silence: a warning on standard error fails it even when
    // the answer and the status are right.
    if (c.err.empty()) {
        EXPECT_EQ(got.err, "");
    } else {
        // A complaint is exactly one line with its newline, however many pieces the case looks for
        // in it.
        EXPECT_EQ(Lines(got.err).size(), 1u) << got.err;
        EXPECT_TRUE(got.err.ends_with('\n')) << got.err;
        for (const std::string& piece : c.err) EXPECT_THAT(got.err, HasSubstr(ReplaceDir(piece, game.path().string())));
    }
}

// googletest takes only letters, digits and underscores in a parameter's name and wants each name
// once in a suite. The sentences are therefore turned into identifiers, and two cases of one suite
// must not differ by punctuation alone.
std::string CaseName(const testing::TestParamInfo<Case>& info) { return test::Identifier(info.param.name); }

// Six good saves less one file. remove() raises no error for a file that is not there, so a
// misspelt name here would leave the slot whole and the case testing nothing of the kind.
Setup Without(const std::string& file, int slot) {
    return With([=](test::GameDir& game) { std::filesystem::remove(game.SlotDir(slot) / file); });
}

// The file has to go first, as a directory cannot be created under a name that a file still holds.
Setup DirectoryFor(const std::string& file, int slot) {
    return With([=](test::GameDir& game) {
        std::filesystem::remove(game.SlotDir(slot) / file);
        std::filesystem::create_directory(game.SlotDir(slot) / file);
    });
}

// The empty slot keeps its line, so the line number is still the slot number. The reason after the
// colon tells a folder without a name file from a slot without a folder.
const std::vector<std::string> kSlot4Empty = {
    "Save game 0", "Save game 1", "Save game 2", "Save game 3", "(empty slot 4): no SAVENAME.TXT in SAVE4",
    "Save game 5"};
// The JSON list in which only slot 4 differs; the caller gives that whole object, either a name or
// an error.
std::vector<std::string> SixJson(const std::string& slot4) {
    return {R"({"slot":0,"name":"Save game 0"})",
            R"({"slot":1,"name":"Save game 1"})",
            R"({"slot":2,"name":"Save game 2"})",
            R"({"slot":3,"name":"Save game 3"})",
            slot4,
            R"({"slot":5,"name":"Save game 5"})"};
}
// The é here is two UTF-8 bytes, C3 A9, while CodePageName writes the single code-page byte E9:
// the case passes only when the name is converted on its way out.
const std::vector<std::string> kSixNames = {"Save game 0", "Save game 1", "Save game 2",
                                            "César's",     "Save game 4", "Save game 5"};

// Rewrites the name of slot 3 only. The zero byte ends the name, as in the other hand-written name
// files here.
void CodePageName(test::GameDir& game) {
    SixSaves(game);
    test::WriteFile(game.SlotDir(3) / "SAVENAME.TXT", {'C', 0xE9, 's', 'a', 'r', '\'', 's', 0});
}

// The fixture adds nothing of its own. It gives the suite its name and its parameter type, and the
// work is done by Check; the suites for the other commands are made the same way.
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
        // 0x7F and the code page's five C1 controls are controls too; the
        // bytes beside them show as themselves.
        Case{
            "every control byte is shown as a question mark",
            [](test::GameDir& game) {
                SixSaves(game);
                // Byte by byte: 1F is "?", 20 and 7E are themselves, 7F is "?", 80 is the euro
                // sign, the five from 81 to 9D are "?", 9E is ž and A0 the no-break space. 80 and
                // 9E show that the C1 range cannot be refused as a whole in this code page.
                test::WriteFile(game.SlotDir(1) / "SAVENAME.TXT",
                                {0x1F, 0x20, 0x7E, 0x7F, 0x80, 0x81, 0x8D, 0x8F, 0x90, 0x9D, 0x9E, 0xA0, 0});
            },
            {"saves"},
            0,
            {"Save game 0", "? ~?\u20AC?????\u017E\u00A0", "Save game 2", "Save game 3", "Save game 4", "Save game 5"}},
        Case{"a missing name file leaves that slot empty", Without("SAVENAME.TXT", 4), {"saves"}, 0, kSlot4Empty},
        Case{"an empty slot as JSON says why",
             Without("SAVENAME.TXT", 4),
             {"saves", "--json"},
             0,
             SixJson(R"({"slot":4,"error":"no SAVENAME.TXT in SAVE4"})")},
        Case{"no slot folder",
             [](test::GameDir& g) { SixSaves(g), std::filesystem::remove_all(g.SlotDir(4)); },
             {"saves", "--json"},
             0,
             SixJson(R"({"slot":4,"error":"no SAVE4 folder"})")},
        Case{"a directory in place of the name file",
             DirectoryFor("SAVENAME.TXT", 4),
             {"saves", "--json"},
             0,
             SixJson(R"({"slot":4,"error":"SAVE4/SAVENAME.TXT: is a directory"})")}),
    CaseName);

// Folders with nothing in them. The list then blames the missing SAVENAME.TXT and not a missing
// folder.
void SlotFolders(test::GameDir& game) {
    for (int slot = 0; slot < 6; ++slot) std::filesystem::create_directories(game.SlotDir(slot));
}

// Does not start from SixSaves: slots 1, 3, 4 and 5 get no folder at all, which has its own
// reason, "no SAVE1 folder". A folder with only some slots is a good answer with status 0.
void SlotsZeroAndTwo(test::GameDir& game) {
    for (int slot : {0, 2}) {
        game.Name(slot, "Save game " + std::to_string(slot));
        game.Tree(slot, TheDungeon().tree);
    }
}

// The same line for saves and find, so the folder is judged before the command gets to work. Check
// fills in the directory and looks for the text inside the error line.
const std::string kNoSlots =
    "tarnholt-cli: no save slots (SAVE0..SAVE5) in {dir}; run it in the game's DAGGER folder or name that folder "
    "with -C";

// Game folders as players have them: none, only some slots, all.
class GameFolders : public testing::TestWithParam<Case> {};
TEST_P(GameFolders, ListTheSlotsThereAre) { Check(GetParam()); }

// One readable name is enough for saves to end with 0. With six empty folders the list is still
// printed, but the status is 2 and standard error names the first slot's file. With no slot
// folders there is no list either.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameFolders,
    testing::Values(
        Case{"no slot folders", [](test::GameDir&) {}, {"saves"}, 2, {}, {kNoSlots}},
        Case{"no slot folders for any command", [](test::GameDir&) {}, {"find", "0", "Long"}, 2, {}, {kNoSlots}},
        Case{"six empty slot folders, as installed",
             SlotFolders,
             {"saves"},
             2,
             {"(empty slot 0): no SAVENAME.TXT in SAVE0", "(empty slot 1): no SAVENAME.TXT in SAVE1",
              "(empty slot 2): no SAVENAME.TXT in SAVE2", "(empty slot 3): no SAVENAME.TXT in SAVE3",
              "(empty slot 4): no SAVENAME.TXT in SAVE4", "(empty slot 5): no SAVENAME.TXT in SAVE5"},
             {"{dir}/SAVE0/savename.txt: No such file or directory"}},
        Case{"slots 0 and 2 only",
             SlotsZeroAndTwo,
             {"saves"},
             0,
             {"Save game 0", "(empty slot 1): no SAVE1 folder", "Save game 2", "(empty slot 3): no SAVE3 folder",
              "(empty slot 4): no SAVE4 folder", "(empty slot 5): no SAVE5 folder"}},
        Case{"slots 0 and 2 only, as JSON",
             SlotsZeroAndTwo,
             {"saves", "--json"},
             0,
             {R"({"slot":0,"name":"Save game 0"})", R"({"slot":1,"error":"no SAVE1 folder"})",
              R"({"slot":2,"name":"Save game 2"})", R"({"slot":3,"error":"no SAVE3 folder"})",
              R"({"slot":4,"error":"no SAVE4 folder"})", R"({"slot":5,"error":"no SAVE5 folder"})"}},
        Case{"a slot of those", SlotsZeroAndTwo, {"items", "2"}, 0, {"Longsword", "Long shirt"}},
        Case{"a slot not among them",
             SlotsZeroAndTwo,
             {"player", "1"},
             2,
             {},
             {"{dir}/Save1/Savetree.dat: No such file or directory"}},
        Case{"all six",
             SixSaves,
             {"saves"},
             0,
             {"Save game 0", "Save game 1", "Save game 2", "Save game 3", "Save game 4", "Save game 5"}},
        Case{"--json before the command", SixSaves, {"--json", "player", "2"}, 0, {R"({"x":1000,"u":512,"y":-2000})"}},
        // -C may name the installation folder that holds DAGGER.
        Case{"the folder that holds DAGGER",
             [](test::GameDir& game) {
                 // Written in lower case, and with neither a name file nor a second slot: the
                 // folder, the slot and the tree must each be found without regard to case, and a
                 // single slot must do to recognise the installation folder.
                 test::WriteFile(game.path() / "dagger" / "save1" / "savetree.dat", TheDungeon().tree);
             },
             {"player", "1"},
             0,
             {"East-West         1000", "Up-Down            512", "North-South      -2000"}}),
    CaseName);

// Two pieces that must both be in the usage line: the name of the argument and the range it
// allows.
const std::vector<std::string> kSlotUsage = {"SLOT", "0 to 5"};

// A slot the game never writes, holding a good save tree: it must not be read.
Setup SlotSix() { return TreeInSlot(6, TheDungeon().tree); }

class PlayerCommand : public testing::TestWithParam<Case> {};
TEST_P(PlayerCommand, ShowsThePlayersPosition) { Check(GetParam()); }

// The wrong slots are chosen to tempt: 6 has a folder with a good tree, -1 looks like an option,
// and "../SAVE0" would lead to a real folder if it were pasted into a path. Each must be refused
// as a SLOT, with nothing on standard output.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerCommand,
    testing::Values(
        Case{"one axis a line, east-west, up-down, north-south",
             SixSaves,
             {"player", "2"},
             0,
             {"East-West         1000", "Up-Down            512", "North-South      -2000"}},
        Case{"as JSON", SixSaves, {"player", "5", "--json"}, 0, {R"({"x":1000,"u":512,"y":-2000})"}},
        Case{"slot 6 is no slot, even where a folder for it exists", SlotSix(), {"player", "6"}, 2, {}, kSlotUsage},
        Case{"a negative slot", SixSaves, {"player", "-1"}, 2, {}, kSlotUsage},
        Case{"a slot that is no number", SixSaves, {"player", "../SAVE0"}, 2, {}, kSlotUsage},
        Case{"no slot", SixSaves, {"player"}, 2, {}, {"SLOT"}}),
    CaseName);

class ItemsCommand : public testing::TestWithParam<Case> {};
TEST_P(ItemsCommand, ListsTheItemsNearThePlayer) { Check(GetParam()); }

// The helm is missing from each of these answers, being 20000 away. A tree without records gives
// "record":null. With records, the key joins after the names found by scanning: its own position
// is 0,0,0, so x, u and y are those of its container, and position_from_holder says so.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemsCommand,
    testing::Values(
        Case{"near names in file order", SixSaves, {"items", "0"}, 0, {"Longsword", "Long shirt"}},
        Case{"as JSON, with each name's offset",
             SixSaves,
             {"items", "0", "--json"},
             0,
             {R"({"name":"Longsword","offset":)" + At(TheDungeon().sword) +
                  R"(,"x":2234,"u":256,"y":-3000,"record":null})",
              R"({"name":"Long shirt","offset":)" + At(TheDungeon().shirt) +
                  R"(,"x":-4200,"u":768,"y":5300,"record":null})"}},
        Case{"each name with what it is, then what only the records find",
             RecordSaves,
             {"items", "0"},
             0,
             {"Longsword  item in a treasure pile, quest 3", "Long shirt  item carried by a monster",
              "Key  item in a container, found by the records, at its holder's position"}},
        Case{
            "the records' facts as JSON",
            RecordSaves,
            {"items", "0", "--json"},
            0,
            {R"({"name":"Longsword","offset":)" + At(TheRecordDungeon().sword) +
                 R"(,"x":2234,"u":256,"y":-3000,"record":{"type":2,"id":8,"quest_id":3,"parent_id":7,"parent_type":33}})",
             R"({"name":"Long shirt","offset":)" + At(TheRecordDungeon().shirt) +
                 R"(,"x":-4200,"u":768,"y":5300,"record":{"type":2,"id":10,"quest_id":0,"parent_id":9,"parent_type":18}})",
             R"({"name":"Key","offset":)" + At(TheRecordDungeon().key) +
                 R"(,"x":1500,"u":512,"y":-2500,"record":{"type":2,"id":12,"quest_id":0,"parent_id":11,"parent_type":52},)"
                 R"("from_records":true,"position_from_holder":true})"}},
        Case{"nothing near is an empty answer",
             TreeInSlot(0,
                        [] {
                            // The helm alone, out of reach: the list is empty and the status still
                            // 0, unlike find, where no match is status 1.
                            test::SaveTree tree(kPlayer);
                            tree.Item("Iron helm", {.X = 21000, .Y = -2000, .U = 512});
                            return tree.bytes();
                        }()),
             {"items", "0"},
             0,
             {}},
        Case{"slot 6", SlotSix(), {"items", "6"}, 2, {}, kSlotUsage}),
    CaseName);

// Position of the sword less that of the player: 2234 - 1000 is 1234 east, -3000 + 2000 is 1000
// south, and 256 - 512 is -256, which is up. The up-down axis grows downwards, so a smaller U is
// higher.
const std::vector<std::string> kSwordBlock = {
    "Longsword",           "East-West         2234", "Up-Down            256", "North-South      -3000",
    "Go  East       1234", "Go South       1000",    "Go    Up        256"};
// The opposite on all three axes: -4200 - 1000 is 5200 west, 5300 + 2000 is 7300 north and 768 -
// 512 is 256 down. Together the two blocks cover the six directions.
const std::vector<std::string> kShirtBlock = {
    "Long shirt",          "East-West        -4200", "Up-Down            768", "North-South       5300",
    "Go  West       5200", "Go North       7300",    "Go  Down        256"};

// Works on a copy and adds to the name's line only. `kind` must bring the two spaces that part it
// from the name.
std::vector<std::string> WithKind(std::vector<std::string> block, const std::string& kind) {
    block[0] += kind;
    return block;
}

// Puts a blank line between blocks, none before the first and none after the last, by looking at
// whether anything has been written yet. "Not found again" counts as a block and so gets its blank
// line too.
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
    // Both names lie at the player's own position, so the expected directions are the fixed lines
    // of kHereBlock and the cases turn on the spelling alone.
    test::SaveTree tree(kPlayer);
    // The literal is cut before the last "e" because a hex escape takes in as many hex digits as
    // follow: "\xE9e" would be one escape, not two characters.
    tree.Item(
        "\xC9p\xE9"
        "e",
        {.X = 1000, .Y = -2000, .U = 512});
    // 63 characters, which would be 64 bytes in UTF-8. The case searches for this text with a "Z"
    // behind it: cut at 63 characters the Z goes and the name is found, cut at 63 bytes the é
    // would be split.
    tree.Item(std::string(62, 'a') + "\xE9", {.X = 1000, .Y = -2000, .U = 512});
    return TreeInSlot(0, tree.bytes());
}

// At distance zero the words are West, South and Up, each with 0, and a closing line says it
// outright. The first three lines alone are also what the player command prints for this position,
// and one test uses them so.
const std::vector<std::string> kHereBlock = {
    "East-West         1000", "Up-Down            512", "North-South      -2000", "Go  West          0",
    "Go South          0",    "Go    Up          0",    "at the same spot as you"};

// The answer for a thing lying exactly where the player stands, under the name given.
std::vector<std::string> HereBlock(const std::string& name) {
    std::vector<std::string> lines{name};
    lines.insert(lines.end(), kHereBlock.begin(), kHereBlock.end());
    return lines;
}

class FindCommand : public testing::TestWithParam<Case> {};
TEST_P(FindCommand, ShowsWhatSearchAndAgainShow) { Check(GetParam()); }

// search_pos is the last byte of the match, not of the name: "Long" gives sword + 3, "sword"
// starts 4 bytes in and gives sword + 8, "Long shirt" gives shirt + 9. dx, du and dy are the
// target's position less the player's. With --all the text ends in "Not found again" while JSON
// ends without a word.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindCommand,
    testing::Values(
        Case{"the first match: name, position, directions", SixSaves, {"find", "0", "Long"}, 0, kSwordBlock},
        // The match lies inside a name the scan lists: that name and its position.
        Case{"a match inside a name shows the whole name", SixSaves, {"find", "0", "sword"}, 0, kSwordBlock},
        Case{"a match inside a name as JSON",
             SixSaves,
             {"find", "0", "sword", "--json"},
             0,
             {R"({"name":"Longsword","search_pos":)" + At(TheDungeon().sword + 8) +
              R"(,"x":2234,"u":256,"y":-3000,"dx":1234,"du":-256,"dy":-1000,"record":null})"}},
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
                  R"(,"x":2234,"u":256,"y":-3000,"dx":1234,"du":-256,"dy":-1000,"record":null})",
              R"({"name":"Long shirt","search_pos":)" + At(TheDungeon().shirt + 3) +
                  R"(,"x":-4200,"u":768,"y":5300,"dx":-5200,"du":256,"dy":7300,"record":null})"}},
        Case{"what the found name is",
             RecordSaves,
             {"find", "0", "Long", "--all"},
             0,
             Blocks({WithKind(kSwordBlock, "  item in a treasure pile, quest 3"),
                     WithKind(kShirtBlock, "  item carried by a monster"),
                     {"Not found again"}})},
        // A match inside a listed name is that name's, with its record.
        Case{"a match inside a name takes that name and its record",
             RecordSaves,
             {"find", "0", "shirt"},
             0,
             {"Long shirt  item carried by a monster", "East-West        -4200", "Up-Down            768",
              "North-South       5300", "Go  West       5200", "Go North       7300", "Go  Down        256"}},
        Case{"the found name's record as JSON",
             RecordSaves,
             {"find", "0", "Long shirt", "--json"},
             0,
             {R"({"name":"Long shirt","search_pos":)" + At(TheRecordDungeon().shirt + 9) +
              R"(,"x":-4200,"u":768,"y":5300,"dx":-5200,"du":256,"dy":7300,)"
              R"("record":{"type":2,"id":10,"quest_id":0,"parent_id":9,"parent_type":18}})"}},
        // The key keeps 0,0,0 of its own: it is led to its chest, and says so.
        Case{"a thing in a holder leads to the holder",
             RecordSaves,
             {"find", "0", "Key"},
             0,
             {"Key  item in a container", "Directions to its holder: in a container; its own position is 0,0,0",
              "East-West         1500", "Up-Down            512", "North-South      -2500", "Go  East        500",
              "Go South        500", "Go    Up          0"}},
        Case{"a thing in a holder as JSON: its own position, and the one led to",
             RecordSaves,
             {"find", "0", "Key", "--json"},
             0,
             {R"({"name":"Key","search_pos":)" + At(TheRecordDungeon().key + 2) +
              R"(,"x":0,"u":0,"y":0,"to":{"x":1500,"u":512,"y":-2500,"holder":true},"dx":500,"du":0,"dy":-500,)"
              R"("record":{"type":2,"id":12,"quest_id":0,"parent_id":11,"parent_type":52}})"}},
        Case{"straight below: the window's words for no horizontal distance",
             TreeInSlot(0,
                        [] {
                            // East-west and north-south are the player's own, and 1052 - 512 is
                            // 540 down, so the closing line speaks of below and not of the same
                            // spot.
                            test::SaveTree tree(kPlayer);
                            tree.Item("Bone key", {.X = 1000, .Y = -2000, .U = 1052});
                            return tree.bytes();
                        }()),
             {"find", "0", "Bone"},
             0,
             {"Bone key", "East-West         1000", "Up-Down           1052", "North-South      -2000",
              "Go  West          0", "Go South          0", "Go  Down        540", "straight below you"}},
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
        // "Again" goes on from the last byte of the match, so two matches may
        // share it. The second one's position group starts a byte later too:
        // 03 00 00 00, 02 00 00 30, F8 FF FF 00 of the group 1000, 512, -2000.
        Case{"--all finds matches that overlap by one byte",
             TreeInSlot(0,
                        [] {
                            // "aa" matches at the first byte and has its last at the second, from
                            // where the search goes on: the second match is bytes two and three. A
                            // search going on behind the match would find only one. Both belong to
                            // the same name, so the block comes twice.
                            test::SaveTree tree(kPlayer);
                            tree.Item("aaa", kPlayer);
                            return tree.bytes();
                        }()),
             {"find", "0", "aa", "--all"},
             0,
             // Each match is inside the whole name "aaa".
             Blocks({HereBlock("aaa"), HereBlock("aaa"), {"Not found again"}})},
        // The text typed may hold a control byte, and so then does the name found.
        // A name holding a control byte is found only by one, which is refused.
        Case{"a search text with a control byte is refused",
             TreeInSlot(0,
                        [] {
                            // The typed text does occur in the name, so a search would find it.
                            // Status 2 with nothing printed shows that the text is refused before
                            // the file is searched.
                            test::SaveTree tree(kPlayer);
                            tree.Item("Lo\x1B[2Jng", kPlayer);
                            return tree.bytes();
                        }()),
             {"find", "0", "Lo\x1B"},
             2,
             {},
             {"the search text holds a control character"}},
        Case{"slot 6", SlotSix(), {"find", "6", "Long"}, 2, {}, kSlotUsage},
        Case{"no text", SixSaves, {"find", "0"}, 2, {}, {"TEXT"}}),
    CaseName);

class RecordsCommand : public testing::TestWithParam<Case> {};
TEST_P(RecordsCommand, ListsEveryRecord) { Check(GetParam()); }

// The offset is that of a record's 4-byte length, so each next one is offset + 4 + length: 49 + 4
// + 79 is 132, and 132 + 4 + 111 is 247. Records without a name end their line at the last number,
// with no blanks after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordsCommand,
    testing::Values(
        Case{"one record a line under a heading",
             RecordSaves,
             {"records", "0"},
             0,
             {"  offset  length  type                           id quest     parent          x          u          y  "
              "name",
              "      49      79  0x21 treasure pile              7     0          0       2234        256      -3000",
              "     132     111  0x02 item                       8     3          7       2234        256      -3000  "
              "Longsword",
              "     247     111  0x12 monster                    9     0          0      -4200        768       5300  "
              "Rat",
              "     362     111  0x02 item                      10     0          9      -4200        768       5300  "
              "Long shirt",
              "     477      79  0x34 container                 11     0          0       1500        512      -2500",
              "     560     111  0x02 item                      12     0         11          0          0          0  "
              "Key"}},
        Case{"as JSON",
             [](test::GameDir& game) {
                 SixSaves(game);
                 // Three records of 111, 39 and 2 bytes. The last two are given their length
                 // outright and are too short for the common fields, so their JSON stops after the
                 // type. 0x99 is 153, a type without a name, hence null.
                 test::RecordTree tree(kPlayer);
                 tree.Item("Ebony dagger", {.X = 5, .Y = 6, .U = 7}, 4, 3, 0x34, 2);
                 tree.Record({0x07}, {}, 39);
                 tree.Record({0x99}, {}, 2);
                 tree.Close();
                 game.Tree(2, tree.bytes());
             },
             {"records", "2", "--json"},
             0,
             {R"({"offset":49,"length":111,"type":2,"type_name":"item","id":4,"quest_id":2,"parent_id":3,)"
              R"("parent_type":52,"x":5,"u":7,"y":6,"name":"Ebony dagger"})",
              R"({"offset":164,"length":39,"type":7,"type_name":"light"})",
              R"({"offset":207,"length":2,"type":153,"type_name":null})"}},
        // Names are code-page bytes, given in JSON as the characters they stand
        // for: the code page's own (0x80 the euro sign), not Latin-1's.
        Case{"names in JSON from the code page",
             TreeInSlot(2,
                        [] {
                            test::RecordTree tree(kPlayer);
                            tree.Item("Cyr\xE8ne's \x80 \x9C", {}, 4);
                            tree.Close();
                            return tree.bytes();
                        }()),
             {"records", "2", "--json"},
             0,
             {R"({"offset":49,"length":111,"type":2,"type_name":"item","id":4,"quest_id":0,"parent_id":0,)"
              R"("parent_type":0,"x":0,"u":0,"y":0,"name":"Cyr\u00e8ne's \u20ac \u0153"})"}},
        // The game fills %it with the item's kind: said plainly, the bytes as
        // saved beside it for a search; a quest person named by their faction.
        Case{"names as the player reads them",
             [](test::GameDir& game) {
                 SixSaves(game);
                 test::RecordTree tree(kPlayer);
                 tree.Item("%it of Fire", {}, 4);
                 const std::size_t person = tree.Record({0x41, {}, 5});
                 // Sets the person's faction number, 41, directly in the built bytes. The expected
                 // name, The Fighters Guild, comes from the SAVEVARS.DAT written below, so number
                 // and file must agree.
                 tree.bytes()[person + 4 + 25] = 41;
                 tree.Close();
                 game.Tree(2, tree.bytes());
                 test::WriteFile(game.SlotDir(2) / "SAVEVARS.DAT", test::SaveVars(test::kQuestFactions));
             },
             {"records", "2", "--json"},
             0,
             {R"({"offset":49,"length":111,"type":2,"type_name":"item","id":4,"quest_id":0,"parent_id":0,)"
              R"("parent_type":0,"x":0,"u":0,"y":0,"name":"[item] of Fire","name_as_saved":"%it of Fire"})",
              R"({"offset":164,"length":79,"type":65,"type_name":"quest person","id":5,"quest_id":0,"parent_id":0,)"
              R"("parent_type":0,"x":0,"u":0,"y":0,"faction":"The Fighters Guild"})"}},
        Case{"a save tree without records",
             SixSaves,
             {"records", "1"},
             1,
             {},
             {"{dir}/SAVE1/SAVETREE.DAT: records unreadable from offset 0"}},
        Case{"records that run past the end",
             TreeInSlot(1,
                        [] {
                            // The ring's record ends at 49 + 4 + 111 = 164. There stands the
                            // length 1000 with nothing behind it, so the parse fails at 164 and no
                            // record is printed, not even the good one before it.
                            test::RecordTree tree(kPlayer);
                            tree.Item("Ring", {}, 1);
                            tree.Word(1000);
                            return tree.bytes();
                        }()),
             {"records", "1", "--json"},
             1,
             {},
             {"records unreadable from offset 164"}},
        Case{"a save cut exactly at a record's end shows what it holds and says it is not whole",
             TreeInSlot(1,
                        [] {
                            // The same ring with no Close and nothing after it: the file ends at
                            // 164, on a record's boundary. What was read is good and is printed,
                            // but the status is 2, as more should have followed.
                            test::RecordTree tree(kPlayer);
                            tree.Item("Ring", {}, 1);
                            return tree.bytes();
                        }()),
             {"records", "1"},
             2,
             {"  offset  length  type                           id quest     parent          x          u          y  "
              "name",
              "      49     111  0x02 item                       1     0          0          0          0          0  "
              "Ring"},
             {"{dir}/SAVE1/SAVETREE.DAT: the save is incomplete: the file ends at offset 164, inside the location "
              "tree"}},
        Case{"a missing slot",
             [](test::GameDir& game) { game.SixNames(); },
             {"records", "3"},
             2,
             {},
             {"{dir}/SAVE3/Savetree.dat: No such file or directory"}},
        Case{"slot 6", SlotSix(), {"records", "6"}, 2, {}, kSlotUsage}),
    CaseName);

// The quest dungeon in slot 2, with its SAVEVARS.DAT unless `factions` is false.
Setup QuestSave(bool factions = true) {
    // The tree and its faction names go into slot 2 of six good saves. With `factions` false the
    // slot has no SAVEVARS.DAT, and the headings have to do with numbers.
    return With([=](test::GameDir& game) {
        game.Tree(2, test::MakeQuestDungeon().tree);
        if (factions) test::WriteFile(game.SlotDir(2) / "SAVEVARS.DAT", test::SaveVars(test::kQuestFactions));
    });
}

const std::vector<std::string> kFirstQuestUses = {
    "  item Silver key, record 21: item in a container",
    "    East-West 3048, Up-Down 512, North-South -2000, its holder's position",
    "    about 1.0 blocks away: East 2048, South 0, Up 0",
    "  item Sword, record 11: item carried by you",
    "    You carry it",
    "  person Mirelle, record 30: person",
    "    East-West 1000, Up-Down 256, North-South 4144",
    "    about 3.0 blocks away: West 0, North 6144, Up 256",
    "  person, record 9999: no record with that id",
    "  place, record 40: marker",
    "    East-West -3096, Up-Down 768, North-South -5072",
    "    about 2.5 blocks away: West 4096, South 3072, Down 256",
};

// Closes both quests of the dungeon, whose save has no logbook entries for them.
constexpr const char* kNoJournal = "  journal: the logbook holds no entries for this quest";

// Only the first quest's heading differs between callers. The second quest's faction, 5, is not in
// the file, so its heading keeps the number and says why. An empty line parts the two.
std::vector<std::string> QuestLines(const std::string& firstHeading) {
    std::vector<std::string> lines{firstHeading};
    lines.insert(lines.end(), kFirstQuestUses.begin(), kFirstQuestUses.end());
    lines.insert(lines.end(),
                 {kNoJournal, "", "Quest Q1: faction 5 (not in SAVEVARS.DAT), rewarded",
                  "  item Silver key, record 22: item", "    East-West -1048, Up-Down 512, North-South -2000",
                  "    about 1.0 blocks away: West 2048, South 0, Up 0", kNoJournal});
    return lines;
}

// Where a quest's texts would be, in JSON, as this platform spells the path.
#ifdef _WIN32
constexpr const char* kTextsPath = R"({dir}\\ARENA2\\)";
#else
// The text becomes part of a JSON string as it stands: a slash needs no escape there, whereas the
// Windows spelling above has its backslashes doubled. Check fills in the directory.
constexpr const char* kTextsPath = "{dir}/ARENA2/";
#endif
// The journal of a quest whose texts are not installed: these game directories have no ARENA2
// folder, so the file is named by the quest's code and the reason is given. It is the last member
// of the quest's object, and the caller adds the closing brace.
std::string NoTextsJson(const std::string& code) {
    return std::string(R"("journal":{"in_logbook":false,"text_file":")") + kTextsPath + code +
           R"(.QRC","texts_missing":"no ARENA2 folder beside the saves; the quest names its texts by number 1030, )"
           R"(whose file name the sources do not give","entries":[]})";
}

class QuestsCommand : public testing::TestWithParam<Case> {};
TEST_P(QuestsCommand, ShowsEachQuestAndWhereItsThingsAre) { Check(GetParam()); }

// Each quest is one JSON object on a line, its targets in the same order as in the text. A carried
// thing has "carried" in place of a position, and an id without a record has "record":null. A save
// whose records read but hold no quest is status 1, like a search without a match.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestsCommand,
    testing::Values(
        Case{"each quest with its faction and the things it uses",
             QuestSave(),
             {"quests", "2"},
             0,
             QuestLines("The Mages Guild: K0C00Y06, not rewarded")},
        // No guess at a faction's name without the file that holds them.
        Case{"without SAVEVARS.DAT the factions are numbers",
             QuestSave(false),
             {"quests", "2"},
             0,
             [] {
                 auto lines = QuestLines("Quest K0C00Y06: faction 42 (SAVEVARS.DAT does not read), not rewarded");
                 lines[15] = "Quest Q1: faction 5 (SAVEVARS.DAT does not read), rewarded";
                 return lines;
             }()},
        Case{
            "as JSON",
            QuestSave(),
            {"quests", "2", "--json"},
            0,
            {R"({"record_offset":2231,"record_id":800,"id":7,"name":"K0C00Y06","faction_id":42,)"
             R"("faction":"The Mages Guild","rewarded":false,"title":"The Mages Guild","targets":[)"
             R"({"role":"item","index":0,"object_id":21,"record":{"offset":1122,"type":2,"name":"Silver key",)"
             R"("name_offset":1197},"kind":"item in a container","x":3048,"u":512,"y":-2000,"dx":2048,"du":0,)"
             R"("dy":0,"blocks":1.0,"position_from_holder":true},)"
             R"({"role":"item","index":1,"object_id":11,"record":{"offset":924,"type":2,"name":"Sword",)"
             R"("name_offset":999},"kind":"item carried by you","carried":"you"},)"
             R"({"role":"person","index":0,"object_id":30,"record":{"offset":1352,"type":45,"name":"Mirelle",)"
             R"("name_offset":1427},"kind":"person","x":1000,"u":256,"y":4144,"dx":0,"du":-256,"dy":6144,"blocks":3.0},)"
             R"({"role":"person","index":1,"object_id":9999,"record":null,"kind":"no record with that id"},)"
             R"({"role":"place","index":0,"object_id":40,"record":{"offset":2061,"type":34},"kind":"marker",)"
             R"("x":-3096,"u":768,"y":-5072,"dx":-4096,"du":256,"dy":-3072,"blocks":2.5}],)" +
                 NoTextsJson("K0C00Y06") + "}",
             R"({"record_offset":2468,"record_id":801,"id":7,"name":"Q1","faction_id":5,"faction":null,"rewarded":true,)"
             R"("title":"Quest Q1","targets":[{"role":"item","index":0,"object_id":22,"record":{"offset":1237,"type":2,)"
             R"("name":"Silver key","name_offset":1312},"kind":"item","x":-1048,"u":512,"y":-2000,"dx":-2048,)"
             R"("du":0,"dy":0,"blocks":1.0}],)" +
                 NoTextsJson("Q1") + "}"}},
        // A quest whose sections run past its end is left out, and said so.
        Case{"a quest record that does not read as one",
             TreeInSlot(1,
                        [] {
                            test::RecordTree tree(kPlayer);
                            // A quest that is well formed with its three lists empty; only the
                            // item count is changed afterwards. The record around it parses, so
                            // the complaint is about the quest at 49 and not about unreadable
                            // records.
                            test::Bytes bad = test::QuestData("Bad", 1, false, {}, {}, {});
                            test::PutShort(bad, 16, 4);  // four items in no bytes
                            tree.Quest({0x0E, {}, 800}, bad);
                            tree.Close();
                            return tree.bytes();
                        }()),
             {"quests", "1"},
             1,
             {"No quests in this save"},
             {"{dir}/SAVE1/SAVETREE.DAT: the quest record at offset 49 does not read as a quest"}},
        Case{"a save without quests", RecordSaves, {"quests", "0"}, 1, {"No quests in this save"}},
        Case{"a save without quests, as JSON", RecordSaves, {"quests", "0", "--json"}, 1, {}},
        Case{"a save tree without records",
             SixSaves,
             {"quests", "1"},
             1,
             {},
             {"{dir}/SAVE1/SAVETREE.DAT: records unreadable from offset 0"}},
        Case{"a missing slot",
             [](test::GameDir& game) { game.SixNames(); },
             {"quests", "3"},
             2,
             {},
             {"{dir}/SAVE3/Savetree.dat: No such file or directory"}},
        Case{"slot 6", SlotSix(), {"quests", "6"}, 2, {}, kSlotUsage}),
    CaseName);

// The sample game's dungeon save: its quest as the window's quests view has it.
TEST(Cli, TheSampleGamesQuestAndWhereItsThingsLie) {
    // Reads the sample game in place, without a copy; ReadOnlyGame shows separately that the
    // commands write nothing there.
    const Outcome got = RunCli({"-C", TARNHOLT_SAMPLE_GAME, "quests", "3"});
    EXPECT_EQ(got.status, 0) << got.err;
    EXPECT_EQ(got.err, "");
    // The player stands at 777777, 333333, 256: 789777 less 777777 is 12000 east, and with 8000
    // south that is about 14422, or 7.0 blocks of 2048. The journal is sorted by minute, the
    // latest first: 209960040 is 3180 minutes, a little over two days, after 209956860.
    EXPECT_THAT(
        Lines(got.out),
        ElementsAre("The Mages Guild, in Harrowmere Keep: K0C00Y06, not rewarded",
                    "  item Totem of Mauloch, record 101: item",
                    "    East-West 789777, Up-Down 540, North-South 325333",
                    "    about 7.0 blocks away: East 12000, South 8000, Down 284",
                    "  item Silver key, record 61: item in a container",
                    "    East-West 779277, Up-Down 256, North-South 334433, its holder's position",
                    "    about 0.9 blocks away: East 1500, North 1100, Up 0",
                    "  person Mirelle Tarn, record 52: person", "    East-West 780777, Up-Down 512, North-South 335333",
                    "    about 1.8 blocks away: East 3000, North 2000, Down 256",
                    "  person, record 9999: no record with that id", "  place, record 55: marker",
                    "    East-West 783777, Up-Down 512, North-South 339333",
                    "    about 4.1 blocks away: East 6000, North 6000, Down 256",
                    // The journal from the save's logbook and ARENA2/K0C00Y06.QRC.
                    "  journal, newest first:", "    6th of Morning Star (minute 209960040), in Harrowmere Keep",
                    "      On 6th of Morning Star, in Harrowmere Keep, Mirelle Tarn told you that the "
                    "Totem of Mauloch",
                    "      lies past [the place].", "    4th of Morning Star (minute 209956860)",
                    "      Cyrene Dulac, the Guild asks a favour of you. Bring back the Totem of Mauloch",
                    "      from the barrow below [the town] before the moon is new.",
                    "      Ask for Mirelle Tarn, who knows the way in."));
}

// What the player keeps is said where it is kept, with no position, way or
// distance: it goes where the player goes.
TEST(Cli, FindSaysWhereThePlayerKeepsAThing) {
    test::GameDir game;
    SixSaves(game);
    // Replaces the tree of slot 5 with four silver things: three the player keeps, on the body, in
    // the wagon and on the ship, and a ring that just lies about, to show that an ordinary find
    // still gets its directions.
    game.Tree(5, test::CarriedTree());
    const Outcome text = RunCli({"-C", game.path().string(), "find", "5", "Silver", "--all"});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_THAT(
        Lines(text.out),
        ElementsAre("Silver Dagger  item carried by you", "You carry it", "", "Silver Rope  item in your wagon",
                    "In your wagon", "", "Silver Chalice  item on your ship", "On your ship", "", "Silver Ring  item",
                    "East-West       202048", "Up-Down            768", "North-South    -300000", "Go  East       2048",
                    "Go South          0", "Go    Up          0", "", "Not found again"));
    const Outcome json = RunCli({"-C", game.path().string(), "find", "5", "Silver", "--all", "--json"});
    EXPECT_EQ(json.status, 0) << json.err;
    const std::vector<std::string> lines = Lines(json.out);
    // An ASSERT because the lines are used by index below. Four objects and no more: the closing
    // "Not found again" belongs to the text form.
    ASSERT_EQ(lines.size(), 4u) << json.out;
    // In file order, the order in which the search meets them.
    const std::string_view carried[] = {"you", "wagon", "ship"};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto line = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(line["carried"], carried[i]) << lines[i];
        // The keys must be absent. A null or a zero would fail here too, as it could be taken for
        // a thing at the player's feet.
        for (const char* way : {"dx", "du", "dy", "blocks", "to"}) EXPECT_FALSE(line.contains(way)) << lines[i];
    }
    const auto ring = nlohmann::json::parse(lines[3]);
    EXPECT_FALSE(ring.contains("carried"));
    EXPECT_EQ(ring["dx"], 2048);
}

TEST(Cli, ReadsTheWorkingDirectoryWithoutDashC) {
    test::GameDir game;
    SixSaves(game);
    // The game folder is given as the working directory only, with no -C among the arguments.
    const Outcome got = RunCli({"items", "1"}, game.path());
    EXPECT_EQ(got.status, 0) << got.err;
    EXPECT_THAT(Lines(got.out), ElementsAreArray({"Longsword", "Long shirt"}));
}

TEST(Cli, UsageErrorsAreOneLineAndStatusTwo) {
    test::GameDir game;
    SixSaves(game);
    const std::string missing = (game.path() / "no such dir").string();
    // No command, an unknown command, a missing folder, an argument too many, and -C given after
    // the command. They run inside a good game folder, so the failure can only come from the
    // arguments.
    const std::vector<std::vector<std::string>> usages = {
        {}, {"quest"}, {"-C", missing, "saves"}, {"saves", "extra"}, {"saves", "-C", missing}};
    for (const auto& args : usages) {
        const Outcome got = RunCli(args, game.path());
        EXPECT_EQ(got.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(got.out, "") << testing::PrintToString(args);
        // Just one line even for the empty command line: the full help is not printed as an error.
        EXPECT_EQ(Lines(got.err).size(), 1u) << got.err;
    }
    EXPECT_THAT(RunCli({"-C", missing, "saves"}).err, HasSubstr(missing));
    // Checks the whole text once. Even with --json the complaint is a plain line on standard
    // error.
    EXPECT_EQ(RunCli({"--json", "quest", "0"}).err,
              "tarnholt-cli: 'quest' is not a command; see tarnholt-cli --help\n");
}

// Each message names what went wrong and what to do, and shows what it
// echoes with its control bytes escaped. Run in the game folder, with a
// symbolic link loop beside the slots.
struct MessageCase {
    std::string name;
    // The whole command line. Unlike a Case, no -C is put before it, as several of these test -C
    // itself.
    std::vector<std::string> args;
    int status;
    std::string err;  // the whole of standard error
};
// As for Case: a failure shows the name and not the bytes.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class Messages : public testing::TestWithParam<MessageCase> {};

TEST_P(Messages, SayWhatHappenedAndWhatToDo) {
    const MessageCase& c = GetParam();
    test::GameDir game;
    SixSaves(game);
    std::error_code ec;
    // Two links that name each other, so that following either never arrives. The error code is
    // ignored because making links may be forbidden on Windows, where the case that needs them is
    // not compiled.
    std::filesystem::create_directory_symlink("loop2", game.path() / "loop1", ec);
    std::filesystem::create_directory_symlink("loop1", game.path() / "loop2", ec);
    // Run inside the game folder, so that "loop1" and "SAVE0/SAVENAME.TXT" are found as relative
    // names and the messages hold no directory that changes from run to run.
    const Outcome got = RunCli(c.args, game.path());
    EXPECT_EQ(got.status, c.status) << got.err;
    EXPECT_EQ(got.err, c.err);
}

// Ends with a blank, as the text the user typed follows at once, making a command that can be
// copied.
const std::string kDashHint =
    "; to search for a text that starts with '-', put -- before it: tarnholt-cli find SLOT -- ";
// Ends the message, newline included, so nothing may be put behind it.
const std::string kFolderHint =
    "; name the game's DAGGER folder, or the folder that holds it (see tarnholt-cli --help)\n";
// A byte that is no UTF-8, as it is shown. A Windows program takes its
// arguments as UTF-16, so there the byte reaches it as U+FFFD.
#ifdef _WIN32
const std::string kNotUtf8Shown = "\xEF\xBF\xBD";
#else
// Four characters, a backslash and "xFF", and not the byte itself, which cannot occur in UTF-8.
const std::string kNotUtf8Shown = "\\xFF";
#endif

std::vector<MessageCase> MessageCases() {
    // "-Long" is an unknown option on its own, but after "--" it is searched for and merely not
    // found: status 1 and no message. C2 85 is the C1 control U+0085. In the folder's name the
    // newline is shown as \x0A, which keeps the message on one line.
    std::vector<MessageCase> cases{
        MessageCase{"a text starting with a dash",
                    {"find", "0", "-Long"},
                    2,
                    "tarnholt-cli: unknown option '-Long'" + kDashHint + "-Long\n"},
        MessageCase{"the same after --", {"find", "0", "--", "-Long"}, 1, ""},
        MessageCase{
            "an unknown option", {"--bogus"}, 2, "tarnholt-cli: unknown option '--bogus'; see tarnholt-cli --help\n"},
        MessageCase{"an unknown option after the command",
                    {"saves", "--bogus"},
                    2,
                    "tarnholt-cli: unknown option '--bogus'; see tarnholt-cli --help\n"},
        MessageCase{"a search text of control bytes",
                    {"find", "0", "\x01\x02"},
                    2,
                    "tarnholt-cli: the search text holds a control character, which no item's name has; type the "
                    "name's letters\n"},
        MessageCase{"a search text with a C1 control",
                    {"find", "0", "Long\xC2\x85"},
                    2,
                    "tarnholt-cli: the search text holds a control character, which no item's name has; type the "
                    "name's letters\n"},
        MessageCase{"a missing folder with control bytes",
                    {"-C", "a\nb\x1B[31m\xFF", "saves"},
                    2,
                    "tarnholt-cli: -C: a\\x0Ab\\x1B[31m" + kNotUtf8Shown + ": no such folder" + kFolderHint},
        MessageCase{"a file for a folder",
                    {"-C", "SAVE0/SAVENAME.TXT", "saves"},
                    2,
                    "tarnholt-cli: -C: SAVE0/SAVENAME.TXT: a file, not a folder" + kFolderHint}};
#ifndef _WIN32
    // The reasons are the system's own words on POSIX. 300 letters are more than the 255 bytes
    // that common file systems allow for one name, so the lookup fails with that reason and not
    // with a missing folder.
    cases.insert(
        cases.end(),
        {MessageCase{"a symbolic link loop",
                     {"-C", "loop1", "saves"},
                     2,
                     "tarnholt-cli: -C: loop1: Too many levels of symbolic links; name the game's DAGGER folder "
                     "another way (see tarnholt-cli --help)\n"},
         MessageCase{
             "a name too long",
             {"-C", std::string(300, 'a'), "saves"},
             2,
             "tarnholt-cli: -C: " + std::string(300, 'a') +
                 ": File name too long; name the game's DAGGER folder another way (see tarnholt-cli --help)\n"}});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cli, Messages, testing::ValuesIn(MessageCases()),
                         [](const testing::TestParamInfo<MessageCase>& info) {
                             return test::Identifier(info.param.name);
                         });

TEST(Cli, TakesDashCAndJsonAfterTheCommand) {
    test::GameDir game;
    SixSaves(game);
    // Both options come after the command and its slot, and both must still count.
    const Outcome got = RunCli({"player", "3", "-C", game.path().string(), "--json"});
    EXPECT_EQ(got.status, 0) << got.err;
    // Compared as text, not as parsed JSON: here the order x, u, y, the lack of blanks and the
    // final newline are fixed.
    EXPECT_EQ(got.out, "{\"x\":1000,\"u\":512,\"y\":-2000}\n");
}

// "-C ./DAGGER/." is the folder DAGGER, as the window takes a chosen folder:
// the messages name it in its one spelling.
TEST(Cli, NamesADashCFolderWithoutItsDotPartsOrEndingSeparator) {
    test::GameDir game;
    // Names only, so the slots have folders but no save trees, and asking for the player gives a
    // message with a path in it.
    game.SixNames();
    // Run from the parent folder with the relative name "./<folder>/./". The message must start
    // its path with the bare folder name, which has neither the dots nor an ending separator.
    const Outcome got =
        RunCli({"-C", "./" + game.path().filename().string() + "/./", "player", "4"}, game.path().parent_path());
    EXPECT_EQ(got.status, 2);
    EXPECT_THAT(got.err, testing::StartsWith("tarnholt-cli: " + ReplaceDir("{dir}/SAVE4/Savetree.dat: No such file",
                                                                           game.path().filename().string())));
    EXPECT_THAT(got.err, testing::Not(HasSubstr("./")));
    EXPECT_THAT(got.err, testing::Not(HasSubstr(".\\")));
    EXPECT_THAT(got.err, testing::Not(HasSubstr("//")));
}

#ifndef _WIN32
// The child inherits the environment, so a fake home folder steers where it
// looks for the game.
class FakeHome {
public:
    // Remembers HOME, if there was one, and replaces it. The environment belongs to the whole
    // process, so the object should live no longer than the runs that need it.
    explicit FakeHome(const std::filesystem::path& home) {
        if (const char* old = std::getenv("HOME")) old_ = old;
        ::setenv("HOME", home.c_str(), 1);
    }
    // A variable that was not set is removed again and not left empty, since a set but empty HOME
    // is a different thing to the programs started later.
    ~FakeHome() {
        if (old_)
            ::setenv("HOME", old_->c_str(), 1);
        else
            ::unsetenv("HOME");
    }
    // Not copyable: a copy would restore HOME when it goes, while the first object is still
    // relying on the fake one.
    FakeHome(const FakeHome&) = delete;
    FakeHome& operator=(const FakeHome&) = delete;

private:
    // Empty when HOME was not set at all, as opposed to set to an empty text.
    std::optional<std::string> old_;
};
#endif

TEST(Cli, WithoutDashCFindsTheGameInTheUsualPlaces) {
    test::GameDir scratch;
    const std::filesystem::path home = scratch.path() / "home";
    const std::filesystem::path elsewhere = scratch.path() / "elsewhere";
    // Only this folder is created, as a process cannot start in one that is missing. The fake home
    // stays absent for now, so the first run finds no game there.
    std::filesystem::create_directories(elsewhere);
#ifndef _WIN32
    // Declared after the scratch folder and so destroyed before it: HOME is put back before the
    // folder it names goes away.
    FakeHome fake(home);
#endif

    // With no game in the usual places either, the complaint names the working directory, where
    // the user is, and not the places that were tried.
    Outcome got = RunCli({"saves"}, elsewhere);
    EXPECT_EQ(got.status, 2);
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.err, "tarnholt-cli: no save slots (SAVE0..SAVE5) in " + elsewhere.string() +
                           "; run it in the game's DAGGER folder or name that folder with -C\n");

    // Windows' usual places are fixed folders on drive C:, not below a home
    // folder a test can make up.
#ifndef _WIN32
    const std::filesystem::path gog = home / "GOG Games" / "Daggerfall" / "DAGGER";
    // A name in slot 2 alone, with no tree, is enough for the folder to be taken as a game. The
    // list still has a line for each slot, so the name is looked for at index 2.
    test::WriteFile(gog / "SAVE2" / "SAVENAME.TXT", test::NameFile("From GOG"));
    got = RunCli({"saves"}, elsewhere);
    EXPECT_EQ(got.status, 0) << got.err;
    EXPECT_EQ(Lines(got.out).at(2), "From GOG");

    // The working directory comes first.
    test::WriteFile(elsewhere / "SAVE0" / "SAVENAME.TXT", test::NameFile("Here"));
    // Now both places hold a game, and "Here" at index 0 shows which one was read; slot 0 of the
    // other has no name.
    got = RunCli({"saves"}, elsewhere);
    EXPECT_EQ(Lines(got.out).at(0), "Here");
#endif
}

TEST(Cli, EveryCommandHasHelp) {
    for (const char* command : {"saves", "player", "items", "find", "records", "quests"}) {
        // Asked for without a slot, a text or a game folder: help must come before the arguments
        // are checked.
        const Outcome got = RunCli({command, "--help"});
        EXPECT_EQ(got.status, 0) << command;
        EXPECT_THAT(got.out, HasSubstr(std::string("Usage: tarnholt-cli ") + command)) << got.out;
    }
    const Outcome version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    // TARNHOLT_VERSION has to be a string literal, as it is joined here with its neighbours when
    // the test is compiled.
    EXPECT_EQ(version.out, "tarnholt-cli " TARNHOLT_VERSION "\n");
}

// A player's folder and search text need not fit the ANSI code page; on
// Windows both reach tarnholt-cli as UTF-16 and its messages name the folder.
TEST(Cli, AFolderAndTextOutsideTheCodePage) {
    test::GameDir scratch;
    // The name is given as char8_t text, so that the path is made from UTF-8 on Windows too, where
    // a plain narrow string would be read in the ANSI code page. Windows-1252 has the ü but no Ω.
    const std::filesystem::path game = scratch.path() / std::u8string(u8"Spiele-ü-Ω");
    // Each slot gets the name with FC, the code page's ü, which must come out as UTF-8. Only slot
    // 0 gets a tree below, so slot 1 can serve for the error message.
    for (int slot = 0; slot < 6; ++slot)
        test::WriteFile(game / ("SAVE" + std::to_string(slot)) / "SAVENAME.TXT", test::NameFile("Gr\xFCn"));
    test::SaveTree tree(kPlayer);
    tree.Item("Long sh\xEFrt", kPlayer);
    test::WriteFile(game / "SAVE0" / "SAVETREE.DAT", tree.bytes());
    // game.string() would go through the ANSI code page on Windows, which cannot spell the Ω; Utf8
    // keeps the whole name.
    const std::string dir = Utf8(game);

    // The ï is typed as two bytes and stored as the one byte EF. The search text ends right after
    // it, inside the name, and the whole name is shown.
    const Outcome found = RunCli({"-C", dir, "find", "0", "Long shï"});
    EXPECT_EQ(found.status, 0) << found.err;
    EXPECT_THAT(Lines(found.out), ElementsAreArray(HereBlock("Long shïrt")));
    EXPECT_EQ(Lines(RunCli({"-C", dir, "saves"}).out), std::vector<std::string>(6, "Grün"));

    const Outcome missing = RunCli({"-C", dir, "player", "1"});
    EXPECT_EQ(missing.status, 2);
    // The folder's name must come back in the message exactly as it was passed in, letters outside
    // the code page included.
    EXPECT_THAT(missing.err, HasSubstr(dir));

    // The same folder once more, as the working directory this time, so its name does not pass
    // through the arguments.
    const Outcome here = RunCli({"player", "0"}, game);
    EXPECT_EQ(here.status, 0) << here.err;
    EXPECT_THAT(Lines(here.out),
                ElementsAreArray(std::vector<std::string>(kHereBlock.begin(), kHereBlock.begin() + 3)));
}

// The window's table of broken game directories, answered in the terminal by
// every command, as text and as JSON.
class BrokenGameTest : public testing::TestWithParam<test::BrokenGame> {};

// Runs the commands on one broken game: first the list of saves in both forms, then player, items,
// find and records on slot 0, each as text and as JSON. What they must say comes from the shared
// table, so a new row there is tested here without a change.
TEST_P(BrokenGameTest, AnswersAsTheWindowDoes) {
    const test::BrokenGame& broken = GetParam();
    test::GameDir game;
    broken.setup(game);
    const std::string dir = game.path().string();
    // Where the window can only say "Not found once", the terminal says why.
    const auto complaint = [&](const std::string& error) {
        // No error in the table means an empty standard error, not a line holding only the
        // program's name.
        return error.empty() ? std::string() : "tarnholt-cli: " + ReplaceDir(error, dir) + "\n";
    };

    // The six entries the window lists, or nothing and an error where the
    // folder holds no slot folders.
    const Outcome saves = RunCli({"-C", dir, "saves"});
    const Outcome savesJson = RunCli({"-C", dir, "saves", "--json"});
    const std::vector<std::string> objects = Lines(savesJson.out);
    // An empty list in the table stands for a folder without slot folders, the one state that
    // makes saves itself fail here.
    const bool noSlots = broken.saveList.empty();
    // Text gives the empty slot's reason after its entry, as JSON does.
    std::vector<std::string> entries = broken.saveList;
    // A negative number means that no slot is empty. Only a copy of the table's list is changed,
    // as the JSON checks below still need the bare names.
    if (broken.emptySlot() >= 0)
        entries[static_cast<std::size_t>(broken.emptySlot())] += ": " + PlatformSpelling(broken.emptyWhy);
    const std::vector<std::string> lines = Lines(saves.out);
    // Must hold before the entries are compared by index.
    ASSERT_EQ(lines.size(), entries.size()) << saves.out;
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(AsCompared(lines[i]), AsCompared(entries[i]));
    ASSERT_EQ(objects.size(), broken.saveList.size()) << savesJson.out;
    for (int slot = 0; slot < static_cast<int>(objects.size()); ++slot) {
        const auto object = nlohmann::json::parse(objects[slot]);
        // The empty slot is asked only for its error, whose spelling may differ in case. The
        // others must be exactly a slot and a name, so an additional key would fail.
        if (slot == broken.emptySlot())
            EXPECT_EQ(AsCompared(object.at("error").get<std::string>()), AsCompared(PlatformSpelling(broken.emptyWhy)))
                << objects[slot];
        else
            EXPECT_EQ(object, nlohmann::json({{"slot", slot}, {"name", broken.saveList[slot]}}));
    }
    // Only a folder without any slot is an error; an empty slot is a line of the list.
    for (const Outcome* got : {&saves, &savesJson}) {
        // An empty slot among others is still status 0: its reason is part of the list, and
        // standard error stays empty.
        EXPECT_EQ(got->status, noSlots ? 2 : 0);
        EXPECT_EQ(AsCompared(got->err), noSlots ? AsCompared(complaint(broken.listError)) : "");
    }

    for (const bool json : {false, true}) {
        // Puts the directory before the command and --json last, so that the calls below differ
        // only in what they ask.
        const auto run = [&](std::vector<std::string> args) {
            args.insert(args.begin(), {"-C", dir});
            if (json) args.push_back("--json");
            return RunCli(args);
        };
        const Outcome player = run({"player", "0"});
        const Outcome items = run({"items", "0"});
        const Outcome find = run({"find", "0", "Long"});
        const Outcome records = run({"records", "0"});
        // Added to the failures, which would otherwise look the same for the two rounds.
        const std::string how = json ? " as JSON" : " as text";
        // A tree whose records do not parse is no failure to read it.
        if (records.status == 1)
            EXPECT_THAT(records.err, HasSubstr("records unreadable from offset")) << how;
        else
            EXPECT_EQ(records.status, broken.treeFails() ? 2 : 0) << records.err << how;
        // When the tree cannot be read, the three commands give the very same complaint and print
        // nothing. The records command had its status checked just above.
        if (broken.treeFails()) {
            for (const Outcome* got : {&player, &items, &find}) {
                EXPECT_EQ(got->status, 2) << how;
                EXPECT_EQ(got->out, "") << how;
                EXPECT_EQ(AsCompared(got->err), AsCompared(complaint(broken.treeError))) << how;
            }
            // Everything below needs a tree that reads, so the round ends here.
            continue;
        }
        for (const Outcome* got : {&player, &items, &find}) EXPECT_EQ(got->err, "") << how;
        EXPECT_EQ(player.status, 0) << how;
        EXPECT_EQ(items.status, 0) << how;
        // Text and JSON both give one line for each item, so one count serves for both.
        EXPECT_EQ(Lines(items.out).size(), static_cast<std::size_t>(broken.items)) << how;
        // The table uses the window's own words for a failed search in place of a name.
        const bool found = broken.found != "Not found once";
        EXPECT_EQ(find.status, found ? 0 : 1) << how;
        if (json) {
            // The table holds the position as the padded text of the column. std::stoi skips the
            // leading blanks, while the text form below is compared with the padding left in.
            EXPECT_EQ(nlohmann::json::parse(Lines(player.out).at(0)).at("x"), std::stoi(broken.playerX));
            if (found) {
                EXPECT_EQ(nlohmann::json::parse(Lines(find.out).at(0)).at("name"), broken.found);
            } else {
                // In JSON a failed search prints nothing at all, where the text form says "Not
                // found once"; the status of 1 is the same.
                EXPECT_EQ(find.out, "");
            }
        } else {
            EXPECT_EQ(Lines(player.out).at(0), "East-West   " + broken.playerX);
            EXPECT_EQ(Lines(find.out).at(0), broken.found);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenGameTest, testing::ValuesIn(test::BrokenGames()),
                         [](const auto& info) { return test::Identifier(info.param.name); });

// Each slot holds a player and a name of its own, and one has no save tree.
TEST(Cli, EachCommandReadsTheSlotItIsGiven) {
    test::GameDir game;
    game.SixNames();
    // Stops before slot 5, which keeps its name but gets no tree and so serves for the error
    // below.
    for (int slot = 0; slot < 5; ++slot) {
        test::SaveTree tree({.X = 1000 * slot, .Y = 0, .U = 0});
        // The gem lies where the slot's player stands, so it is always near enough to be listed.
        // Its name carries the slot, so an answer from another slot cannot pass.
        tree.Item("Gem of slot " + std::to_string(slot), {.X = 1000 * slot, .Y = 0, .U = 0});
        game.Tree(slot, tree.bytes());
    }
    const std::string dir = game.path().string();
    // Written out in full, as the numbers are aligned on the right and the blanks depend on how
    // many digits there are.
    const char* const eastWest[] = {"East-West            0", "East-West         1000", "East-West         2000",
                                    "East-West         3000", "East-West         4000"};
    for (int slot = 0; slot < 5; ++slot) {
        const std::string digit = std::to_string(slot);
        EXPECT_EQ(Lines(RunCli({"-C", dir, "player", digit}).out).at(0), eastWest[slot]);
        EXPECT_THAT(Lines(RunCli({"-C", dir, "items", digit}).out), ElementsAre("Gem of slot " + digit));
        EXPECT_EQ(Lines(RunCli({"-C", dir, "find", digit, "Gem"}).out).at(0), "Gem of slot " + digit);
    }
    for (const char* command : {"player", "items"}) {
        // The message spells the folder as it lies on disk, SAVE5, but the missing file as the
        // game's path text has it, Savetree.dat: a part that matches nothing is kept as written.
        const Outcome got = RunCli({"-C", dir, command, "5"});
        EXPECT_EQ(got.status, 2) << command;
        EXPECT_EQ(AsCompared(got.err),
                  AsCompared(ReplaceDir("tarnholt-cli: {dir}/SAVE5/Savetree.dat: No such file or directory\n", dir)))
            << command;
    }
}

#ifndef _WIN32
// Puts a text in single quotes, where the shell leaves blanks, "$" and the rest alone. A quote
// inside closes the quotes, adds an escaped one and opens them again: it's becomes 'it'\''s'.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs tarnholt-cli through the shell, for what the runner does not arrange:
// `prefix` before the program, and standard output sent to `stdoutTo` when
// one is given (its text is then not kept).
Outcome RunCliInShell(const std::string& prefix, const std::vector<std::string>& args,
                      const std::string& stdoutTo = "") {
    // Holds the two output files while the command runs. They are read before the function
    // returns, which removes the folder.
    test::GameDir scratch;
    const auto out = scratch.path() / "out", err = scratch.path() / "err";
    // The prefix goes in unquoted, as it may be several words, such as a program with its options
    // or a "cd ... &&". Paths in it must be quoted by the caller.
    std::string command = prefix + " " + ShellQuoted(TARNHOLT_CLI);
    for (const std::string& arg : args) command += " " + ShellQuoted(arg);
    // The redirections belong to the last command only. `stdoutTo` is not quoted either, so it has
    // to be plain enough for the shell.
    command += " >" + (stdoutTo.empty() ? ShellQuoted(out.string()) : stdoutTo) + " 2>" + ShellQuoted(err.string());
    const int status = std::system(command.c_str());
    const auto slurp = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // -1 stands for a shell that did not exit by itself, a value no exit status can have. When
    // standard output went elsewhere, its file does not exist and reads as an empty text.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
}

// How a test runs tarnholt-cli as an ordinary player, for permissions to
// count: as root, as user 65534; empty when it cannot.
std::optional<std::string> AsPlayer() {
    // Three answers: an empty prefix for an ordinary user, whom permissions stop anyway, a setpriv
    // command for root, and nothing when root has no means of becoming someone else. Callers have
    // to tell the first from the last.
    if (::geteuid() != 0) return std::string();
    if (std::system("command -v setpriv >/dev/null 2>&1") != 0) return std::nullopt;
    // The supplementary groups are dropped as well, as otherwise a permission for one of root's
    // groups could still let the program in.
    return std::string("setpriv --reuid=65534 --regid=65534 --clear-groups");
}

// A folder the player may not read is named with the system's reason, the
// game folder itself or a slot folder, never a file in it that may not exist.
TEST(Cli, AFolderWithoutReadPermissionSaysSo) {
    const auto prefix = AsPlayer();
    if (!prefix) GTEST_SKIP() << "running as root, and setpriv (util-linux) is missing to run as another user";
    test::GameDir game;
    SixSaves(game);
    const std::string dir = game.path().string();
    const auto perms = [](const std::filesystem::path& p, std::filesystem::perms to) {
        std::filesystem::permissions(p, to);
    };

    // No rights for anyone, the owner included, so it makes no difference whether the program runs
    // as the folder's owner or as user 65534.
    perms(game.SlotDir(0), std::filesystem::perms::none);
    const Outcome saves = RunCliInShell(*prefix, {"-C", dir, "saves"});
    // One locked slot is an empty entry with its reason, and the command as a whole still
    // succeeds.
    EXPECT_EQ(saves.status, 0) << saves.err;
    EXPECT_EQ(Lines(saves.out).at(0), "(empty slot 0): SAVE0: Permission denied");
    const Outcome json = RunCliInShell(*prefix, {"-C", dir, "saves", "--json"});
    EXPECT_EQ(Lines(json.out).at(0), R"({"slot":0,"error":"SAVE0: Permission denied"})");
    for (const char* command : {"player", "records"}) {
        const Outcome tree = RunCliInShell(*prefix, {"-C", dir, command, "0"});
        EXPECT_EQ(tree.status, 2) << command;
        // The path stops at SAVE0: OpenSaveTree asks SlotFolderFault before it looks for the tree,
        // whose name on disk cannot be known.
        EXPECT_EQ(tree.err, "tarnholt-cli: " + dir + "/SAVE0: Permission denied\n") << command;
    }
    // Searching it is allowed, listing it not: its files are reached all the same.
    perms(game.SlotDir(0), std::filesystem::perms::owner_exec | std::filesystem::perms::others_exec);
    // The right to search alone does not change the answer: WhyFolderUnreadable lists the folder
    // first, and without the right to read it that fails. The owner's bit serves an ordinary user,
    // the others' bit user 65534.
    EXPECT_EQ(RunCliInShell(*prefix, {"-C", dir, "player", "0"}).err,
              "tarnholt-cli: " + dir + "/SAVE0: Permission denied\n");
    // Opened up again so that the next step fails for the game folder alone, and so that the
    // folder can be cleared away in the end.
    perms(game.SlotDir(0), std::filesystem::perms::all);

    perms(game.path(), std::filesystem::perms::none);
    const Outcome folder = RunCliInShell(*prefix, {"-C", dir, "saves"});
    // Put back before the checks, so that the directory can be removed whatever they find.
    perms(game.path(), std::filesystem::perms::all);
    EXPECT_EQ(folder.status, 2);
    EXPECT_EQ(folder.out, "");
    EXPECT_EQ(folder.err, "tarnholt-cli: " + dir + ": Permission denied; the save slots in it cannot be read\n");
}

// What is wrong with the thing that is wrong: a slot folder that is no
// folder, a save tree that is no regular file, named as they are on disk.
TEST(Cli, WhatIsNoFolderOrNoFileIsNamedSo) {
    // Something that is not what is expected, and how to make it at a given path; each is tried at
    // two places.
    struct Thing {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    const auto socketAt = [](const std::filesystem::path& p) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path must fit with a zero byte behind it: the structure starts out zeroed and only
        // the path's own bytes are copied in. A long temporary folder ends the helper here instead
        // of writing past the array.
        ASSERT_LT(p.string().size(), sizeof address.sun_path);
        std::copy_n(p.c_str(), p.string().size(), address.sun_path);
        // bind() is what creates the socket's entry in the folder, and that entry stays when the
        // descriptor is closed.
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    };
    // Opening a pipe to read waits for a writer, and /dev/zero never comes to an end, so the
    // program must look at what a thing is before it reads it. If it did not, the test would hang
    // and not just fail.
    const Thing things[] = {
        {"a pipe", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0600); }},
        {"a plain file", [](const std::filesystem::path& p) { test::WriteFile(p, test::Bytes(40, 1)); }},
        {"a link to /dev/zero",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"a link to a terminal",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/tty", p); }},
        {"a socket", socketAt},
    };
    for (const Thing& thing : things) {
        test::GameDir game;
        SixSaves(game);
        const std::string dir = game.path().string();
        // In place of the slot folder, as "save0" on disk.
        std::filesystem::remove_all(game.SlotDir(0));
        // Made in lower case, and the message must repeat that spelling and not the game's
        // "Save0".
        thing.make(game.path() / "save0");
        const Outcome folder = RunCli({"-C", dir, "player", "0"});
        EXPECT_EQ(folder.status, 2) << thing.name;
        EXPECT_EQ(folder.err, "tarnholt-cli: " + dir + "/save0: not a folder\n") << thing.name;
        // The list words the same fault in its own way and without the directory, as an entry for
        // the slot; the other five slots are still there.
        EXPECT_EQ(Lines(RunCli({"-C", dir, "saves", "--json"}).out).at(0),
                  R"({"slot":0,"error":"save0 is not a folder"})")
            << thing.name;
        // In place of the save tree, as "savetree.dat" on disk; a plain file
        // is a save tree that may or may not read.
        if (std::string_view(thing.name) == "a plain file") continue;
        // SAVETREE.DAT has to go first: on a case-sensitive system the capitals are preferred over
        // other variants, so the good file would be read and the odd one never looked at.
        std::filesystem::remove(game.SlotDir(1) / "SAVETREE.DAT");
        thing.make(game.SlotDir(1) / "savetree.dat");
        const Outcome tree = RunCli({"-C", dir, "player", "1"});
        EXPECT_EQ(tree.status, 2) << thing.name;
        EXPECT_EQ(tree.err, "tarnholt-cli: " + dir + "/SAVE1/savetree.dat: not a regular file\n") << thing.name;
    }
}

// One error line is one write, so that it cannot interleave with another
// program's output on the same terminal.
TEST(Cli, AnErrorLineLeavesInOneWrite) {
    // Tries strace on a harmless program instead of only looking for it, as it may be installed
    // and still not be allowed to trace, as in a container.
    if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot trace here";
    test::GameDir game;
    SixSaves(game);
    test::GameDir scratch;
    // Kept in a folder of its own, outside the game directory. strace writes there and not to
    // standard error, which would mix its lines with the program's.
    const auto trace = scratch.path() / "trace";
    // LeakSanitizer cannot work under a tracer: off for this run, where it is built in.
    const Outcome got = RunCliInShell(
        "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" strace -e trace=write -o " + ShellQuoted(trace.string()),
        {"-C", game.path().string(), "player", "6"});
    EXPECT_EQ(got.status, 2);
    std::ifstream in(trace);
    int writes = 0;
    // strace gives each call a line, and without -f no process id stands before it, so a write to
    // descriptor 2 starts with "write(2,". A message sent in pieces would count more than once.
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("write(2,")) ++writes;
    EXPECT_EQ(writes, 1) << got.err;
}

// File permissions stop no reads by root, so as root the program runs as
// user 65534 (util-linux's setpriv), as an ordinary player's would.
TEST(Cli, AFileWithoutReadPermissionIsPermissionDenied) {
    // Stays empty for an ordinary user, and the shell then runs the program directly.
    std::string prefix;
    if (::geteuid() == 0) {
        if (std::system("command -v setpriv >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "running as root, and setpriv (util-linux) is missing to run as another user";
        prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    }
    test::GameDir game;
    SixSaves(game);
    // One file of each kind, in different slots, while the folders stay open: the message must
    // name the file this time and not its folder.
    std::filesystem::permissions(game.SlotDir(4) / "SAVENAME.TXT", std::filesystem::perms::none);
    std::filesystem::permissions(game.SlotDir(1) / "SAVETREE.DAT", std::filesystem::perms::none);
    const std::string dir = game.path().string();

    const Outcome readable = RunCliInShell(prefix, {"-C", dir, "player", "0"});
    // The control for all that follows: if that user could not even reach the test's folder, the
    // refusals below would prove nothing, so the test stops here.
    ASSERT_EQ(readable.status, 0) << "a readable save tree must read as that user: " << readable.err;

    // The unreadable name file is an empty slot, and its JSON line says why.
    const Outcome saves = RunCliInShell(prefix, {"-C", dir, "saves"});
    EXPECT_EQ(saves.status, 0);
    EXPECT_THAT(Lines(saves.out), ElementsAre("Save game 0", "Save game 1", "Save game 2", "Save game 3",
                                              "(empty slot 4): SAVE4/SAVENAME.TXT: Permission denied", "Save game 5"));
    EXPECT_EQ(saves.err, "");
    const Outcome savesJson = RunCliInShell(prefix, {"-C", dir, "saves", "--json"});
    EXPECT_EQ(AsCompared(Lines(savesJson.out).at(4)),
              AsCompared(R"({"slot":4,"error":"SAVE4/SAVENAME.TXT: Permission denied"})"));
    // The three commands that read the tree, and one of them as JSON too: the complaint is the
    // same plain line in either form.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"player", "1"}, {"items", "1"}, {"find", "1", "Long"}, {"items", "1", "--json"}}) {
        std::vector<std::string> all{"-C", dir};
        all.insert(all.end(), args.begin(), args.end());
        const Outcome got = RunCliInShell(prefix, all);
        EXPECT_EQ(got.status, 2) << args[0];
        EXPECT_EQ(got.out, "") << args[0];
        EXPECT_EQ(AsCompared(got.err), AsCompared("tarnholt-cli: " + dir + "/SAVE1/SAVETREE.DAT: Permission denied\n"))
            << args[0];
    }
}

// A full disk, or a closed pipe that does not end the program, must not pass
// for an answer.
TEST(Cli, AFailedWriteToStandardOutputIsAnError) {
    // /dev/full takes the place of a full disk: writing to it fails with "no space left". Not
    // every system has one.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    test::GameDir game;
    SixSaves(game);
    const std::string dir = game.path().string();
    // Short answers and a longer one, as text and JSON. They are small enough to sit in a buffer
    // until the end, so the failure may show only when the output is flushed.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"saves"},
                                                 {"saves", "--json"},
                                                 {"player", "0"},
                                                 {"items", "0"},
                                                 {"find", "0", "Long"},
                                                 {"find", "0", "Long", "--all", "--json"}}) {
        std::vector<std::string> all{"-C", dir};
        all.insert(all.end(), args.begin(), args.end());
        const Outcome got = RunCliInShell("", all, "/dev/full");
        EXPECT_EQ(got.status, 2) << testing::PrintToString(args);
        // Standard error still goes to its own file, so the complaint can be read although the
        // answer was lost.
        EXPECT_EQ(got.err, "tarnholt-cli: standard output: write error\n") << testing::PrintToString(args);
    }
}
// A working directory deeper than the system's longest path, which only
// relative names reach, is read all the same.
TEST(Cli, ReadsAWorkingDirectoryLongerThanAnyPath) {
    test::GameDir scratch;
    // 25 folders of 200 letters, each with its separator, make 5025 bytes, more than the 4096 that
    // Linux allows in one path.
    const std::string part(200, 'd');
    std::string down;
    // Goes down one folder at a time by its short relative name, since the whole path could not be
    // passed to a system call. -P keeps the shell from working with the full logical path.
    for (int i = 0; i < 25; ++i) down += "mkdir " + part + " && cd -P " + part + " && ";
    const std::string make = "cd " + ShellQuoted(scratch.path().string()) + " && " + down +
                             "for s in 0 1 2 3 4 5; do mkdir SAVE$s && printf 'Deep %s' $s >SAVE$s/SAVENAME.TXT; done";
    // Without the folders there is nothing to run in, so the test ends here if the shell could not
    // make them.
    ASSERT_EQ(std::system(make.c_str()), 0);
    std::string into = "cd " + ShellQuoted(scratch.path().string());
    for (int i = 0; i < 25; ++i) into += " && cd -P " + part;
    // The prefix ends in "&&", so the same shell first goes down and then starts the program
    // there. RunCli's `cwd` would need the whole path at once.
    const Outcome got = RunCliInShell(into + " &&", {"saves"});
    EXPECT_EQ(got.status, 0) << got.err;
    EXPECT_THAT(Lines(got.out), ElementsAre("Deep 0", "Deep 1", "Deep 2", "Deep 3", "Deep 4", "Deep 5"));
    // Removed by the shell, whose rm walks down by relative names.
    EXPECT_EQ(std::system(("rm -rf " + ShellQuoted((scratch.path() / part).string())).c_str()), 0);
}

#endif

// One command at a time, in text and JSON on every slot, so that each test's
// work stays small whatever the machine's load.
class ReadOnlyGame : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(ReadOnlyGame, EveryCommandLeavesItUntouched) {
    test::GameDir scratch;
    const std::filesystem::path game = scratch.path() / "DAGGER";
    // Works on a copy, so that a command that did write would spoil neither the sample game nor
    // the other tests.
    test::CopyReadOnly(TARNHOLT_SAMPLE_GAME, game);
    const auto before = test::Snapshot(game);
    // Guards the comparison at the end: two snapshots of an empty or half-made copy would be equal
    // as well.
    ASSERT_GE(before.size(), 17u);
    const std::string dir = game.string();
    const std::vector<std::string>& command = GetParam();
    // The list of saves is the one command here that takes no slot.
    const bool onSlot = command.front() != "saves";
    for (const char* json : {"", "--json"}) {
        for (const char* slot : {"0", "1", "2", "3", "4", "5"}) {
            // The slot belongs between the command and its other arguments: {"find", "o", "--all"}
            // becomes find 0 o --all.
            std::vector<std::string> args = {"-C", dir, command.front()};
            if (onSlot) args.push_back(slot);
            args.insert(args.end(), command.begin() + 1, command.end());
            // The first character of the empty text is the terminating zero, so in the first round
            // no argument is added; an empty one would count as an argument too many.
            if (*json) args.push_back(json);
            // A status of 1 is allowed throughout, as a search or a list of quests may well come
            // up empty; what is being tested is the folder afterwards.
            const Outcome got = RunCli(args);
            // Slot 4 is an empty slot folder: no save tree to read.
            EXPECT_LE(got.status, onSlot && *slot == '4' ? 2 : 1) << testing::PrintToString(args) << got.err;
            // Without a slot the six rounds would be the same run, so one is enough for each form.
            if (!onSlot) break;
        }
    }
    // EXPECT_TRUE on the comparison, so that a failure does not print both snapshots in full.
    EXPECT_TRUE(test::Snapshot(game) == before);
}

// "o" is a single character, too short to be searched for, so that row runs the refusal; "Lo" and
// "Long" run real searches, with and without going on to the end.
INSTANTIATE_TEST_SUITE_P(Cli, ReadOnlyGame,
                         testing::Values(std::vector<std::string>{"saves"}, std::vector<std::string>{"player"},
                                         std::vector<std::string>{"items"}, std::vector<std::string>{"find", "Lo"},
                                         std::vector<std::string>{"find", "o", "--all"},
                                         std::vector<std::string>{"find", "Long", "--all"},
                                         std::vector<std::string>{"records"}, std::vector<std::string>{"quests"}),
                         [](const testing::TestParamInfo<std::vector<std::string>>& info) {
                             std::string name;
                             // Joins the words with underscores, so that "find", "Long", "--all"
                             // stays apart from the other finds once it is made into an
                             // identifier.
                             for (const std::string& word : info.param) name += (name.empty() ? "" : "_") + word;
                             return test::Identifier(name);
                         });

}  // namespace
}  // namespace tarnholt
