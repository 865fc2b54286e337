// The record walk: every byte of a save tree, in order, in bounded memory.

#include "savegame/records.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "savegame/littleendian.h"
#include "savegame/savetree.h"

namespace tarnholt {

namespace {

// The types that keep a name at +71 whatever their length: items (items in
// repair too) and the characters (the player, monsters, corpses, people,
// townspeople).
constexpr std::array<bool, 256> kNamed = [] {
    // Indexed by the raw type byte, so 256 entries cover whatever value a file holds and look-ups
    // need no range check.
    std::array<bool, 256> named{};
    for (std::uint8_t t : {record_type::kItem, record_type::kCharacter, record_type::kMonster, record_type::kCorpse,
                           record_type::kPerson, record_type::kTownsperson, record_type::kItemInRepair})
        named[t] = true;
    return named;
}();

// The building block: a length word, then that many bytes.
constexpr std::int64_t kBuildingLengthAt = kSaveTreeHeaderSize;
// 19 header bytes and the 4 of the buildings' length word: the first 23 bytes of a file, gathered
// together in Stage::Header.
constexpr std::size_t kHeaderAndBuildingLength = kSaveTreeHeaderSize + 4;

// Offsets within a record's root.
constexpr std::size_t kPosAt = 7;
constexpr std::size_t kPictureAt = 27;
constexpr std::size_t kIdAt = 31;
constexpr std::size_t kQuestAt = 38;
constexpr std::size_t kParentIdAt = 39;
constexpr std::size_t kTwinAt = 51;
constexpr std::size_t kParentTypeAt = 67;

// ReadLong gives a signed word. Ids and link counts use all 32 bits, so the cast keeps a high one
// from turning negative.
std::uint32_t ReadUlong(const std::uint8_t* b) { return static_cast<std::uint32_t>(ReadLong(b)); }

// `r` is reused from record to record: only the bytes of its last name are
// cleared, as those past it are always zero.
void ReadFields(const std::uint8_t* data, std::int64_t length, Record& r) {
    // A record shorter than the root has none of the fields at a known place. They are set to zero
    // rather than left alone, since `r` still holds the values of the record before.
    r.hasRoot = length >= kRecordRootSize;
    // Needs the old nameSize, so the clearing comes before the reset on the next line. The other
    // way round, the end of a longer earlier name would stay behind a shorter new one.
    std::memset(r.nameBytes.data(), 0, r.nameSize);
    r.nameSize = 0;
    if (!r.hasRoot) {
        r.id = r.parentId = r.twinId = 0;
        r.questId = 0;
        r.parentType = 0;
        r.picture = 0;
        r.pos = {};
        return;
    }
    r.pos = ReadPositionGroup(data + kPosAt);
    r.picture = Le16(data + kPictureAt);
    r.id = ReadUlong(data + kIdAt);
    r.questId = data[kQuestAt];
    r.parentId = ReadUlong(data + kParentIdAt);
    r.twinId = ReadUlong(data + kTwinAt);
    r.parentType = ReadLong(data + kParentTypeAt);
}

void ReadName(const std::uint8_t* data, std::int64_t length, Record& r) {
    // RecordHasName looks at type and length only, so an item cut off inside its root passes it;
    // hasRoot is what stops the read then.
    if (!r.hasRoot || !RecordHasName(r.type, length)) return;
    // The field may be cut short by the record's end; a name fills it at most.
    const std::size_t room = static_cast<std::size_t>(
        std::min<std::int64_t>(length - kRecordNameAt, static_cast<std::int64_t>(kRecordNameSize)));
    const std::uint8_t* name = data + kRecordNameAt;
    // The search stops at `room`, so a name without a zero byte ends with the field or the record.
    // A length of 80 leaves 80 - 71 = 9 bytes at most, and a length of 71 leaves none and gives an
    // empty name.
    const void* zero = std::memchr(name, 0, room);
    const std::size_t size = zero ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - name) : room;
    std::memcpy(r.nameBytes.data(), name, size);
    r.nameSize = static_cast<std::uint8_t>(size);
}

}  // namespace

bool RecordHasName(std::uint8_t type, std::int64_t length) {
    if (kNamed[type]) return true;
    return type == record_type::kMarker && length >= kRecordRootSize + kCharacterSize;
}

std::string RecordsUnreadable::Text() const { return "records unreadable from offset " + std::to_string(offset); }

