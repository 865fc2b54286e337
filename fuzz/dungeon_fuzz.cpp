// A region's MAPDITEM, MAPNAMES, MAPTABLE and MAPPITEM records: whatever the
// bytes, a dungeon's block list fits in the record and names fit their fields.
#include "check.h"
#include "gamedata/maps.h"

using namespace tarnholt;

// Gives the same input bytes to ReadDungeon, ReadMapName, ReadMapType and ReadTown at record
// indexes 0 to 3. A reader may return nothing for any index; only a returned value is held to its
// limits.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemorySource memory(std::vector<std::uint8_t>(data, data + size));
    for (int index = 0; index < 4; ++index) {
        if (const auto dungeon = ReadDungeon(memory, index)) {
            fuzz::Check(dungeon->record.name.size() <= 32, "a name fits its 32 bytes");
            // The bound rearranges to a record of at least 129 + 4n bytes for n blocks: three
            // blocks give 133 + 12 = 145, so the input must hold 141.
            fuzz::Check(133 + 4 * dungeon->blocks.size() <= size + 4, "the block list lies in the record");
            for (const DungeonBlock& b : dungeon->blocks) {
                fuzz::Check(b.file.empty() == (b.kind >= 6), "a block's file exactly when its kind has a letter");
                fuzz::Check(b.file.empty() || b.file.size() == 12, "a block file is 12 characters");
            }
        }
        if (const auto name = ReadMapName(memory, index)) fuzz::Check(name->size() <= 32, "a name fits its 32 bytes");
        if (const auto type = ReadMapType(memory, index)) fuzz::Check(*type >= 0 && *type < 32, "a type of five bits");
        if (const auto town = ReadTown(memory, index, 4))
            fuzz::Check(town->name.size() <= 32, "a name fits its 32 bytes");
    }
    return 0;
}
