// The player's position and the opening of a slot's save tree.
#include "savegame/savetree.h"

#include <array>
#include <string>

#include "savegame/slotpaths.h"

namespace tarnholt {

Result<ReadOnlyFile> OpenSaveTree(const std::filesystem::path& gameDir, int slot) {
    // A slot out of range never becomes a path, not even in a message.
    if (!IsSlot(slot)) return ReadError{"save slot " + std::to_string(slot), "no such save slot"};
    const std::string text = SlotPathText(kSaveTreeFile, slot);
    // A slot folder whose files cannot be reached is named itself, not a
    // spelling of its file that may not be on disk.
    if (auto fault = SlotFolderFault(ResolveSlotPath(gameDir, text.substr(0, text.find('\\'))))) return *fault;
    const auto path = ResolveSlotPath(gameDir, text);
    return ReadOnlyFile::Open(path, PathText(path));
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