std::string TreeTail::IncompleteText() const {
    const std::string at = std::to_string(offset);
    std::string what;
    if (treesEnded == 0)
        what = "the file ends at offset " + at + ", inside the location tree";
    else if (treesEnded == 1)
        what = "the file ends at offset " + at + ", inside the nonworld tree";
    else
        what = "the file ends inside the links, from offset " + at;
    return "the save is incomplete: " + what;
}

RecordParser::RecordParser(const RecordFilter* wanted, const RecordCallback& each) : wanted_(wanted), each_(each) {}

// A fault in the trees costs the whole file: the tail goes back to its defaults, and End hands out
// `unreadable`. Callbacks already made can't be taken back, so callers must drop those records.
void RecordParser::Fail(std::int64_t at) {
    stage_ = Stage::Done;
    summary_.unreadable = RecordsUnreadable{at};
    summary_.tail = {};
}

// A fault after the trees touches the tail alone. `unreadable` stays empty, so the records passed
// on still count.
void RecordParser::TailFail(std::int64_t at) {
    stage_ = Stage::Done;
    summary_.tail.state = TreeTail::State::Unreadable;
    summary_.tail.offset = at;
}

// A length of 0 ends the tree being read; after the second come the links.
void RecordParser::EndTree() {
    // Steps over the zero length word itself, so that at_ stands on the next tree's first length
    // word or on the first link count.
    at_ += 4;
    have_ = 0;
    // tree_ goes from 0 to 1 at the first end and to 2 at the second, so while records are being
    // read it is 0 or 1, as the cast in Parse needs.
    summary_.tail.treesEnded = ++tree_;
    if (tree_ == 2) {
        stage_ = Stage::Count;
        activeNext_ = false;
    }
}

// Runs once for each of the two lists, the action links first. Only here does at_ leave the count
// word: 3 action links move it by 4 + 3 * 39 = 121, 3 active links by 4 + 3 * 4 = 16.
void RecordParser::AfterLinks() {
    have_ = 0;
    const std::uint32_t count = activeNext_ ? summary_.tail.activeLinks : summary_.tail.links;
    at_ += 4 + std::int64_t{count} * (activeNext_ ? kActiveLinkSize : kActionLinkSize);
    if (activeNext_) {
        stage_ = Stage::Trailing;
    } else {
        activeNext_ = true;
        stage_ = Stage::Count;
    }
}

// Reads the fields of the record whose first data bytes are at `data`, and
// its name too when it is wanted. The record is passed on once its last byte
// has come.
void RecordParser::Parse(const std::uint8_t* data) {
    // The tree and the fields must be in place before the filter runs, as it decides on them. The
    // name is still empty at that point.
    record_.tree = static_cast<WhichTree>(tree_);
    ReadFields(data, record_.length, record_);
    wantedNow_ = !wanted_ || (*wanted_)(record_);
    if (wantedNow_) ReadName(data, record_.length, record_);
}

void RecordParser::Finish() {
    // Counts the records the filter turned down too, so the summary's number is that of the file
    // and not of the callbacks.
    ++summary_.records;
    if (wantedNow_) each_(record_);
    // at_ moves on only now. A file that ends inside a record is therefore reported at that
    // record's length word.
    at_ += 4 + record_.length;
    stage_ = Stage::Length;
    have_ = 0;
}

