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
constexpr std::size_t kHeaderAndBuildingLength = kSaveTreeHeaderSize + 4;

// Offsets within a record's root.
constexpr std::size_t kPosAt = 7;
constexpr std::size_t kIdAt = 31;
constexpr std::size_t kQuestAt = 38;
constexpr std::size_t kParentIdAt = 39;
constexpr std::size_t kParentTypeAt = 67;

// A length word of 0 marks an empty record between sections. All bits set is
// taken as one too, as the other word a cleared field reads as; any other
// negative length means the bytes are not records.
constexpr bool IsSectionBreak(std::int32_t n) { return n == 0 || n == -1; }

std::uint32_t ReadUlong(const std::uint8_t* b) { return static_cast<std::uint32_t>(ReadLong(b)); }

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

RecordParser::RecordParser(const RecordFilter* wanted, const RecordCallback& each) : wanted_(wanted), each_(each) {}

void RecordParser::Fail(std::int64_t at) {
    stage_ = Stage::Done;
    summary_.unreadable = RecordsUnreadable{at};
}

// Reads the fields of the record whose first data bytes are at `data`, and
// its name too when it is wanted. The record is passed on once its last byte
// has come.
void RecordParser::Parse(const std::uint8_t* data) {
    ReadFields(data, record_.length, record_);
    wantedNow_ = !wanted_ || (*wanted_)(record_);
    if (wantedNow_) ReadName(data, record_.length, record_);
}

void RecordParser::Finish() {
    ++summary_.records;
    if (wantedNow_) each_(record_);
    at_ += 4 + record_.length;
    stage_ = Stage::Length;
    have_ = 0;
}

void RecordParser::Feed(std::span<const std::uint8_t> bytes) {
    const std::uint8_t* p = bytes.data();
    const std::uint8_t* const end = p + bytes.size();
    while (p < end && stage_ != Stage::Done) {
        const auto left = static_cast<std::size_t>(end - p);
        switch (stage_) {
            case Stage::Header: {
                const std::size_t n = std::min(left, kHeaderAndBuildingLength - have_);
                std::memcpy(head_.data() + have_, p, n);
                have_ += n;
                p += n;
                if (have_ >= kSaveTreeHeaderSize && ReadLong(head_.data()) != kSaveTreeVersion) return Fail(0);
                if (have_ < kHeaderAndBuildingLength) break;
                const std::int32_t buildings = ReadLong(head_.data() + kBuildingLengthAt);
                if (buildings < 0) return Fail(kBuildingLengthAt);
                skip_ = buildings;
                stage_ = Stage::Buildings;
                if (skip_ == 0) {
                    at_ = kHeaderAndBuildingLength;
                    stage_ = Stage::Length;
                    have_ = 0;
                }
                break;
            }
            case Stage::Buildings:
            case Stage::Data: {
                const auto n = static_cast<std::size_t>(std::min<std::int64_t>(skip_, static_cast<std::int64_t>(left)));
                p += n;
                skip_ -= static_cast<std::int64_t>(n);
                if (skip_ > 0) break;
                if (stage_ == Stage::Data) {
                    Finish();
                } else {
                    at_ = kHeaderAndBuildingLength + ReadLong(head_.data() + kBuildingLengthAt);
                    stage_ = Stage::Length;
                    have_ = 0;
                }
                break;
            }
            case Stage::Length: {
                // Most records lie whole in what has come: read them in place.
                if (have_ == 0 && left >= kRecordHead) {
                    const std::int32_t n = ReadLong(p);
                    if (n > 0) {
                        const std::int64_t length = p[4] == record_type::kLight ? std::int64_t{n} * kLightUnitSize : n;
                        if (4 + length <= static_cast<std::int64_t>(left)) {
                            record_.offset = at_;
                            record_.type = p[4];
                            record_.length = length;
                            Parse(p + 4);
                            Finish();
                            p += 4 + length;
                            break;
                        }
                    }
                }
                head_[have_++] = *p++;
                if (have_ < 4) break;
                const std::int32_t n = ReadLong(head_.data());
                if (IsSectionBreak(n)) {
                    at_ += 4;
                    have_ = 0;
                } else if (n < 0) {
                    return Fail(at_);
                } else {
                    lengthWord_ = n;
                    stage_ = Stage::Head;
                }
                break;
            }
            case Stage::Head: {
                // The length word, then the root and name field, or the whole
                // data when it is shorter.
                if (have_ == 4) {
                    record_.offset = at_;
                    record_.type = *p;
                    record_.length = record_.type == record_type::kLight ? std::int64_t{lengthWord_} * kLightUnitSize
                                                                         : lengthWord_;
                    need_ = 4 + static_cast<std::size_t>(std::min<std::int64_t>(
                                    record_.length, static_cast<std::int64_t>(kRecordHead - 4)));
                }
                const std::size_t n = std::min(left, need_ - have_);
                std::memcpy(head_.data() + have_, p, n);
                have_ += n;
                p += n;
                if (have_ < need_) break;
                Parse(head_.data() + 4);
                skip_ = record_.length - static_cast<std::int64_t>(need_ - 4);
                if (skip_ > 0)
                    stage_ = Stage::Data;
                else
                    Finish();
                break;
            }
            case Stage::Done:
                break;
        }
    }
}

RecordWalkSummary RecordParser::End() {
    switch (stage_) {
        case Stage::Header: Fail(have_ < static_cast<std::size_t>(kSaveTreeHeaderSize) ? 0 : kBuildingLengthAt); break;
        case Stage::Buildings: Fail(kBuildingLengthAt); break;
        case Stage::Length:
            if (have_ != 0) Fail(at_);  // the last record ended with the file, or a length word is cut
            else stage_ = Stage::Done;
            break;
        case Stage::Head:
        case Stage::Data: Fail(at_); break;
        case Stage::Done: break;
    }
    return summary_;
}

namespace {

Result<RecordWalkSummary> Walk(ByteSource& source, const RecordFilter* wanted, const RecordCallback& each,
                               const ReadOptions& options) {
    RecordParser parser(wanted, each);
    std::vector<std::uint8_t> buf(std::max<std::size_t>(options.blockSize, 1));
    for (std::int64_t at = 0; !parser.done(); at += static_cast<std::int64_t>(buf.size())) {
        auto got = source.ReadAt(at, buf);
        if (!got) return got.error();
        parser.Feed(std::span(buf.data(), *got));
        if (*got < buf.size()) break;
    }
    return parser.End();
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
