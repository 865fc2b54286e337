// The save names read from each slot's name file.
#include "savegame/savenames.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <system_error>

#include "savegame/bytesource.h"
#include "savegame/slotpaths.h"
#include "savegame/windowsapi.h"

namespace tarnholt {

Result<std::string> ReadSaveName(ByteSource& file) {
    std::array<std::uint8_t, kSaveNameBytes> bytes{};
    auto got = file.ReadAt(0, bytes);
    if (!got) return got.error();
    // A short file gives what it holds, not end-of-file filler.
    const auto end = std::find(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(*got), std::uint8_t{0});
    return std::string(bytes.begin(), end);
}

namespace {

SaveSlot ReadSaveSlot(const std::filesystem::path& gameDir, int slot) {
    namespace fs = std::filesystem;
    const std::string text = SlotPathText(kSaveNameFile, slot);
    const fs::path folder = ResolveSlotPath(gameDir, text.substr(0, text.find('\\')));
    std::error_code ec;
    // The game's own spelling, for a folder that is not there to spell itself.
    const std::string gameSpelling = "SAVE" + std::to_string(slot);
    if (!fs::exists(fs::symlink_status(folder, ec)))
        return {slot, ReadError{PathText(folder), "no such folder"}, "no " + gameSpelling + " folder"};
    const std::string folderName = PathText(SpeltOnDisk(folder).filename());
    if (auto fault = SlotFolderFault(folder)) {
        std::string why = fault->lasting ? folderName + " is not a folder" : folderName + ": " + fault->reason;
        return {slot, std::move(*fault), std::move(why)};
    }

    const fs::path path = ResolveSlotPath(gameDir, text);
    auto file = ReadOnlyFile::Open(path, PathText(path));
    auto name = file ? ReadSaveName(*file) : Result<std::string>(file.error());
    if (name) return {slot, std::move(name), {}};
    // A slot folder without its name file is what the installers leave.
    std::string why = fs::exists(fs::symlink_status(path, ec))
                          ? PathText(fs::path(folderName) / path.filename()) + ": " + name.error().reason
                          : "no SAVENAME.TXT in " + folderName;
    return {slot, std::move(name), std::move(why)};
}

}  // namespace

std::vector<SaveSlot> ReadSaveSlots(const std::filesystem::path& gameDir) {
    std::vector<SaveSlot> slots;
    for (int slot = 0; slot < kSlotCount; ++slot) slots.push_back(ReadSaveSlot(gameDir, slot));
    return slots;
}

std::string EmptySlotEntry(int slot) { return "(empty slot " + std::to_string(slot) + ")"; }

}  // namespace tarnholt
