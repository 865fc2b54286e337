// Fuzz target for the player's position, held to the plain reference reading.
#include "check.h"
#include "reference.h"
#include "savegame/bytesource.h"
#include "savegame/savetree.h"

using namespace tarnholt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemorySource memory(std::vector<std::uint8_t>(data, data + size));
    const auto pos = ReadPlayerPos(memory);
    const auto plain = reference::PlayerPos(fuzz::AsFile(data, size).get());
    fuzz::Check(pos.ok() == plain.has_value(), "refused exactly when too short");
    if (pos) fuzz::Check(*pos == *plain, "same player position");
    return 0;
}
