// The player's yaw from the movement record's root.

#include "savegame/playerfacing.h"

#include <array>

#include "savegame/records.h"

namespace tarnholt {

Result<std::optional<std::int16_t>> ReadPlayerYaw(ByteSource& tree) {
    std::optional<std::int64_t> at;
    const RecordFilter wanted = [&](const Record& r) { return !at && r.type == record_type::kMovement && r.hasRoot; };
    const RecordCallback each = [&](const Record& r) {
        if (!at) at = r.dataOffset() + kYawAt;
    };
    const auto walk = WalkRecords(tree, wanted, each);
    if (!walk) return walk.error();
    // A file whose records do not read has no movement record to trust.
    if (walk->unreadable || !at) return std::optional<std::int16_t>{};
    std::array<std::uint8_t, 2> bytes{};
    const auto got = tree.ReadAt(*at, bytes);
    if (!got) return got.error();
    if (*got < bytes.size()) return std::optional<std::int16_t>{};
    return std::optional<std::int16_t>{static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8))};
}

}  // namespace tarnholt
