// The player's place from the save header, SAVEVARS.DAT and MAPS.BSA, and
// the dungeon's blocks from BLOCKS.BSA.

#include "gamedata/place.h"

#include <array>
#include <map>
#include <system_error>

#include "gamedata/regions.h"
#include "savegame/factions.h"
#include "savegame/savetree.h"
#include "savegame/slotpaths.h"

namespace tarnholt {

namespace {

// Works out from a save where the player stands, names the place from the game's archives and
// gathers the block plans of a dungeon. ReadPlace fills a Place step by step: header, region,
// ARENA2, then NameFromMaps. Past the header, a step that fails leaves what is already known and
// puts its reason into the Place instead of returning an error. ReadDungeonMap builds on that
// Place and reads BLOCKS.BSA only once MAPS.BSA has given the dungeon. PlaceText turns a Place
// into one line of words, which ReadDungeonMap also uses to say why there is no map.
std::string_view WhereWords(const SaveWhere& where) {
    if (where.environment == Environment::Dungeon) return "In a dungeon";
    if (where.locationIndex == kWilderness) return "In the wilderness";
    switch (where.environment) {
    case Environment::Outside: return "Outside";
    case Environment::Building: return "In a building";
    default: return "Somewhere the save does not name";
    }
}

// Keeps the error itself beside the words for the player. It returns nothing, so NameFromMaps can
// record a failure and leave in one statement.
void Damaged(Place& place, const ReadError& error, std::string_view what) {
    place.dataError = error;
    place.missing = "The place's name is not known: " + std::string(what) + " does not read";
}

// Needs place.region set and a location index other than kWilderness, since it dereferences the
// one and looks up records with the other. ReadPlace checks both before it calls.
void NameFromMaps(Place& place, ReadOnlyFile& file) {
    auto maps = BsaArchive::Open(file);
    if (!maps) return Damaged(place, maps.error(), "MAPS.BSA");
    const int index = place.where.locationIndex;
    if (place.where.environment == Environment::Dungeon) {
        auto record = RegionRecord(*maps, "MAPDITEM", *place.region);
        if (!record) return Damaged(place, record.error(), "MAPS.BSA");
        auto dungeon = ReadDungeon(*record, index);
        if (!dungeon) return Damaged(place, dungeon.error(), "MAPS.BSA");
        // The name is copied out before the next line moves the dungeon away; the other way round
        // it would be read from a moved-from record.
        place.name = dungeon->record.name;
        place.dungeon = std::move(*dungeon);
        return;
    }
    auto names = RegionRecord(*maps, "MAPNAMES", *place.region);
    if (!names) return Damaged(place, names.error(), "MAPS.BSA");
    auto name = ReadMapName(*names, index);
    if (!name) return Damaged(place, name.error(), "MAPS.BSA");
    place.name = std::move(*name);
    auto table = RegionRecord(*maps, "MAPTABLE", *place.region);
    if (!table) return Damaged(place, table.error(), "MAPS.BSA");
    auto type = ReadMapType(*table, index);
    if (!type) return Damaged(place, type.error(), "MAPS.BSA");
    place.locationType = *type;
}

}  // namespace

std::optional<std::filesystem::path> FindArena2(const std::filesystem::path& gameDir) {
    const auto path = ResolveSlotPath(gameDir, "ARENA2");
    std::error_code ec;
    // With an error code the test does not throw: a folder that cannot be examined counts as
    // absent.
    if (!std::filesystem::is_directory(path, ec)) return std::nullopt;
    return path;
}

Result<SaveWhere> ReadSaveWhere(ByteSource& tree) {
    // One read of three bytes from offset 16 covers both fields: b[0] and b[1] are the location
    // index at 16, low byte first, and b[2] is the environment at 18.
    std::array<std::uint8_t, 3> b{};
    auto read = ReadExactly(tree, kLocationIndexOffset, b, "its header, before the player's location");
    if (!read) return read.error();
    SaveWhere where;
    where.locationIndex = Le16(b.data());
    // The range is tested before the cast, so a byte such as 0 or 7 leaves Environment::Unknown
    // and no value outside the enum gets in.
    if (b[2] >= 1 && b[2] <= 3) where.environment = static_cast<Environment>(b[2]);
    return where;
}

Result<std::optional<int>> ReadRegion(ByteSource& saveVars) {
    std::array<std::uint8_t, 1> b{};
    auto got = saveVars.ReadAt(kRegionOffset, b);
    if (!got) return got.error();
    // A read of 0 bytes means the file ends before the region byte. Turning away numbers from
    // kRegionCount up is what lets ReadPlace dereference RegionName's answer without a test.
    if (*got == 0 || b[0] >= kRegionCount) return std::optional<int>();
    return std::optional<int>(b[0]);
}

Result<Place> ReadPlace(const std::filesystem::path& gameDir, int slot, ByteSource& tree) {
    auto where = ReadSaveWhere(tree);
    if (!where) return where.error();
    Place place;
    place.where = *where;

    const auto varsPath = ResolveSlotPath(gameDir, SlotPathText(kSaveVarsFile, slot));
    // A SAVEVARS.DAT that does not open or read is no error here: the region just stays unset, and
    // the check further down gives the reason if the name needs it.
    if (auto vars = ReadOnlyFile::Open(varsPath, PathText(varsPath))) {
        // The first test asks whether the read worked, the second whether it found a region; only
        // after both is the double dereference a number.
        if (auto region = ReadRegion(*vars); region && *region) {
            place.region = **region;
            place.regionName = std::string(*RegionName(**region));
        }
    }
    const auto arena2 = FindArena2(gameDir);
    place.arena2 = arena2.has_value();

    if (place.where.environment == Environment::Unknown) {
        place.missing = "The save does not say whether the player is outside, in a building or in a dungeon";
        return place;
    }
    // Outside any location there is no name to look up, so this is a complete answer and missing
    // stays empty, except in a dungeon. It comes before the ARENA2 and region checks so that a
    // save in the wilderness does not ask for files it has no need of.
    if (place.where.locationIndex == kWilderness) {
        if (place.where.environment == Environment::Dungeon) place.missing = "The save names no dungeon";
        return place;
    }
    if (!place.arena2) {
        place.missing = "The place's name needs the game's ARENA2 folder beside the saves";
        return place;
    }
    // This must stay ahead of NameFromMaps, which picks its MAPS.BSA records by region.
    if (!place.region) {
        place.missing = "The place's name needs the region, from the slot's SAVEVARS.DAT";
        return place;
    }
    const auto mapsPath = ResolveSlotPath(gameDir, kMapsFile);
    auto maps = ReadOnlyFile::Open(mapsPath, PathText(mapsPath));
    if (!maps) {
        // A folder without its archive, or one that may not be read, is as
        // good as none: the player is told what is needed, and why.
        place.arena2 = false;
        place.mapsUnopened = maps.error();
        place.missing = "The place's name needs the game's ARENA2 folder beside the saves (" + maps.error().path +
                        ": " + maps.error().reason + ")";
        return place;
    }
    NameFromMaps(place, *maps);
    return place;
}

Result<Place> ReadPlace(const std::filesystem::path& gameDir, int slot) {
    auto tree = OpenSaveTree(gameDir, slot);
    if (!tree) return tree.error();
    return ReadPlace(gameDir, slot, *tree);
}

std::string PlaceText(const Place& place) {
    std::string text(WhereWords(place.where));
    const bool named = place.name && !place.name->empty();
    if (named) text += ": " + *place.name;
    // The separator depends on what stands before it. In the wilderness with no name the region
    // follows a colon, "In the wilderness: Dwynnen"; otherwise it follows a comma, "In a dungeon,
    // Wayrest". A dungeon never counts as wilderness here, whatever its index, to agree with
    // WhereWords.
    const bool wilderness = place.where.environment != Environment::Dungeon && place.where.locationIndex == kWilderness;
    if (!place.regionName.empty()) text += (named || !wilderness ? ", " : ": ") + place.regionName;
    return text;
}

Result<DungeonMap> ReadDungeonMap(const std::filesystem::path& gameDir, int slot, ByteSource& tree) {
    auto place = ReadPlace(gameDir, slot, tree);
    if (!place) return place.error();
    DungeonMap map;
    map.place = std::move(*place);
    const Place& p = map.place;
    if (p.where.environment != Environment::Dungeon) {
        std::string where = PlaceText(p);
        where[0] = static_cast<char>(where[0] - 'A' + 'a');  // every WhereWords starts with a capital
        map.why = "The map draws dungeons; this save is " + where;
        return map;
    }
    // ReadPlace also clears arena2 when the folder is there but MAPS.BSA does not open;
    // mapsUnopened then holds the path and reason to add.
    if (!p.arena2) {
        map.why = kNeedsArena2;
        if (p.mapsUnopened) map.why += " (" + p.mapsUnopened->path + ": " + p.mapsUnopened->reason + ")";
        return map;
    }
    if (!p.dungeon) {
        map.why = p.missing.empty() ? "The save names no dungeon" : p.missing;
        return map;
    }
    const auto blocksPath = ResolveSlotPath(gameDir, kBlocksFile);
    auto file = ReadOnlyFile::Open(blocksPath, PathText(blocksPath));
    std::optional<BsaArchive> blocks;
    // A failure to open BLOCKS.BSA is held here and not returned, so that the loop can still make
    // one plan for each block.
    std::optional<ReadError> blocksError;
    if (!file) {
        blocksError = file.error();
    } else if (auto archive = BsaArchive::Open(*file)) {
        blocks = *archive;
    } else {
        blocksError = archive.error();
    }
    // A dungeon uses many blocks more than once; each is read once.
    std::map<std::string, BlockPlan> read;
    for (const DungeonBlock& block : p.dungeon->blocks) {
        BlockPlan plan;
        if (blocksError) {
            plan.error = blocksError;
        } else if (block.file.empty()) {
            plan.error =
                ReadError{PathText(blocksPath), "block kind " + std::to_string(block.kind) + " names no block file"};
        } else if (auto known = read.find(block.file); known != read.end()) {
            plan = known->second;
        } else {
            // blocks has a value here: it is unset only when blocksError is set, and the first
            // branch has taken that case.
            auto found = blocks->Find(block.file);
            // Find has two ways to fail: an error from the archive, or a good search that finds no
            // such record. Each gets its own message.
            if (!found) {
                plan.error = found.error();
            } else if (!*found) {
                plan.error = ReadError{PathText(blocksPath), "holds no " + block.file};
            } else {
                RecordSource rdb(*file, **found, PathText(blocksPath) + ", " + block.file);
                auto objects = ReadBlockObjects(rdb);
                if (objects)
                    plan.objects = std::move(*objects);
                else
                    plan.error = objects.error();
            }
            // Failed plans are kept too, so a missing block used ten times is searched for once.
            // The copy goes in before plan is moved into map.plans below.
            read.emplace(block.file, plan);
        }
        map.plans.push_back(std::move(plan));
    }
    return map;
}

Result<DungeonMap> ReadDungeonMap(const std::filesystem::path& gameDir, int slot) {
    auto tree = OpenSaveTree(gameDir, slot);
    if (!tree) return tree.error();
    return ReadDungeonMap(gameDir, slot, *tree);
}

}  // namespace tarnholt
