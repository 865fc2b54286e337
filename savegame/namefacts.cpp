// The facts for a name: which record holds it, its holder and its kind.

#include "savegame/namefacts.h"

#include <array>

namespace tarnholt {

namespace {

NameFacts FactsOf(const RecordIndex& index, const Record& r) {
    NameFacts facts;
    facts.recordOffset = r.offset;
    facts.type = r.type;
    facts.id = r.id;
    facts.questId = r.questId;
    facts.parentId = r.parentId;
    facts.parentType = r.parentType;
    if (const Record* holder = index.ById(r.parentId); holder && holder != &r) {
        facts.holderFound = true;
        facts.holderType = holder->type;
        facts.holderName.assign(holder->name());
    }
    return facts;
}

}  // namespace

std::optional<NameFacts> FactsInFileOrder::operator()(std::int64_t offset) {
    const std::vector<Record>& records = index_.records();
    while (next_ < records.size() && records[next_].nameOffset() < offset) ++next_;
    if (next_ == records.size() || !HoldsNameAt(records[next_], offset)) return std::nullopt;
    return FactsOf(index_, records[next_]);
}

std::optional<NameFacts> FactsForName(const RecordIndex& index, std::int64_t nameOffset) {
    const Record* r = index.AtNameOffset(nameOffset);
    if (!r) return std::nullopt;
    return FactsOf(index, *r);
}

namespace {

// How an item in each kind of holder is spoken of; an item whose holder is
// none of these is just an "item".
struct HeldWord {
    std::uint8_t holder;
    std::string_view kind;
};
constexpr HeldWord kHeld[] = {
    {record_type::kTreasurePile, "item in a treasure pile"},
    {record_type::kMonster, "item carried by a monster"},
    {record_type::kContainer, "item in a container"},
    {record_type::kCharacter, "item carried by the player"},
    {record_type::kPerson, "item carried by a person"},
    {record_type::kQuestPerson, "item carried by a quest person"},
    {record_type::kCorpse, "item on a corpse"},
    {record_type::kGoods, "item among goods"},
};

}  // namespace

// "record of type 0xNN" for each type byte, made once by the compiler, so
// that every kind is a view of text that never goes away.
constexpr auto kTypeNumbers = [] {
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
        const std::int32_t holder =
            facts.parentType != 0 ? facts.parentType : facts.holderFound ? facts.holderType : 0;
        for (const HeldWord& w : kHeld)
            if (holder == w.holder) return w.kind;
        return "item";
    }
    if (const std::string_view word = RecordTypeWord(facts.type); !word.empty()) return word;
    return {kTypeNumbers[facts.type].data(), 19};
}

std::string_view KindColumn(const RecordIndex& index, const std::optional<NameFacts>& facts) {
    if (facts) return KindText(*facts);
    return index.readable() ? kNotARecord : std::string_view();
}

std::pair<MapPos, bool> PositionUsed(const RecordIndex& index, const Record& item) {
    constexpr MapPos kNowhere{};
    if (item.pos != kNowhere) return {item.pos, false};
    // A bounded climb, as parent ids read from a file may run in a circle.
    constexpr int kMaxDepth = 16;
    const Record* at = &item;
    for (int depth = 0; depth < kMaxDepth; ++depth) {
        at = index.ById(at->parentId);
        if (!at) break;
        if (at->pos != kNowhere) return {at->pos, true};
    }
    return {item.pos, false};
}

}  // namespace tarnholt
