// The window's "Find Items" list without the window, for its peak memory:
//
//     tarnholt_list_memory GAME_DIR
//     tarnholt_list_memory --empty
//
// --empty fills the model with no rows: what the program takes before any
// list, mostly the pages of the Qt libraries it loads.
// Reads slot 0's list as the window does, filling the table model's rows
// from the core's callback, then prints how many rows it holds.

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "app/items/itemtablemodel.h"
#include "savegame/itemlist.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s GAME_DIR | --empty\n", argv[0]);
        return 2;
    }
    if (std::string_view(argv[1]) == "--empty") {
        tarnholt::ItemTableModel model;
        model.setRows({}, {}, false);
        std::printf("%d rows\n", model.rowCount());
        return 0;
    }
    tarnholt::ItemRows rows;
    auto list = tarnholt::ListNearItems(
        std::filesystem::path(argv[1]), 0, [&](const tarnholt::ListedItem& row) { rows.add(row); },
        [&](const tarnholt::MapPos& player) { rows.setPlayer(player); });
    if (!list) {
        std::fprintf(stderr, "%s: %s\n", list.error().path.c_str(), list.error().reason.c_str());
        return 2;
    }
    tarnholt::ItemTableModel model;
    model.setRows(std::move(rows), list->scan.player, list->hasRecords());
    std::printf("%d rows\n", model.rowCount());
    return 0;
}
