// The facts for a name: which record holds it, its holder and its kind.

#include "savegame/namefacts.h"

#include <array>

#include "savegame/kindwords.h"

namespace tarnholt {

namespace {

// Finds the record behind a name's file offset and gathers its facts, its holder and the words for
// it. The lookups by offset and by record all end in FactsOf, which copies the record's fields and
// has CarriedBy climb the parent ids; KindText then works from those facts without the index.
// PositionUsed makes a climb of its own for items without a position. FactsInFileOrder keeps a
// cursor that only moves forward, so its offsets must come in rising order.
NameFacts FactsOf(const RecordIndex& index, const Record& r) {
    NameFacts facts;
    facts.recordOffset = r.offset;
    facts.type = r.type;
    facts.id = r.id;
    facts.questId = r.questId;
    facts.parentId = r.parentId;
    facts.parentType = r.parentType;
    facts.picture = r.picture;
    // A record that names itself as parent counts as having no holder. The test compares
    // addresses, so `r` must be the index's own record, not a copy.
    if (const Record* holder = index.ById(r.parentId); holder && holder != &r) {
        facts.holderFound = true;
        facts.holderType = holder->type;
        facts.holderName.assign(holder->name());
    }
    const Carried carried = CarriedBy(index, r);
    facts.carried = carried.carried;
    facts.container = carried.container;
    return facts;
}

}  // namespace

std::optional<NameFacts> FactsInFileOrder::operator()(std::int64_t offset) {
    const std::vector<Record>& records = index_.records();
    while (next_ < records.size() && records[next_].nameOffset() < offset) ++next_;
    // The cursor stays on a match, so asking for the same offset again gives the same facts.
    if (next_ == records.size() || !HoldsNameAt(records[next_], offset)) return std::nullopt;
    return FactsOf(index_, records[next_]);
}

NameFacts FactsForRecord(const RecordIndex& index, const Record& r) { return FactsOf(index, r); }

std::optional<NameFacts> FactsForName(const RecordIndex& index, std::int64_t nameOffset) {
    const Record* r = index.AtNameOffset(nameOffset);
    if (!r) return std::nullopt;
    return FactsOf(index, *r);
}

// "record of type 0xNN" for each type byte, made once by the compiler, so
// that every kind is a view of text that never goes away.
constexpr auto kTypeNumbers = [] {
    // The prefix takes 17 characters and the digits two; the 20th stays zero. KindText relies on
    // this when it makes a view of 19.
    std::array<std::array<char, 20>, 256> texts{};
    constexpr std::string_view prefix = "record of type 0x";
    constexpr char digits[] = "0123456789ABCDEF";
    for (std::size_t t = 0; t < 256; ++t) {
        for (std::size_t i = 0; i < prefix.size(); ++i) texts[t][i] = prefix[i];
        texts[t][prefix.size()] = digits[t >> 4];
        texts[t][prefix.size() + 1] = digits[t & 15];
    }
    return texts;
}();

std::string_view KindText(const NameFacts& facts) {
    if (facts.type == record_type::kItem) {
        // The root's parent type first; the holder's own type byte when the
        // root leaves it at 0.
        if (facts.carried) return facts.container == kNoContainer ? kCarriedByYou : CarriedWord(facts.container);
        // With parentType 0 and a found holder of type 0x21 the item is "item in a treasure pile".
        // A parentType other than 0 is final, even when it has no phrase and the result is just
        // "item".
        const std::int32_t holder = facts.parentType != 0 ? facts.parentType : facts.holderFound ? facts.holderType : 0;
        // The range is tested before the cast to a byte, which would turn 0x121 into 0x21.
        if (holder > 0 && holder < 256)
            if (const std::string_view word = HeldItemWord(static_cast<std::uint8_t>(holder)); !word.empty())
                return word;
        return "item";
    }
    if (facts.type == record_type::kMarker) {
        // A marker says what it is by its picture.
        const int kind = (facts.picture & 31) - 2;
        if (kind == 13) return "random creature marker";
        if (kind == 14) return "fixed creature marker";
    }
    if (const std::string_view word = RecordTypeWord(facts.type); !word.empty()) return word;
    return {kTypeNumbers[facts.type].data(), 19};
}

std::optional<CarriedPlace> CarriedPlaceOf(const std::optional<NameFacts>& facts) {
    if (!facts || !facts->carried) return std::nullopt;
    return CarriedPlaceOf(facts->container);
}

std::string_view KindColumn(const RecordIndex& index, const std::optional<NameFacts>& facts) {
    if (facts) return KindText(*facts);
    return index.readable() ? kNotARecord : std::string_view();
}

constexpr int kMaxDepth = kMaxHolderDepth;

Carried CarriedBy(const RecordIndex& index, const Record& r) {
    Carried carried;
    const Record* at = &r;
    // The limit ends a loop of parent ids that does not pass through `r`; one that returns to `r`
    // is caught by the address test.
    for (int depth = 0; depth < kMaxDepth; ++depth) {
        at = index.ById(at->parentId);
        if (!at || at == &r) break;
        if (at->type == record_type::kCharacter) {
            carried.carried = true;
            return carried;
        }
        if (at->type != record_type::kContainer) break;
        // Only the first container met is kept, so an item in a box within a larger container is
        // described by the box's index.
        if (carried.container == kNoContainer) carried.container = at->picture;
    }
    // A climb that does not reach the character returns a fresh value, dropping any container
    // index picked up on the way.
    return {};
}

std::pair<MapPos, bool> PositionUsed(const RecordIndex& index, const Record& item) {
    constexpr MapPos kNowhere{};
    // A carried item keeps its own position even when that is 0,0,0, and is not flagged as placed
    // by a holder.
    if (item.pos != kNowhere || CarriedBy(index, item).carried) return {item.pos, false};
    const Record* at = &item;
    for (int depth = 0; depth < kMaxDepth; ++depth) {
        at = index.ById(at->parentId);
        // Stopping at the character or movement record keeps the item from taking the player's own
        // position.
        if (!at || at->type == record_type::kCharacter || at->type == record_type::kMovement) break;
        if (at->pos != kNowhere) return {at->pos, true};
    }
    return {item.pos, false};
}

}  // namespace tarnholt
