// BSA archives read by their directory alone, a few kilobytes at a time.

#include "gamedata/bsa.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace tarnholt {

namespace {

// Finds records in an archive whose directory lies at the end of the file and stores sizes but no
// offsets. Open checks the header, measures the file with SourceLength and works back to where the
// directory starts. Find, FindNumber and At then share Walk, which adds up sizes from the first
// record until its match function accepts an entry. RecordSource presents one record as a source
// of its own, with offsets counted from the record's start.
constexpr std::int64_t kHeaderSize = 4;
constexpr std::size_t kNameEntrySize = kBsaNameSize + 4;
constexpr std::size_t kNumberEntrySize = 8;
// Entries read at once: a few kilobytes, whatever the count.
constexpr int kEntriesAtOnce = 256;

char Fold(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Fold(x) == Fold(y); });
}

std::size_t EntrySize(BsaDirectory type) { return type == BsaDirectory::Names ? kNameEntrySize : kNumberEntrySize; }

}  // namespace

// A text that fills its field has no closing zero, so the search is bounded by the field and all
// of its bytes are then taken.
std::string FixedText(const std::uint8_t* field, std::size_t size) {
    const void* zero = std::memchr(field, 0, size);
    const std::size_t n = zero ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - field) : size;
    return std::string(reinterpret_cast<const char*>(field), n);
}

// Turns a short read into an error, so callers may use the whole buffer once this succeeds; after
// a failure it may be partly filled.
Result<bool> ReadExactly(ByteSource& source, std::int64_t offset, std::span<std::uint8_t> out, std::string_view what) {
    auto got = source.ReadAt(offset, out);
    if (!got) return got.error();
    if (*got < out.size()) return ReadError{source.Name(), "ends inside " + std::string(what)};
    return true;
}

Result<std::int64_t> SourceLength(ByteSource& source) {
    std::array<std::uint8_t, 1> byte{};
    const auto has = [&](std::int64_t at) -> Result<bool> {
        auto got = source.ReadAt(at, byte);
        if (!got) return got.error();
        return *got == 1;
    };
    auto first = has(0);
    if (!first) return first.error();
    if (!*first) return std::int64_t{0};
    // Doubling finds a bound, halving the last byte: some 2·log2(length)
    // one-byte reads, and no call the read-only layer does not have.
    std::int64_t low = 0, high = 1;
    // Afterwards a byte exists at low and none at high, which the halving keeps true until they
    // are neighbours. For 5 bytes, doubling ends with low 4 and high 8; the probes at 6 and 5 find
    // nothing, leaving high at 5, the length.
    for (;;) {
        auto at = has(high);
        if (!at) return at.error();
        if (!*at) break;
        low = high;
        // Tested before doubling, so high stays at 2^62 or below and cannot overflow.
        if (high > (std::int64_t{1} << 61)) return ReadError{source.Name(), "too large to be an archive"};
        high *= 2;
    }
    while (high - low > 1) {
        const std::int64_t mid = low + (high - low) / 2;
        auto at = has(mid);
        if (!at) return at.error();
        (*at ? low : high) = mid;
    }
    return high;
}

Result<BsaArchive> BsaArchive::Open(ByteSource& source) {
    std::array<std::uint8_t, kHeaderSize> header{};
    auto read = ReadExactly(source, 0, header, "the archive's header");
    if (!read) return read.error();
    const auto count = static_cast<std::int16_t>(Le16(header.data()));
    const std::uint16_t type = Le16(header.data() + 2);
    if (count < 0)
        return ReadError{source.Name(), "the archive's record count is negative (" + std::to_string(count) + ")"};
    if (type != static_cast<std::uint16_t>(BsaDirectory::Names) &&
        type != static_cast<std::uint16_t>(BsaDirectory::Numbers))
        return ReadError{source.Name(), "no BSA archive: its directory type is " + std::to_string(type)};
    const auto kind = static_cast<BsaDirectory>(type);
    auto length = SourceLength(source);
    if (!length) return length.error();
    // Ten numbered entries of 8 bytes in a 1000-byte file put the directory at 920, which is also
    // where the records must end.
    const std::int64_t directoryAt = *length - static_cast<std::int64_t>(EntrySize(kind)) * count;
    if (directoryAt < kHeaderSize)
        return ReadError{source.Name(), "its directory of " + std::to_string(count) +
                                            " entries would start before the archive's first byte (the file is " +
                                            std::to_string(*length) + " bytes)"};
    return BsaArchive(source, count, kind, directoryAt);
}

