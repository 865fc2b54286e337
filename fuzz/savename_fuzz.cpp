#include <algorithm>
#include <string>

#include "check.h"
#include "savegame/bytesource.h"
#include "savegame/savenames.h"

using namespace tarnholt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemorySource file(std::vector<std::uint8_t>(data, data + size));
    const auto name = ReadSaveName(file);
    fuzz::Check(name.ok(), "a name file in memory always reads");
    const std::size_t held = std::min<std::size_t>(size, kSaveNameBytes);
    const std::size_t end = std::find(data, data + held, 0) - data;
    fuzz::Check(*name == std::string(reinterpret_cast<const char*>(data), end), "name is the bytes up to a zero");
    return 0;
}
