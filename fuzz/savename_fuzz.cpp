// Fuzz target for the save names, held to the plain reference reading.
#include <string>

#include "check.h"
#include "reference.h"
#include "savegame/bytesource.h"
#include "savegame/savenames.h"

using namespace tarnholt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemorySource file(std::vector<std::uint8_t>(data, data + size));
    const auto name = ReadSaveName(file);
    fuzz::Check(name.ok(), "a name file in memory always reads");
    fuzz::Check(*name == reference::SaveName(fuzz::AsFile(data, size).get()), "same name as the plain reading");
    return 0;
}
