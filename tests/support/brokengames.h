#pragma once

// Game directories in the states players leave them, with what both front
// ends must show for each: the window's tests and tarnholt-cli's walk the same
// rows.

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "fixture.h"

namespace tarnholt::test {

struct BrokenGame {
    std::string name;
    std::function<void(GameDir&)> setup;
    std::string firstEntry;  // entry 0 of the save list
    std::string thirdEntry;  // entry 2: the failing path when the list shows the error entries
    std::string playerX;     // slot 0's east-west coordinate as shown, or "?" when it cannot be read
    int items;               // how many names "Find Items" lists for slot 0; -1 when the scan fails
    std::string found;       // what "Search" for "Long" shows in slot 0
    // What tarnholt-cli says after its name on standard error when the list,
    // or slot 0's save tree, cannot be read; "{dir}" stands for the game
    // directory. Empty when it can.
    std::string listError = {};
    std::string treeError = {};

    bool listFails() const { return firstEntry == "ERROR !!!!!!!"; }
    bool treeFails() const { return items < 0; }
};

// gtest names a row by this rather than by its bytes.
inline void PrintTo(const BrokenGame& game, std::ostream* os) { *os << game.name; }

// Six good slots; each save tree holds "Longsword" near the player.
inline void GoodGame(GameDir& game) {
    game.SixNames();
    for (int slot = 0; slot < 6; ++slot) {
        SaveTree tree({10, 20, 30});
        tree.Item("Longsword", {11, 21, 31});
        game.Tree(slot, tree.bytes());
    }
}

// Six good slots with record-structured trees, slot 0's records broken by
// `spoil`: the file then counts as one without records, and both front ends
// list and find as they would without them.
inline std::function<void(GameDir&)> SpoiltRecords(std::function<void(RecordTree&)> spoil) {
    return [spoil](GameDir& game) {
        GoodGame(game);
        RecordTree tree({10, 20, 30});
        tree.Item("Longsword", {11, 21, 31}, 1);
        tree.Item("Map", {12, 22, 32}, 2);  // only the records would find it
        spoil(tree);
        game.Tree(0, tree.bytes());
    };
}

inline std::vector<BrokenGame> BrokenGames() {
    namespace fs = std::filesystem;
    using Make = std::function<void(const fs::path&)>;
    // A good game with one file of one slot replaced by something else.
    auto replaced = [](int slot, const char* file, Make make) {
        return [=](GameDir& g) {
            GoodGame(g);
            const fs::path p = g.SlotDir(slot) / file;
            fs::remove_all(p);
            if (make) make(p);
        };
    };
    const Make folder = [](const fs::path& p) { fs::create_directory(p); };
    // Windows has no FIFOs and no device files, and a test there can make no
    // links: mingw's std::filesystem has no create_symlink, wine keeps none,
    // and Windows grants them only to administrators or in developer mode.
#ifndef _WIN32
    const Make pipe = [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); };
    const Make device = [](const fs::path& p) { fs::create_symlink("/dev/zero", p); };
    const Make nowhere = [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone", p); };
    const Make itself = [](const fs::path& p) { fs::create_symlink(p, p); };
#endif
    auto bytes = [](Bytes b) { return Make([b](const fs::path& p) { WriteFile(p, b); }); };

    const std::string error = "ERROR !!!!!!!";
    const std::string save3 = "Save3\\savename.txt";
    const std::string good0 = "Save game 0", good2 = "Save game 2", x10 = "        10";
    // A folder without any slot folder is no game folder at all.
    const std::string kNoSlots =
        "no save slots (SAVE0..SAVE5) in {dir}; run it in the game's DAGGER folder or name that folder with -C";
    const std::string name3 = "{dir}/SAVE3/SAVENAME.TXT: ", tree0 = "{dir}/SAVE0/SAVETREE.DAT: ";
    std::vector<BrokenGame> games = {
        {"good", GoodGame, good0, good2, x10, 1, "Longsword"},
        {"empty folder", [](GameDir&) {}, error, "Save0\\savename.txt", "?", -1, "Not found once",
         kNoSlots, kNoSlots},
        {"slot 3 missing", [](GameDir& g) { GoodGame(g), fs::remove_all(g.SlotDir(3)); }, error, save3, x10, 1,
         "Longsword", "{dir}/Save3/savename.txt: No such file or directory"},
        // A part that is missing keeps the spelling of the game's path.
        {"name file missing", replaced(3, "SAVENAME.TXT", nullptr), error, save3, x10, 1, "Longsword",
         "{dir}/SAVE3/savename.txt: No such file or directory"},
        {"name file is a folder", replaced(3, "SAVENAME.TXT", folder), error, save3, x10, 1, "Longsword",
         name3 + "is a directory"},
#ifndef _WIN32
        {"name file is a pipe", replaced(3, "SAVENAME.TXT", pipe), error, save3, x10, 1, "Longsword",
         name3 + "not a regular file"},
        {"name file links nowhere", replaced(3, "SAVENAME.TXT", nowhere), error, save3, x10, 1, "Longsword",
         name3 + "No such file or directory"},
        {"name file links to itself", replaced(3, "SAVENAME.TXT", itself), error, save3, x10, 1, "Longsword",
         name3 + "Too many levels of symbolic links"},
#endif
        {"name file of no bytes", replaced(3, "SAVENAME.TXT", bytes({})), good0, good2, x10, 1, "Longsword"},
        {"save tree missing", replaced(0, "SAVETREE.DAT", nullptr), good0, good2, "?", -1, "Not found once", "",
         "{dir}/SAVE0/Savetree.dat: No such file or directory"},
        {"save tree is a folder", replaced(0, "SAVETREE.DAT", folder), good0, good2, "?", -1, "Not found once", "",
         tree0 + "is a directory"},
#ifndef _WIN32
        {"save tree is a pipe", replaced(0, "SAVETREE.DAT", pipe), good0, good2, "?", -1, "Not found once", "",
         tree0 + "not a regular file"},
        {"save tree is a device", replaced(0, "SAVETREE.DAT", device), good0, good2, "?", -1, "Not found once", "",
         tree0 + "not a regular file"},
        {"save tree links to itself", replaced(0, "SAVETREE.DAT", itself), good0, good2, "?", -1, "Not found once",
         "", tree0 + "Too many levels of symbolic links"},
#endif
        {"save tree of one byte", replaced(0, "SAVETREE.DAT", bytes({'L'})), good0, good2, "?", -1,
         "Not found once", "", tree0 + "too short to hold the player's position"},
        {"save tree of 15 bytes", replaced(0, "SAVETREE.DAT", bytes(Bytes(15, 0xFF))), good0, good2, "?", -1,
         "Not found once", "", tree0 + "too short to hold the player's position"},
        {"save tree of 16 bytes", replaced(0, "SAVETREE.DAT", bytes(Bytes(16, 0xFF))), good0, good2,
         "        -1", 0, "Not found once"},
        {"names in lower case",
         [](GameDir& g) {
             for (int slot = 0; slot < 6; ++slot) {
                 const fs::path dir = g.path() / ("save" + std::to_string(slot));
                 WriteFile(dir / "savename.txt", NameFile("low"));
                 SaveTree tree({-7, 0, 0});
                 tree.Item("Long shirt", {-8, 1, 0});
                 WriteFile(dir / "savetree.dat", tree.bytes());
             }
         },
         "low", "low", "        -7", 1, "Long shirt"},
        {"records running past the end", SpoiltRecords([](RecordTree& t) { t.Word(4000); }), "Save game 0",
         "Save game 2", "        10", 1, "Longsword"},
        {"records with a negative length", SpoiltRecords([](RecordTree& t) { t.Word(-9), t.Item("Ring", {900000, 0, 0}, 3); }),
         "Save game 0", "Save game 2", "        10", 1, "Longsword"},
        {"records of another version", SpoiltRecords([](RecordTree& t) { PutLong(t.bytes(), 0, 0x125); }),
         "Save game 0", "Save game 2", "        10", 1, "Longsword"},
    };
#ifdef __linux__
    // Regular files whose every read fails: a process's own memory, read
    // where no page is mapped.
    const Make failing = [](const fs::path& p) { fs::create_symlink("/proc/self/mem", p); };
    games.push_back({"name file whose reads fail", replaced(3, "SAVENAME.TXT", failing), error, save3, x10, 1,
                     "Longsword", name3 + "Input/output error"});
    games.push_back({"save tree whose reads fail", replaced(0, "SAVETREE.DAT", failing), good0, good2, "?", -1,
                     "Not found once", "", tree0 + "Input/output error"});
#endif
    return games;
}

}  // namespace tarnholt::test