// A record's offset is the header's 4 bytes plus the sizes before it: after records of 100 and 50
// bytes, the third starts at 154. The first match wins, so a later duplicate is not reached. With
// no entries, last is -1 and the result is an empty optional, not an error.
template <class Match>
Result<std::optional<BsaRecord>> BsaArchive::Walk(int stopAt, const Match& match) const {
    const std::size_t entry = EntrySize(type_);
    std::vector<std::uint8_t> chunk(entry * kEntriesAtOnce);
    std::int64_t offset = kHeaderSize;
    const int last = std::min(stopAt, count_ - 1);
    for (int first = 0; first <= last; first += kEntriesAtOnce) {
        const int n = std::min(kEntriesAtOnce, last - first + 1);
        const std::span<std::uint8_t> part(chunk.data(), entry * static_cast<std::size_t>(n));
        auto read = ReadExactly(*source_, directoryAt_ + static_cast<std::int64_t>(entry) * first, part,
                                "its directory (the file changed while read?)");
        if (!read) return read.error();
        for (int i = 0; i < n; ++i) {
            const std::uint8_t* e = part.data() + entry * static_cast<std::size_t>(i);
            // The size is the last four bytes of either kind of entry, so one expression serves
            // both.
            const std::int32_t size = LeI32(e + entry - 4);
            const int index = first + i;
            if (size < 0)
                return ReadError{source_->Name(),
                                 "record " + std::to_string(index) + " of its directory has a negative size"};
            // Checked before the match, so a record that is handed out ends at or before the
            // directory.
            if (offset + size > directoryAt_)
                return ReadError{source_->Name(), "record " + std::to_string(index) +
                                                      " of its directory runs past the records into the directory"};
            if (match(index, e)) return std::optional<BsaRecord>(BsaRecord{offset, size});
            offset += size;
        }
    }
    return std::optional<BsaRecord>();
}

Result<std::optional<BsaRecord>> BsaArchive::Find(std::string_view name) const {
    if (type_ != BsaDirectory::Names) return ReadError{source_->Name(), "its directory holds numbers, not names"};
    return Walk(count_ - 1, [&](int, const std::uint8_t* e) { return SameName(FixedText(e, kBsaNameSize), name); });
}

Result<std::optional<BsaRecord>> BsaArchive::FindNumber(std::uint32_t id) const {
    if (type_ != BsaDirectory::Numbers) return ReadError{source_->Name(), "its directory holds names, not numbers"};
    return Walk(count_ - 1, [&](int, const std::uint8_t* e) { return Le32(e) == id; });
}

Result<BsaRecord> BsaArchive::At(int index) const {
    if (index < 0 || index >= count_) return ReadError{source_->Name(), "no record " + std::to_string(index)};
    auto found = Walk(index, [&](int i, const std::uint8_t*) { return i == index; });
    if (!found) return found.error();
    // The range check above ensures that a walk without an error has met this index, so the
    // optional holds a record.
    return **found;
}

Result<std::size_t> RecordSource::ReadAt(std::int64_t offset, std::span<std::uint8_t> out) {
    if (offset < 0) return ReadError{name_, "a read before the record's start"};
    if (offset >= record_.size) return std::size_t{0};
    // Clamps the read to the record, so bytes of the next one are not returned: in a 50-byte
    // record, 20 bytes asked for at 40 become 10.
    const auto left = static_cast<std::uint64_t>(record_.size - offset);
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, out.size()));
    return archive_->ReadAt(record_.offset + offset, out.first(n));
}

}  // namespace tarnholt
