#pragma once

// Writes MAPS.BSA and BLOCKS.BSA from their documented layouts, for the
// tests, the fuzz corpus and the benchmarks: a name-directory archive, a
// region's MAPNAMES, MAPTABLE, MAPPITEM and MAPDITEM, and .RDB blocks whose
// object lists hold models. Nothing here reads; every offset is written out.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace tarnholt::test {

using MapBytes = std::vector<std::uint8_t>;

inline void Put16(MapBytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void Put32(MapBytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void Add32(MapBytes& b, std::uint32_t v) {
    b.resize(b.size() + 4);
    Put32(b, b.size() - 4, v);
}
// A name in a fixed field: cut to the field, NUL padded, no NUL when it fills it.
inline void PutText(MapBytes& b, std::size_t at, const std::string& text, std::size_t field) {
    std::memset(b.data() + at, 0, field);
    std::memcpy(b.data() + at, text.data(), std::min(text.size(), field));
}

struct ArchiveRecord {
    std::string name;  // up to 14 bytes
    MapBytes data;
};

// A BSA archive with a name directory: count and type, the records back to
// back, the directory of 18-byte entries at the end.
inline MapBytes NameArchive(const std::vector<ArchiveRecord>& records) {
    MapBytes out(4);
    Put16(out, 0, static_cast<std::uint16_t>(records.size()));
    Put16(out, 2, 0x0100);
    for (const auto& r : records) out.insert(out.end(), r.data.begin(), r.data.end());
    for (const auto& r : records) {
        const std::size_t at = out.size();
        out.resize(at + 18);
        PutText(out, at, r.name, 14);
        Put32(out, at + 14, static_cast<std::uint32_t>(r.data.size()));
    }
    return out;
}

// A number-directory archive: ids instead of names.
inline MapBytes NumberArchive(const std::vector<std::pair<std::uint32_t, MapBytes>>& records) {
    MapBytes out(4);
    Put16(out, 0, static_cast<std::uint16_t>(records.size()));
    Put16(out, 2, 0x0200);
    for (const auto& r : records) out.insert(out.end(), r.second.begin(), r.second.end());
    for (const auto& r : records) {
        Add32(out, r.first);
        Add32(out, static_cast<std::uint32_t>(r.second.size()));
    }
    return out;
}

struct BlockEntry {
    std::int8_t x = 0;
    std::int8_t z = 0;
    std::uint16_t number = 0;
    bool start = false;
    int kind = 0;  // index into "NWLSBM"
};

struct LocationEntry {
    std::string name;
    std::int32_t x = 0, height = 0, z = 0;  // the origin
    std::uint16_t locationId = 0;
    std::uint32_t doors = 0;
    std::vector<BlockEntry> blocks;  // a dungeon's
};

// A location record: the doors, the 119-byte header (the 71-byte root with
// X at +7, height at +11, north at +15, the location id at +33; the name at
// +71); for a dungeon the block count at +122 and the blocks from +129.
inline MapBytes LocationRecordBytes(const LocationEntry& l, bool dungeon) {
    MapBytes out(4 + 6 * l.doors);
    Put32(out, 0, l.doors);
    const std::size_t h = out.size();
    out.resize(h + (dungeon ? 129 + 4 * l.blocks.size() : 119));
    Put32(out, h + 7, static_cast<std::uint32_t>(l.x));
    Put32(out, h + 11, static_cast<std::uint32_t>(l.height));
    Put32(out, h + 15, static_cast<std::uint32_t>(l.z));
    Put16(out, h + 33, l.locationId);
    PutText(out, h + 71, l.name, 32);
    if (dungeon) {
        out[h + 122] = static_cast<std::uint8_t>(l.blocks.size());
        for (std::size_t i = 0; i < l.blocks.size(); ++i) {
            const BlockEntry& b = l.blocks[i];
            const std::size_t at = h + 129 + 4 * i;
            out[at] = static_cast<std::uint8_t>(b.x);
            out[at + 1] = static_cast<std::uint8_t>(b.z);
            Put16(out, at + 2,
                  static_cast<std::uint16_t>((b.number & 0x3FF) | (b.start ? 0x400 : 0) | ((b.kind & 7) << 11)));
        }
    }
    return out;
}

// MAPDITEM: the count, then per dungeon an offset (from the end of the list)
// and an id whose high half is the exterior's location id; then the records.
inline MapBytes MapDItem(const std::vector<LocationEntry>& dungeons) {
    MapBytes out;
    Add32(out, static_cast<std::uint32_t>(dungeons.size()));
    MapBytes records;
    for (const auto& d : dungeons) {
        Add32(out, static_cast<std::uint32_t>(records.size()));
        Add32(out, (static_cast<std::uint32_t>(d.locationId) << 16) | 1);
        const MapBytes r = LocationRecordBytes(d, true);
        records.insert(records.end(), r.begin(), r.end());
    }
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

// MAPPITEM: one offset a location (no count), then the records.
inline MapBytes MapPItem(const std::vector<LocationEntry>& towns) {
    MapBytes out;
    MapBytes records;
    for (const auto& t : towns) {
        Add32(out, static_cast<std::uint32_t>(records.size()));
        const MapBytes r = LocationRecordBytes(t, false);
        records.insert(records.end(), r.begin(), r.end());
    }
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

inline MapBytes MapNames(const std::vector<std::string>& names) {
    MapBytes out;
    Add32(out, static_cast<std::uint32_t>(names.size()));
    for (const auto& n : names) {
        const std::size_t at = out.size();
        out.resize(at + 32);
        PutText(out, at, n, 32);
    }
    return out;
}

// MAPTABLE: 17 bytes a location; the type in bits 25-29 of +4.
inline MapBytes MapTable(const std::vector<int>& types) {
    MapBytes out(17 * types.size());
    for (std::size_t i = 0; i < types.size(); ++i) {
        Put32(out, 17 * i, static_cast<std::uint32_t>(i) << 20);
        Put32(out, 17 * i + 4, static_cast<std::uint32_t>(types[i] & 31) << 25);
        out[17 * i + 12] = 255;
    }
    return out;
}

inline std::string RegionPart(const char* kind, int region) {
    char name[16];
    std::snprintf(name, sizeof name, "%s.%03d", kind, region);
    return name;
}

// MAPS.BSA with one region's four records.
struct MapsRegion {
    int region = 0;
    std::vector<std::string> names;       // MAPNAMES, also MAPPITEM's count
    std::vector<int> types;               // MAPTABLE
    std::vector<LocationEntry> towns;     // MAPPITEM, one for each name
    std::vector<LocationEntry> dungeons;  // MAPDITEM
};

inline MapBytes MapsArchive(const std::vector<MapsRegion>& regions) {
    std::vector<ArchiveRecord> records;
    for (const auto& r : regions) {
        records.push_back({RegionPart("MAPPITEM", r.region), MapPItem(r.towns)});
        records.push_back({RegionPart("MAPDITEM", r.region), MapDItem(r.dungeons)});
        records.push_back({RegionPart("MAPTABLE", r.region), MapTable(r.types)});
        records.push_back({RegionPart("MAPNAMES", r.region), MapNames(r.names)});
    }
    return NameArchive(records);
}

struct ModelObject {
    std::int32_t x = 0, y = 0, z = 0;  // from the block's corner
    std::uint32_t modelId = 0;         // five digits
    std::uint8_t kind = 1;             // 1 model; others get no resource
};

// An .RDB block: width and height (2 × 2) at +4 and +8, the object lists'
// offsets at +12 (9532), 750 model references from +20, then each list's
// objects (25 bytes: next, prev, x, y, z, kind, resource) with a model's
// resource (three rotations and the reference index) after it.
inline MapBytes RdbBlock(const std::vector<std::vector<ModelObject>>& lists) {
    constexpr std::size_t kListsAt = 9532;
    MapBytes out(kListsAt + 4 * 4, 0);
    Put32(out, 4, 2);
    Put32(out, 8, 2);
    Put32(out, 12, kListsAt);
    std::vector<std::uint32_t> models;
    for (std::size_t cell = 0; cell < 4; ++cell) {
        const auto* list = cell < lists.size() ? &lists[cell] : nullptr;
        if (!list || list->empty()) {
            Put32(out, kListsAt + 4 * cell, 0xFFFFFFFF);
            continue;
        }
        Put32(out, kListsAt + 4 * cell, static_cast<std::uint32_t>(out.size()));
        std::size_t prev = 0;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const ModelObject& m = (*list)[i];
            const std::size_t at = out.size();
            out.resize(at + 25 + (m.kind == 1 ? 14 : 0));
            const bool last = i + 1 == list->size();
            Put32(out, at + 4, i == 0 ? 0xFFFFFFFF : static_cast<std::uint32_t>(prev));
            Put32(out, at + 8, static_cast<std::uint32_t>(m.x));
            Put32(out, at + 12, static_cast<std::uint32_t>(m.y));
            Put32(out, at + 16, static_cast<std::uint32_t>(m.z));
            out[at + 20] = m.kind;
            if (m.kind == 1) {
                std::size_t index = 0;
                while (index < models.size() && models[index] != m.modelId) ++index;
                if (index == models.size()) models.push_back(m.modelId);
                Put32(out, at + 21, static_cast<std::uint32_t>(at + 25));
                Put16(out, at + 25 + 12, static_cast<std::uint16_t>(index));
            }
            Put32(out, at, last ? 0xFFFFFFFF : static_cast<std::uint32_t>(out.size()));
            prev = at;
        }
    }
    for (std::size_t i = 0; i < models.size() && i < 750; ++i) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%05u", static_cast<unsigned>(models[i] % 100000));
        std::memcpy(out.data() + 20 + 8 * i, digits, 5);
    }
    return out;
}

}  // namespace tarnholt::test
