// The item scan's pass over the save tree in blocks.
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

using Bits = std::uint64_t (*)(const std::uint8_t*);

// One pass over the file in blocks. Between blocks only the look-back and the
// run in progress survive, so memory is one block whatever the file's size.
template <Bits PrintableBits>
class Scanner {
public:
    Scanner(ScanSummary& summary, const ItemCallback& near) : summary_(summary), near_(near) {}

    Result<ScanSummary> Run(ByteSource& source, std::size_t block) {
        std::vector<std::uint8_t> buf(kCarry + block);
        p_ = buf.data();
        for (;;) {
            const std::size_t keep = std::min(kCarry, have_);
            const std::size_t drop = have_ - keep;
            std::memmove(p_, p_ + drop, keep);
            bufStart_ += static_cast<std::int64_t>(drop);
            i_ -= drop;
            if (inRun_) runFirst_ -= drop;
            have_ = keep;

            auto got = source.ReadAt(bufStart_ + static_cast<std::int64_t>(have_), std::span(p_ + have_, block));
            if (!got) return got.error();
            have_ += *got;
            Block();
            if (*got < block) {
                if (inRun_) Judge(runFirst_, have_ - runFirst_);
                return summary_;
            }
        }
    }

private:
    // One byte the plain way: for a run carried over from the last block, and
    // for the block's last bytes, too few for a mask and the one after it.
    void Step() {
        if (!inRun_) {
            if (IsPrintable(p_[i_])) {
                inRun_ = true;
                runFirst_ = i_;
            }
        } else if (i_ - runFirst_ == kMaxRun || !IsPrintable(p_[i_])) {
            // This byte ends the run; after a full run it belongs to no run.
            Judge(runFirst_, i_ - runFirst_);
            inRun_ = false;
        }
        ++i_;
    }

    void Block() {
        while (inRun_ && i_ < have_) Step();
        // 64 bytes at a time, with the next 64 in hand for runs that go on. Bit
        // k of `starts` marks four printable bytes from base + k. Every byte
        // before i_ is settled and a run begins at i_ or after a byte that ended
        // one, so the first marked bit at or after i_ is where the next run of
        // four or more begins. Shorter runs are never judged: they pass unseen.
        std::size_t base = i_;
        if (base + 2 * 64 <= have_) {
            std::size_t i = i_;
            std::uint64_t cur = PrintableBits(p_ + base);
            for (; base + 2 * 64 <= have_; base += 64) {
                const std::uint64_t next = PrintableBits(p_ + base + 64);
                std::uint64_t starts =
                    cur & ((cur >> 1) | (next << 63)) & ((cur >> 2) | (next << 62)) & ((cur >> 3) | (next << 61));
                if (i > base) starts &= ~std::uint64_t{0} << (i - base);
                while (starts) {
                    const auto at = static_cast<unsigned>(std::countr_zero(starts));
                    // The run's bytes as bits from its first; at most 63 long,
                    // it cannot reach past `next`.
                    const std::uint64_t run = at == 0 ? cur : (cur >> at) | (next << (64 - at));
                    const auto len = std::min<std::size_t>(static_cast<std::size_t>(std::countr_zero(~run)), kMaxRun);
                    Judge(base + at, len);
                    // Past the byte that ended the run, or the one after a full run.
                    i = base + at + len + 1;
                    if (i >= base + 64) break;
                    starts &= ~std::uint64_t{0} << (i - base);
                }
                cur = next;
            }
            i_ = std::max(i, base);
        }
        while (i_ < have_) Step();
    }

    void Judge(std::size_t first, std::size_t len) {
        if (len < kMinRun) return;
        const std::int64_t offset = bufStart_ + static_cast<std::int64_t>(first);
        if (offset < kGroupBeforeName) return;
        const MapPos pos = ReadPositionGroup(p_ + first - kGroupBeforeName);
        summary_.lastJudged = pos;
        if (IsNear(pos, summary_.player))
            near_(FoundItem{std::string(reinterpret_cast<const char*>(p_ + first), len), offset, pos});
    }

    ScanSummary& summary_;
    const ItemCallback& near_;
    std::uint8_t* p_ = nullptr;
    std::int64_t bufStart_ = 0;  // file offset of p_[0]
    std::size_t have_ = 0;
    std::size_t i_ = 0;  // every byte before p_[i_] is settled
    bool inRun_ = false;
    std::size_t runFirst_ = 0;  // where the run in progress began, when inRun_
};

}  // namespace

Result<ScanSummary> ScanNearItems(ByteSource& source, const ItemCallback& near, ReadOptions options) {
    auto player = ReadPlayerPos(source);
    if (!player) return player.error();
    ScanSummary summary{*player, std::nullopt};
    const std::size_t block = std::max<std::size_t>(options.blockSize, 1);
#if defined(__SSE2__)
    if (!options.portableOnly) return Scanner<sse2::PrintableBits>(summary, near).Run(source, block);
#endif
    return Scanner<portable::PrintableBits>(summary, near).Run(source, block);
}

Result<ItemScan> ScanItems(ByteSource& source, ReadOptions options) {
    ItemScan scan;
    auto summary = ScanNearItems(
        source, [&](const FoundItem& item) { scan.items.push_back(item); }, options);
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