void RecordParser::Feed(std::span<const std::uint8_t> bytes) {
    const std::uint8_t* p = bytes.data();
    const std::uint8_t* const end = p + bytes.size();
    // The stage lives in the parser and not in this loop, so a piece may end at any byte and the
    // next one carries on there. What follows a failure in the same piece is left unread.
    while (p < end && stage_ != Stage::Done) {
        const auto left = static_cast<std::size_t>(end - p);
        switch (stage_) {
        case Stage::Header: {
            const std::size_t n = std::min(left, kHeaderAndBuildingLength - have_);
            std::memcpy(head_.data() + have_, p, n);
            have_ += n;
            p += n;
            // Tested as soon as the 19 header bytes are there, without waiting for the length
            // word. Another version thus fails at offset 0, even when the file ends right after
            // its header.
            if (have_ >= kSaveTreeHeaderSize && ReadLong(head_.data()) != kSaveTreeVersion) return Fail(0);
            if (have_ < kHeaderAndBuildingLength) break;
            const std::int32_t buildings = ReadLong(head_.data() + kBuildingLengthAt);
            if (buildings < 0) return Fail(kBuildingLengthAt);
            skip_ = buildings;
            stage_ = Stage::Buildings;
            // Without buildings the parser moves on at once. Left in Stage::Buildings, a file
            // ending here would be reported as cut off inside the block.
            if (skip_ == 0) {
                at_ = kHeaderAndBuildingLength;
                stage_ = Stage::Length;
                have_ = 0;
            }
            break;
        }
        case Stage::Buildings:
        case Stage::Data:
        case Stage::Links: {
            // Passes over bytes without keeping them, however many pieces they span. The minimum
            // is taken in 64 bits, and only once skip_ reaches 0 is the stage left.
            const auto n = static_cast<std::size_t>(std::min<std::int64_t>(skip_, static_cast<std::int64_t>(left)));
            p += n;
            skip_ -= static_cast<std::int64_t>(n);
            if (skip_ > 0) break;
            if (stage_ == Stage::Data) {
                Finish();
            } else if (stage_ == Stage::Links) {
                AfterLinks();
            } else {
                // The length is still in head_, which gets overwritten only once Stage::Length
                // starts. With 100 bytes of buildings the first record is at 23 + 100 = 123.
                at_ = kHeaderAndBuildingLength + ReadLong(head_.data() + kBuildingLengthAt);
                stage_ = Stage::Length;
                have_ = 0;
            }
            break;
        }
        case Stage::Length: {
            // Most records lie whole in what has come: read them in place.
            if (have_ == 0 && left >= kRecordHead) {
                // Only a look: p stays put until the record is known to lie whole in this piece.
                // Otherwise the same four bytes are read again below, which also deals with zero
                // and negative lengths.
                const std::int32_t n = ReadLong(p);
                // The sum is made in 64 bits, as a length near the top of 32 bits would overflow
                // when 4 is added.
                if (n > 0 && 4 + std::int64_t{n} <= static_cast<std::int64_t>(left)) {
                    record_.offset = at_;
                    record_.type = p[4];
                    record_.length = n;
                    Parse(p + 4);
                    Finish();
                    p += 4 + std::int64_t{n};
                    break;
                }
            }
            // Byte by byte, as the word may be split between two pieces.
            head_[have_++] = *p++;
            if (have_ < 4) break;
            const std::int32_t n = ReadLong(head_.data());
            if (n == 0) {
                EndTree();
            } else if (n < 0) {
                return Fail(at_);
            } else {
                // have_ stays at 4 and the word stays in head_: Stage::Head knows by that 4 that
                // it is at the record's first byte, and appends the data behind the word.
                lengthWord_ = n;
                stage_ = Stage::Head;
            }
            break;
        }
        case Stage::Head: {
            // The length word, then the root and name field, or the whole
            // data when it is shorter.
            if (have_ == 4) {
                // Runs once for a record: the length is at least 1 and the loop has a byte in
                // hand, so the copy below takes have_ past 4.
                record_.offset = at_;
                record_.type = *p;
                record_.length = lengthWord_;
                // A length of 10 needs 4 + 10 = 14 bytes. A long record needs kRecordHead, which
                // also keeps the copy inside head_.
                need_ = 4 + static_cast<std::size_t>(
                                std::min<std::int64_t>(record_.length, static_cast<std::int64_t>(kRecordHead - 4)));
            }
            const std::size_t n = std::min(left, need_ - have_);
            std::memcpy(head_.data() + have_, p, n);
            have_ += n;
            p += n;
            if (have_ < need_) break;
            Parse(head_.data() + 4);
            // The data bytes not yet taken; the 4 are the length word, which the record's length
            // does not count. At 0 the record is finished here, as Stage::Data would wait for a
            // byte that may not come.
            skip_ = record_.length - static_cast<std::int64_t>(need_ - 4);
            if (skip_ > 0)
                stage_ = Stage::Data;
            else
                Finish();
            break;
        }
        case Stage::Count: {
            head_[have_++] = *p++;
            if (have_ < 4) break;
            // Unsigned, so no count is refused. One too large for the file just makes a list that
            // runs past its end, which End reports through the tail's offset.
            const std::uint32_t count = ReadUlong(head_.data());
            (activeNext_ ? summary_.tail.activeLinks : summary_.tail.links) = count;
            // at_ stays on the count word until the list has come.
            skip_ = std::int64_t{count} * (activeNext_ ? kActiveLinkSize : kActionLinkSize);
            // An empty list is closed at once. If it waited in Stage::Links, a file ending right
            // after a count of 0 would look incomplete.
            if (skip_ > 0) {
                stage_ = Stage::Links;
            } else {
                AfterLinks();
            }
            break;
        }
        // Reached only with a byte in hand, so the file goes on after the active links. at_ is
        // where it should have ended.
        case Stage::Trailing: return TailFail(at_);
        case Stage::Done: break;
        }
    }
}

