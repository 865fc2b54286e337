#include "savegame/savenames.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "savegame/bytesource.h"
#include "savegame/slotpaths.h"

namespace tarnholt {

Result<std::string> ReadSaveName(ByteSource& file) {
    std::array<std::uint8_t, kSaveNameBytes> bytes{};
    auto got = file.ReadAt(0, bytes);
    if (!got) return got.error();
    // A short file gives what it holds, not end-of-file filler.
    const auto end = std::find(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(*got), std::uint8_t{0});
    return std::string(bytes.begin(), end);
}

SaveList ReadSaveList(const std::filesystem::path& gameDir) {
    SaveList list;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::string text = SlotPathText(kSaveNameFile, slot);
        const auto path = ResolveSlotPath(gameDir, text);
        auto file = ReadOnlyFile::Open(path, PathText(path));
        auto name = file ? ReadSaveName(*file) : Result<std::string>(file.error());
        if (!name) {
            list.entries = {"ERROR !!!!!!!", "Can't find file", text, "Please EXIT."};
            list.failure = name.error();
            return list;
        }
        list.entries.push_back(std::move(*name));
    }
    return list;
}

}  // namespace tarnholt
