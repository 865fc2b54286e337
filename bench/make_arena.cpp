// Writes a game directory whose ARENA2 archives are as large as asked, for
// the map's peak memory:
//
//     tarnholt_make_arena OUT_DIR MEGABYTES
//
// OUT_DIR gets SAVE0 (a name, a save tree of no records whose header puts
// the player in dungeon 0, and a SAVEVARS.DAT naming region 0) and ARENA2
// with MAPS.BSA and BLOCKS.BSA, each with a filler record of half the size
// before the records the map reads, written in pieces so that it never sits
// in memory. The needed records are the same whatever the size.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "mapwriter.h"

using namespace tarnholt::test;

namespace {

void WriteAll(const std::filesystem::path& path, const MapBytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A name archive whose first record is `filler` bytes long, then `records`.
void WriteArchive(const std::filesystem::path& path, std::uint64_t filler, const std::vector<ArchiveRecord>& records) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    MapBytes header(4);
    Put16(header, 0, static_cast<std::uint16_t>(records.size() + 1));
    Put16(header, 2, 0x0100);
    out.write(reinterpret_cast<const char*>(header.data()), 4);
    const std::vector<char> piece(1 << 20, 0x5A);
    for (std::uint64_t left = filler; left > 0;) {
        const std::uint64_t n = std::min<std::uint64_t>(left, piece.size());
        out.write(piece.data(), static_cast<std::streamsize>(n));
        left -= n;
    }
    for (const auto& r : records)
        out.write(reinterpret_cast<const char*>(r.data.data()), static_cast<std::streamsize>(r.data.size()));
    MapBytes directory;
    const auto entry = [&](const std::string& name, std::uint64_t size) {
        const std::size_t at = directory.size();
        directory.resize(at + 18);
        PutText(directory, at, name, 14);
        Put32(directory, at + 14, static_cast<std::uint32_t>(size));
    };
    entry("FILLER.000", filler);
    for (const auto& r : records) entry(r.name, r.data.size());
    out.write(reinterpret_cast<const char*>(directory.data()), static_cast<std::streamsize>(directory.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUT_DIR MEGABYTES\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const std::uint64_t half = std::strtoull(argv[2], nullptr, 10) << 19;  // half of the megabytes
    std::filesystem::create_directories(dir / "SAVE0");
    std::filesystem::create_directories(dir / "ARENA2");

    MapBytes name(33, 0);
    PutText(name, 0, "Map benchmark", 32);
    WriteAll(dir / "SAVE0" / "SAVENAME.TXT", name);
    // Header (version, the player at 1024,1024 of block 0,0, dungeon 0,
    // environment 3), no buildings, two empty trees, no links.
    MapBytes tree(19 + 4 + 4 + 4 + 4 + 4, 0);
    Put32(tree, 0, 0x126);
    Put32(tree, 4, 1024);
    Put32(tree, 12, 1024);
    tree[18] = 3;
    WriteAll(dir / "SAVE0" / "SAVETREE.DAT", tree);
    WriteAll(dir / "SAVE0" / "SAVEVARS.DAT", MapBytes(6096, 0));

    LocationEntry dungeon{"Benchmark Deep", 0, 0, 0, 1, 0, {}};
    std::vector<ArchiveRecord> blocks;
    for (int i = 0; i < 32; ++i) {
        dungeon.blocks.push_back({static_cast<std::int8_t>(i % 8 - 4), static_cast<std::int8_t>(i / 8 - 2),
                                  static_cast<std::uint16_t>(i), i == 0, 0});
        std::vector<ModelObject> models;
        for (int m = 0; m < 64; ++m) models.push_back({m * 32, 0, m * 32, static_cast<std::uint32_t>(1000 + m)});
        char file[16];
        std::snprintf(file, sizeof file, "N%07d.RDB", i);
        blocks.push_back({file, RdbBlock({models, models, models, models})});
    }
    MapsRegion region;
    region.names = {"Benchmark Deep"};
    region.types = {4};
    region.towns = {dungeon};
    region.dungeons = {dungeon};
    const MapBytes maps = MapsArchive({region});
    // The region's four records, as MapsArchive lays them, after the filler.
    std::vector<ArchiveRecord> mapRecords = {{"MAPPITEM.000", MapPItem(region.towns)},
                                             {"MAPDITEM.000", MapDItem(region.dungeons)},
                                             {"MAPTABLE.000", MapTable(region.types)},
                                             {"MAPNAMES.000", MapNames(region.names)}};
    WriteArchive(dir / "ARENA2" / "MAPS.BSA", half, mapRecords);
    WriteArchive(dir / "ARENA2" / "BLOCKS.BSA", half, blocks);
    return 0;
}
