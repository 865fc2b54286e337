#include "savegame/records.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "savegame/savetree.h"

namespace tarnholt {

namespace {

struct TypeInfo {
    std::uint8_t type;
    std::string_view word;
    bool hasName;
};

// The one table of what each record type is. Which types besides items keep a
// name at +71 is not documented: people and creatures are assumed to.
constexpr TypeInfo kTypes[] = {
    {record_type::kItem, "item", true},
    {record_type::kCharacter, "player character", true},
    {record_type::kMovement, "player movement", false},
    {record_type::kLight, "light", false},
    {record_type::kFlat, "flat", false},
    {record_type::kQuestData, "quest data", false},
    {record_type::kQuestHolder, "quest holder", false},
    {record_type::kMonster, "monster", true},
    {record_type::kTrap, "trap", false},
    {record_type::kDoor, "door", false},
    {record_type::kTreasurePile, "treasure pile", false},
    {record_type::kMarker, "marker", false},
    {record_type::kGoods, "goods", false},
    {record_type::kCorpse, "corpse", false},
    {record_type::kPerson, "person", true},
    {record_type::kContainer, "container", false},
    {record_type::kQuestPerson, "quest person", true},
};

const TypeInfo* Info(std::uint8_t type) {
    for (const TypeInfo& info : kTypes)
        if (info.type == type) return &info;
    return nullptr;
}

// The walk asks for every record, so it looks the answer up by type byte.
constexpr std::array<bool, 256> kNamed = [] {
    std::array<bool, 256> named{};
    for (const TypeInfo& info : kTypes) named[info.type] = info.hasName;
    return named;
}();

// The building block: a length word, then that many bytes of 26-byte entries.
constexpr std::int64_t kBuildingLengthAt = kSaveTreeHeaderSize;

// Offsets within a record's root.
constexpr std::size_t kPosAt = 7;
constexpr std::size_t kIdAt = 31;
constexpr std::size_t kQuestAt = 38;
constexpr std::size_t kParentIdAt = 39;
constexpr std::size_t kParentTypeAt = 67;

// What one record needs in hand: its length word, root and name field.
constexpr std::size_t kRecordHead = 4 + kRecordRootSize + kRecordNameSize;

// A length word of 0 marks an empty record between sections. All bits set is
// taken as one too, as the other word a cleared field reads as; any other
// negative length means the bytes are not records.
constexpr bool IsSectionBreak(std::int32_t n) { return n == 0 || n == -1; }

std::uint32_t ReadUlong(const std::uint8_t* b) { return static_cast<std::uint32_t>(ReadLong(b)); }

// Forward reads through one buffer: a request that the buffer does not hold
// refills it from the requested offset, so bytes are read about once and a
// long record's data is stepped over unread.
class Reader {
public:
    Reader(ByteSource& source, std::size_t block)
        : source_(source), buf_(std::max(block, kRecordHead)) {}

    // The bytes from `at`, at most `n` of them (n <= kRecordHead), fewer only
    // at the end of the file.
    Result<std::span<const std::uint8_t>> Get(std::int64_t at, std::size_t n) {
        const bool inside = at >= start_ && at - start_ <= static_cast<std::int64_t>(have_);
        if (!inside || (static_cast<std::size_t>(at - start_) + n > have_ && !atEnd_)) {
            auto got = source_.ReadAt(at, buf_);
            if (!got) return got.error();
            start_ = at;
            have_ = *got;
            atEnd_ = have_ < buf_.size();
        }
        const std::size_t from = static_cast<std::size_t>(at - start_);
        return std::span<const std::uint8_t>(buf_.data() + from, std::min(n, have_ - from));
    }

    // The n bytes from `at` when the buffer holds them all, without reading.
    const std::uint8_t* Peek(std::int64_t at, std::size_t n) const {
        if (at < start_ || at - start_ + static_cast<std::int64_t>(n) > static_cast<std::int64_t>(have_)) return nullptr;
        return buf_.data() + (at - start_);
    }
    bool InHand(std::int64_t end) const { return end <= start_ + static_cast<std::int64_t>(have_); }

    // Whether the file holds the byte at `at`.
    Result<bool> Holds(std::int64_t at) {
        auto got = Get(at, 1);
        if (!got) return got.error();
        return !got->empty();
    }

private:
    ByteSource& source_;
    std::vector<std::uint8_t> buf_;
    std::int64_t start_ = 0;  // file offset of buf_[0]
    std::size_t have_ = 0;
    bool atEnd_ = false;      // buf_ holds the file's last byte
};

// `r` is reused from record to record: only the bytes of its last name are
// cleared, as those past it are always zero.
void ReadFields(const std::uint8_t* data, std::int64_t length, Record& r) {
    r.hasRoot = length >= kRecordRootSize;
    std::memset(r.nameBytes.data(), 0, r.nameSize);
    r.nameSize = 0;
    if (!r.hasRoot) {
        r.id = r.parentId = 0;
        r.questId = 0;
        r.parentType = 0;
        r.pos = {};
        return;
    }
    r.pos = ReadPositionGroup(data + kPosAt);
    r.id = ReadUlong(data + kIdAt);
    r.questId = data[kQuestAt];
    r.parentId = ReadUlong(data + kParentIdAt);
    r.parentType = ReadLong(data + kParentTypeAt);
}

void ReadName(const std::uint8_t* data, std::int64_t length, Record& r) {
    if (!r.hasRoot || !kNamed[r.type]) return;
    // The field may be cut short by the record's end; a name fills it at most.
    const std::size_t room = static_cast<std::size_t>(
        std::min<std::int64_t>(length - kRecordNameAt, static_cast<std::int64_t>(kRecordNameSize)));
    const std::uint8_t* name = data + kRecordNameAt;
    const void* zero = std::memchr(name, 0, room);
    const std::size_t size = zero ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - name) : room;
    std::memcpy(r.nameBytes.data(), name, size);
    r.nameSize = static_cast<std::uint8_t>(size);
}

}  // namespace

