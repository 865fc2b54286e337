#include "savegame/savenames.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "savegame/bytesource.h"
#include "savegame/slotpaths.h"

namespace tarnholt {

namespace {

Result<std::string> ReadSaveName(const std::filesystem::path& path, const std::string& shown) {
    auto file = ReadOnlyFile::Open(path, shown);
    if (!file) return file.error();
    std::array<std::uint8_t, kSaveNameBytes> bytes{};
    auto got = file->ReadAt(0, bytes);
    if (!got) return got.error();
    // A short file gives what it holds; the name ends at its first zero byte.
    const auto end = std::find(bytes.begin(), bytes.begin() + *got, std::uint8_t{0});
    return std::string(bytes.begin(), end);
}

}  // namespace

SaveList ReadSaveList(const std::filesystem::path& gameDir) {
    SaveList list;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::string text = SlotPathText(kSaveNameFile, slot);
        const auto path = ResolveSlotPath(gameDir, text);
        auto name = ReadSaveName(path, path.string());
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
