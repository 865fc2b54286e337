#include "savegame/savetree.h"

#include <array>

#include "savegame/slotpaths.h"

namespace tarnholt {

std::int32_t ReadLong(const std::uint8_t* b) {
    const std::uint32_t v = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                            (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    return static_cast<std::int32_t>(v);
}

MapPos ReadPositionGroup(const std::uint8_t* b) {
    MapPos pos;
    pos.X = ReadLong(b);
    pos.U = ReadLong(b + 4);
    pos.Y = ReadLong(b + 8);
    return pos;
}

Result<ReadOnlyFile> OpenSaveTree(const std::filesystem::path& gameDir, int slot) {
    const std::string text = SlotPathText(kSaveTreeFile, slot);
    if (!IsSlot(slot)) return ReadError{text, "no such save slot"};
    const auto path = ResolveSlotPath(gameDir, text);
    return ReadOnlyFile::Open(path, path.string());
}

Result<MapPos> ReadPlayerPos(ByteSource& source) {
    std::array<std::uint8_t, kPositionGroupSize> group{};
    auto got = source.ReadAt(kPlayerPosOffset, group);
    if (!got) return got.error();
    if (*got < group.size()) return ReadError{source.Name(), "too short to hold the player's position"};
    return ReadPositionGroup(group.data());
}

Result<MapPos> ReadPlayerPos(const std::filesystem::path& gameDir, int slot) {
    auto file = OpenSaveTree(gameDir, slot);
    if (!file) return file.error();
    return ReadPlayerPos(*file);
}

}  // namespace tarnholt