// What the end of the file means depends on the stage it falls in: inside the trees it may cost
// the records, after them only the tail. Call it after the last Feed.
RecordWalkSummary RecordParser::End() {
    switch (stage_) {
    // With the 19 header bytes there, it is the buildings' length word that is cut short, so the
    // fault lies at its offset.
    case Stage::Header: Fail(have_ < static_cast<std::size_t>(kSaveTreeHeaderSize) ? 0 : kBuildingLengthAt); break;
    case Stage::Buildings: Fail(kBuildingLengthAt); break;
    case Stage::Length:
        // A tree that ends with the file keeps the records read, though
        // the file is not whole; a length word cut short is no tree.
        if (have_ != 0) {
            Fail(at_);
        } else {
            summary_.tail.offset = at_;
            stage_ = Stage::Done;
        }
        break;
    case Stage::Head:
    case Stage::Data: Fail(at_); break;
    case Stage::Count:
    case Stage::Links:
        // A count not there, cut short, or one whose list runs past the end.
        summary_.tail.offset = at_;
        stage_ = Stage::Done;
        break;
    case Stage::Trailing:
        // The one way to a complete tail: both lists have passed and no byte came after them.
        summary_.tail.state = TreeTail::State::Complete;
        stage_ = Stage::Done;
        break;
    case Stage::Done: break;
    }
    return summary_;
}

namespace {

Result<RecordWalkSummary> Walk(ByteSource& source, const RecordFilter* wanted, const RecordCallback& each,
                               const ReadOptions& options) {
    RecordParser parser(wanted, each);
    // At least one byte: an empty buffer would never count as a short read, and the loop below
    // would not move on.
    std::vector<std::uint8_t> buf(std::max<std::size_t>(options.blockSize, 1));
    for (std::int64_t at = 0; !parser.done(); at += static_cast<std::int64_t>(buf.size())) {
        auto got = source.ReadAt(at, buf);
        if (!got) return got.error();
        parser.Feed(std::span(buf.data(), *got));
        // A read that doesn't fill the buffer marks the end of the file. When the size is a
        // multiple of the block, one more read brings 0 bytes and ends the loop.
        if (*got < buf.size()) break;
    }
    return parser.End();
}

}  // namespace

Result<RecordWalkSummary> WalkRecords(ByteSource& source, const RecordCallback& each, ReadOptions options) {
    // A null filter means that every record is wanted, names included.
    return Walk(source, nullptr, each, options);
}

Result<RecordWalkSummary> WalkRecords(ByteSource& source, const RecordFilter& wanted, const RecordCallback& each,
                                      ReadOptions options) {
    return Walk(source, &wanted, each, options);
}

Result<RecordWalk> ReadRecords(ByteSource& source, ReadOptions options) {
    RecordWalk walk;
    // The callback copies each record, because the parser fills the same one again for the next.
    auto summary = WalkRecords(
        source, [&](const Record& r) { walk.records.push_back(r); }, options);
    if (!summary) return summary.error();
    walk.tail = summary->tail;
    // The records before the fault have already been collected, so they are dropped here. clear()
    // alone would keep their memory.
    if (summary->unreadable) {
        walk.records.clear();
        walk.records.shrink_to_fit();
        walk.unreadable = summary->unreadable;
    }
    return walk;
}

std::optional<std::string> WhyNotWhole(ByteSource& source, ReadOptions options) {
    const auto player = ReadPlayerPos(source);
    if (!player) return player.error().reason;
    std::array<std::uint8_t, 4> version{};
    auto got = source.ReadAt(0, version);
    if (!got) return got.error().reason;
    // Without this version word the file is not judged as a record tree, so there is nothing to
    // call incomplete.
    if (*got < version.size() || ReadLong(version.data()) != kSaveTreeVersion) return std::nullopt;
    // The filter turns every record down, so no name is read and the callback stays unused; only
    // the summary matters.
    auto walk = WalkRecords(
        source, [](const Record&) { return false; }, [](const Record&) {}, options);
    if (!walk) return walk.error().reason;
    if (walk->unreadable) return walk->unreadable->Text();
    // Bytes after the active links make the tail Unreadable, not Missing. Such a file has all its
    // parts and is not reported here.
    if (walk->tail.state == TreeTail::State::Missing) return walk->tail.IncompleteText();
    return std::nullopt;
}

Result<RecordWalk> ReadRecords(const std::filesystem::path& gameDir, int slot) {
    auto file = OpenSaveTree(gameDir, slot);
    if (!file) return file.error();
    return ReadRecords(*file);
}

}  // namespace tarnholt
