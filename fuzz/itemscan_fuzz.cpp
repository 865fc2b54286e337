// Fuzz target for the item scan, held to the plain reference reading.
#include "check.h"
#include "reference.h"
#include "savegame/bytesource.h"
#include "savegame/itemscan.h"

using namespace tarnholt;

// The first byte picks the block size, so that names meet block edges at
// every offset; the rest is the save tree. The vector and the plain code are
// both held to the plain reading.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t block = 1 + data[0] % 160;
    ++data;
    --size;
    const auto plain = reference::ScanItems(fuzz::AsFile(data, size).get());
    for (const ReadOptions options : {ReadOptions{block, false}, ReadOptions{block, true}, ReadOptions{}}) {
        MemorySource memory(std::vector<std::uint8_t>(data, data + size));
        const auto scan = ScanItems(memory, options);
        fuzz::Check(scan.ok() == plain.has_value(), "fails exactly when too short");
        if (!scan) continue;
        fuzz::Check(scan->player == plain->player, "same player");
        fuzz::Check(scan->items == plain->items, "same items");
        fuzz::Check(scan->lastJudged == plain->lastJudged, "same last judged position");
    }
    return 0;
}
