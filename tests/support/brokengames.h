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
    // The save list's six entries, slot 0 first, as the window and
    // `tarnholt-cli saves` show them: each slot's name, or "(empty slot N)".
    // None for a folder without slot folders, where the window shows one hint
    // and tarnholt-cli says listError.
    std::vector<std::string> saveList;
    std::string playerX;  // slot 0's east-west coordinate as shown, or "?" when it cannot be read
    int items;            // how many names "Find Items" lists for slot 0; -1 when the scan fails
    std::string found;    // what "Search" for "Long" shows in slot 0
    // Why the slot shown empty holds no name: the entry's tooltip, and the
    // "error" of `tarnholt-cli saves --json`. Spelt as on Linux.
    std::string emptyWhy = {};
    // What tarnholt-cli says after its name on standard error when slot 0's
    // save tree, or the game folder, cannot be read; "{dir}" stands for the
    // game directory. Empty when it can.
    std::string treeError = {};
    std::string listError = {};

    bool treeFails() const { return items < 0; }
    // The slot the list shows as "(empty slot N)", or -1 when none is.
    int emptySlot() const {
        for (std::size_t slot = 0; slot < saveList.size(); ++slot)
            if (saveList[slot] == "(empty slot " + std::to_string(slot) + ")") return static_cast<int>(slot);
        return -1;
    }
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

    // The six names of GoodGame, with slot 3's entry as given.
    const auto list = [](const std::string& slot3) {
        std::vector<std::string> entries;
        for (int slot = 0; slot < 6; ++slot) entries.push_back("Save game " + std::to_string(slot));
        entries[3] = slot3;
        return entries;
    };
    const std::vector<std::string> good = list("Save game 3"), empty3 = list("(empty slot 3)");
    const std::string x10 = "        10";
    // A folder without any slot folder is no game folder at all.
    const std::string kNoSlots =
        "no save slots (SAVE0..SAVE5) in {dir}; run it in the game's DAGGER folder or name that folder with -C";
    const std::string name3 = "SAVE3/SAVENAME.TXT: ", tree0 = "{dir}/SAVE0/SAVETREE.DAT: ";
    std::vector<BrokenGame> games = {
        {"good", GoodGame, good, x10, 1, "Longsword"},
        {"empty folder", [](GameDir&) {}, {}, "?", -1, "Not found once", "", kNoSlots, kNoSlots},
        {"slot 3 missing", [](GameDir& g) { GoodGame(g), fs::remove_all(g.SlotDir(3)); }, empty3, x10, 1, "Longsword",
         "no SAVE3 folder"},
        // The installers leave the slot folders empty.
        {"name file missing", replaced(3, "SAVENAME.TXT", nullptr), empty3, x10, 1, "Longsword",
         "no SAVENAME.TXT in SAVE3"},
        {"name file is a folder", replaced(3, "SAVENAME.TXT", folder), empty3, x10, 1, "Longsword",
         name3 + "is a directory"},
#ifndef _WIN32
        {"name file is a pipe", replaced(3, "SAVENAME.TXT", pipe), empty3, x10, 1, "Longsword",
         name3 + "not a regular file"},
        {"name file links nowhere", replaced(3, "SAVENAME.TXT", nowhere), empty3, x10, 1, "Longsword",
         name3 + "No such file or directory"},
        {"name file links to itself", replaced(3, "SAVENAME.TXT", itself), empty3, x10, 1, "Longsword",
         name3 + "Too many levels of symbolic links"},
#endif
        {"name file of no bytes", replaced(3, "SAVENAME.TXT", bytes({})), list(""), x10, 1, "Longsword"},
        {"save tree missing", replaced(0, "SAVETREE.DAT", nullptr), good, "?", -1, "Not found once", "",
         "{dir}/SAVE0/Savetree.dat: No such file or directory"},
        {"save tree is a folder", replaced(0, "SAVETREE.DAT", folder), good, "?", -1, "Not found once", "",
         tree0 + "is a directory"},
#ifndef _WIN32
        {"save tree is a pipe", replaced(0, "SAVETREE.DAT", pipe), good, "?", -1, "Not found once", "",
         tree0 + "not a regular file"},
        {"save tree is a device", replaced(0, "SAVETREE.DAT", device), good, "?", -1, "Not found once", "",
         tree0 + "not a regular file"},
        {"save tree links to itself", replaced(0, "SAVETREE.DAT", itself), good, "?", -1, "Not found once", "",
         tree0 + "Too many levels of symbolic links"},
#endif
        {"save tree of one byte", replaced(0, "SAVETREE.DAT", bytes({'L'})), good, "?", -1, "Not found once", "",
         tree0 + "too short to hold the player's position"},
        {"save tree of 15 bytes", replaced(0, "SAVETREE.DAT", bytes(Bytes(15, 0xFF))), good, "?", -1, "Not found once",
         "", tree0 + "too short to hold the player's position"},
        {"save tree of 16 bytes", replaced(0, "SAVETREE.DAT", bytes(Bytes(16, 0xFF))), good, "        -1", 0,
         "Not found once"},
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
         std::vector<std::string>(6, "low"), "        -7", 1, "Long shirt"},
        {"records running past the end", SpoiltRecords([](RecordTree& t) { t.Word(4000); }), good, x10, 1, "Longsword"},
        {"records with a negative length", SpoiltRecords([](RecordTree& t) {
             t.Word(-9), t.Item("Ring", {900000, 0, 0}, 3);
         }),
         good, x10, 1, "Longsword"},
        {"records of another version", SpoiltRecords([](RecordTree& t) { PutLong(t.bytes(), 0, 0x125); }), good, x10, 1,
         "Longsword"},
    };
#ifdef __linux__
    // Regular files whose every read fails: a process's own memory, read
    // where no page is mapped.
    const Make failing = [](const fs::path& p) { fs::create_symlink("/proc/self/mem", p); };
    games.push_back({"name file whose reads fail", replaced(3, "SAVENAME.TXT", failing), empty3, x10, 1, "Longsword",
                     name3 + "Input/output error"});
    games.push_back({"save tree whose reads fail", replaced(0, "SAVETREE.DAT", failing), good, "?", -1,
                     "Not found once", "", tree0 + "Input/output error"});
#endif
    return games;
}

}  // namespace tarnholt::test
