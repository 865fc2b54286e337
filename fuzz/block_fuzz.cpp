// An .RDB block: whatever the bytes, its object lists end, within the bound.
#include "check.h"
#include "gamedata/blocks.h"

using namespace tarnholt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemorySource memory(std::vector<std::uint8_t>(data, data + size));
    if (const auto objects = ReadBlockObjects(memory)) {
        fuzz::Check(objects->size() <= kMaxBlockObjects, "no more objects than the bound");
        fuzz::Check(objects->size() * 25 <= size, "each object is 25 bytes of the block");
    }
    return 0;
}
