// Writes the seed corpus of the map's fuzz targets from the archive writer:
//     write_map_corpus FUZZ_CORPUS_DIR
// (fuzz/corpus), into its bsa/, dungeon/ and block/ folders.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "mapwriter.h"

using namespace tarnholt::test;

namespace {

// Creates the folder with its parents and replaces a seed of the same name, so a second run leaves
// no stale bytes behind. Binary mode keeps newline bytes from being translated on Windows.
void Write(const std::filesystem::path& dir, const char* name, const MapBytes& bytes) {
    std::filesystem::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Both towns and dungeons pair a short name with one of exactly 32 characters, so keep that length
// when renaming.
MapsRegion Region() {
    MapsRegion r;
    r.names = {"Harrowgate", "Ravensholt Lanternwatch Hospices"};
    r.types = {0, 7};
    r.towns = {{"Harrowgate", 1, 2, 3, 4, 0, {}}, {"Ravensholt Lanternwatch Hospices", 5, 6, 7, 8, 1, {}}};
    LocationEntry a{"Greymoor Deep", 40960, 512, 81920, 13, 0, {{0, 0, 71, true, 0}}};
    // Differs from the first dungeon by having three blocks instead of one, with negative
    // coordinates and the number 1023 among them.
    LocationEntry b{"Vault of the Nine Lanterns Below",
                    100000,
                    0,
                    200000,
                    14,
                    2,
                    {{-2, 1, 3, false, 4}, {0, 0, 71, true, 0}, {1, -1, 1023, false, 5}}};
    r.dungeons = {a, b};
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FUZZ_CORPUS_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const MapsRegion region = Region();
    // Empty lists stand between and after the filled ones, and 12345 occurs in two lists. The same
    // bytes serve below inside an archive and alone as two-rooms.
    const MapBytes block = RdbBlock({{{100, -64, 200, 12345}, {300, 0, 400, 7}}, {}, {{1500, 128, 1600, 12345}}, {}});
    Write(root / "bsa", "maps", MapsArchive({region}));
    Write(root / "bsa", "blocks", NameArchive({{"N0000071.RDB", block}, {"B0000003.RDB", RdbBlock({{{1, 2, 3, 4}}})}}));
    Write(root / "bsa", "numbers", NumberArchive({{7, MapBytes(9, 1)}, {900, MapBytes(3, 2)}}));
    Write(root / "bsa", "empty", NameArchive({}));
    // The region archived whole in bsa/maps is written here again, one table per file.
    Write(root / "dungeon", "mapditem", MapDItem(region.dungeons));
    Write(root / "dungeon", "mappitem", MapPItem(region.towns));
    Write(root / "dungeon", "mapnames", MapNames(region.names));
    Write(root / "dungeon", "maptable", MapTable(region.types));
    Write(root / "block", "two-rooms", block);
    Write(root / "block", "one-light", RdbBlock({{{1024, 0, 1024, 0, 2}}}));
    Write(root / "block", "empty", RdbBlock({}));
    return 0;
}