std::string_view RecordTypeWord(std::uint8_t type) {
    const TypeInfo* info = Info(type);
    return info ? info->word : std::string_view();
}

bool RecordTypeHasName(std::uint8_t type) {
    const TypeInfo* info = Info(type);
    return info && info->hasName;
}

std::string RecordsUnreadable::Text() const { return "records unreadable from offset " + std::to_string(offset); }

namespace {

Result<RecordWalkSummary> Walk(ByteSource& source, const RecordFilter* wanted, const RecordCallback& each,
                               const ReadOptions& options) {
    // Reads the rest of a record and passes it on, when it is wanted.
    Record record;
    RecordWalkSummary summary;
    auto take = [&](const std::uint8_t* data) {
        ReadFields(data, record.length, record);
        ++summary.records;
        if (wanted && !(*wanted)(record)) return;
        ReadName(data, record.length, record);
        each(record);
    };
    Reader reader(source, std::max<std::size_t>(options.blockSize, 1));
    auto unreadable = [&](std::int64_t at) {
        summary.unreadable = RecordsUnreadable{at};
        return summary;
    };

    auto header = reader.Get(0, kSaveTreeHeaderSize + 4);
    if (!header) return header.error();
    if (header->size() < kSaveTreeHeaderSize || ReadLong(header->data()) != kSaveTreeVersion) return unreadable(0);
    if (header->size() < kSaveTreeHeaderSize + 4) return unreadable(kBuildingLengthAt);
    const std::int32_t buildings = ReadLong(header->data() + kBuildingLengthAt);
    std::int64_t at = kBuildingLengthAt + 4 + buildings;
    if (buildings < 0) return unreadable(kBuildingLengthAt);
    if (buildings > 0) {
        auto held = reader.Holds(at - 1);
        if (!held) return held.error();
        if (!*held) return unreadable(kBuildingLengthAt);
    }

    for (;;) {
        // Most records lie whole in the buffer: read them from it directly.
        if (const std::uint8_t* p = reader.Peek(at, kRecordHead)) {
            const std::int32_t n = ReadLong(p);
            if (n > 0) {
                const std::int64_t length = p[4] == record_type::kLight ? std::int64_t{n} * kLightUnitSize : n;
                if (reader.InHand(at + 4 + length)) {
                    record.offset = at;
                    record.type = p[4];
                    record.length = length;
                    take(p + 4);
                    at += 4 + length;
                    continue;
                }
            }
        }
        auto head = reader.Get(at, kRecordHead);
        if (!head) return head.error();
        const std::span<const std::uint8_t> h = *head;
        if (h.empty()) return summary;  // the last record ended with the file
        if (h.size() < 4) return unreadable(at);
        const std::int32_t n = ReadLong(h.data());
        if (IsSectionBreak(n)) {
            at += 4;
            continue;
        }
        if (n < 0 || h.size() < 5) return unreadable(at);
        record.offset = at;
        record.type = h[4];
        record.length = record.type == record_type::kLight ? std::int64_t{n} * kLightUnitSize : n;
        const std::int64_t end = at + 4 + record.length;
        // A short read means the file ends inside the record.
        const auto inHand = static_cast<std::int64_t>(h.size()) - 4;
        if (inHand < std::min<std::int64_t>(record.length, kRecordNameAt + kRecordNameSize)) return unreadable(at);
        if (record.length > inHand) {
            // Only the last byte is read: the data between is of no use here.
            // The head is copied first, as that read may refill the buffer.
            std::array<std::uint8_t, kRecordHead> copy{};
            std::memcpy(copy.data(), h.data(), h.size());
            auto held = reader.Holds(end - 1);
            if (!held) return held.error();
            if (!*held) return unreadable(at);
            take(copy.data() + 4);
        } else {
            take(h.data() + 4);
        }
        at = end;
    }
}

}  // namespace

Result<RecordWalkSummary> WalkRecords(ByteSource& source, const RecordCallback& each, ReadOptions options) {
    return Walk(source, nullptr, each, options);
}

Result<RecordWalkSummary> WalkRecords(ByteSource& source, const RecordFilter& wanted, const RecordCallback& each,
                                      ReadOptions options) {
    return Walk(source, &wanted, each, options);
}

Result<RecordWalk> ReadRecords(ByteSource& source, ReadOptions options) {
    RecordWalk walk;
    auto summary = WalkRecords(source, [&](const Record& r) { walk.records.push_back(r); }, options);
    if (!summary) return summary.error();
    if (summary->unreadable) {
        walk.records.clear();
        walk.records.shrink_to_fit();
        walk.unreadable = summary->unreadable;
    }
    return walk;
}

Result<RecordWalk> ReadRecords(const std::filesystem::path& gameDir, int slot) {
    auto file = OpenSaveTree(gameDir, slot);
    if (!file) return file.error();
    return ReadRecords(*file);
}

}  // namespace tarnholt
