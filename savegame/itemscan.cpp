#include "savegame/itemscan.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "savegame/printable.h"
#include "savegame/savetree.h"

namespace tarnholt {

bool IsNear(const MapPos& item, const MapPos& player) {
    const auto dx = Delta(item.X, player.X);
    const auto dy = Delta(item.Y, player.Y);
    return dx > -kNearLimit && dx < kNearLimit && dy > -kNearLimit && dy < kNearLimit;
}

namespace {

// Enough look-back to reach the position group of a name ending at the current
// byte: 63 name bytes plus the 64 before the name.
constexpr std::size_t kCarry = 128;
static_assert(kCarry >= kMaxRun + kGroupBeforeName);

}  // namespace

Result<ScanSummary> ScanNearItems(ByteSource& source, const ItemCallback& near, ReadOptions options) {
    auto player = ReadPlayerPos(source);
    if (!player) return player.error();
    ScanSummary summary{*player, std::nullopt};

    const std::size_t block = std::max<std::size_t>(options.blockSize, 1);
    std::vector<std::uint8_t> buf(kCarry + block);
    std::int64_t bufStart = 0;  // file offset of buf[0]
    std::size_t have = 0;
    std::size_t runLen = 0;

    // A run of runLen bytes has just ended at buf[end] (or at the end of file).
    auto judge = [&](std::size_t end) {
        if (runLen < kMinRun) return;
        const std::size_t first = end - runLen;
        const std::int64_t offset = bufStart + static_cast<std::int64_t>(first);
        if (offset < kGroupBeforeName) return;
        const MapPos pos = ReadPositionGroup(buf.data() + first - kGroupBeforeName);
        summary.lastJudged = pos;
        if (IsNear(pos, summary.player))
            near(FoundItem{std::string(reinterpret_cast<const char*>(buf.data() + first), runLen), offset, pos});
    };

    for (;;) {
        const std::size_t keep = std::min(kCarry, have);
        std::memmove(buf.data(), buf.data() + have - keep, keep);
        bufStart += static_cast<std::int64_t>(have - keep);
        have = keep;

        auto got = source.ReadAt(bufStart + static_cast<std::int64_t>(have), std::span(buf.data() + have, block));
        if (!got) return got.error();
        std::size_t i = have;
        have += *got;

        while (i < have) {
            if (runLen == 0) {
                i += FindFirstPrintable(buf.data() + i, have - i);
                if (i == have) break;
            }
            const std::size_t take = FindFirstNonPrintable(buf.data() + i, std::min(kMaxRun - runLen, have - i));
            runLen += take;
            i += take;
            if (i == have) break;
            // buf[i] ends the run: it is not printable, or the run is full and
            // it belongs to no run even though it is printable.
            judge(i);
            runLen = 0;
            ++i;
        }

        if (*got < block) {
            judge(have);
            return summary;
        }
    }
}

Result<ItemScan> ScanItems(ByteSource& source, ReadOptions options) {
    ItemScan scan;
    auto summary = ScanNearItems(source, [&](const FoundItem& item) { scan.items.push_back(item); }, options);
    if (!summary) return summary.error();
    scan.player = summary->player;
    scan.lastJudged = summary->lastJudged;
    return scan;
}

Result<ItemScan> ScanItems(const std::filesystem::path& gameDir, int slot) {
    auto file = OpenSaveTree(gameDir, slot);
    if (!file) return file.error();
    return ScanItems(*file);
}

}  // namespace tarnholt
