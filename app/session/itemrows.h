#pragma once

// The rows "Find Items" keeps, packed, and the compass's dots they make: free of Qt.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "directions/mapdots.h"
#include "savegame/itemlist.h"
#include "savegame/mappos.h"
#include "savegame/record.h"

namespace tarnholt {

// One listed row as the table shows it and as a chosen row leads on: what the
// core's ListedItem says of it, less the facts no view of the row uses. The
// texts are views into the ItemRows that gave the row.
struct ItemRow {
    std::string_view name;     // raw code-page bytes
    std::int64_t offset = 0;   // of the name's first byte
    MapPos pos;                // the position used
    std::string_view kind;     // KindColumn
    bool hasFacts = false;     // a record holds the name
    bool item = false;         // an item record holds it
    bool carried = false;      // one of the player's own things
    bool questPerson = false;  // a quest person's record holds it
    bool fromRecords = false;
    bool positionFromHolder = false;
    std::uint8_t questId = 0;
    std::uint32_t recordId = 0;   // with facts
    std::string_view holderName;  // raw bytes; empty when the holder has none
    // Of the record's length word: a record holds a name at data +71.
    std::int64_t recordOffset() const { return offset - 4 - kRecordNameAt; }
};

// How many rows a list keeps of the nearest names, and as many of the
// nearest items: a real save lists some hundreds, a list of more could not be
// read through, and keeping every row would grow with the file.
inline constexpr std::size_t kKeptRows = 20000;

// The rows of a list, some 40 bytes each, filled one by one from the core's
// callback: the `keep` nearest to the player of all the rows, and the `keep`
// nearest of the items to find (an item record's name, not the player's own
// thing), so that "Show only items" never shows fewer than it could. Each
// distinct name and kind is kept once, as names repeat a lot. After finish()
// the kept rows are in the order they came, and only then may they be read.
class ItemRows {
public:
    ItemRows() : ItemRows(kKeptRows) {}
    explicit ItemRows(std::size_t keep) : keep_(std::max<std::size_t>(keep, 1)) {}

    // Where the nearest rows are measured from; before the first row.
    void setPlayer(const MapPos& player) { player_ = player; }
    void add(const ListedItem& row);
    void finish();

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    ItemRow operator[](std::size_t at) const;
    // Whether a kept row is among the nearest of all rows (shown in the whole
    // list) and among the nearest items (shown when only items are).
    bool nearestOfAll(std::size_t at) const { return (rows_[at].flags & kNearestOfAll) != 0; }
    bool nearestOfItems(std::size_t at) const { return (rows_[at].flags & kNearestOfItems) != 0; }
    // How many rows and items to find came, kept or not.
    std::size_t rowsSeen() const { return rowsSeen_; }
    std::size_t itemsSeen() const { return itemsSeen_; }
    std::size_t keep() const { return keep_; }

    // The distinct names, for sorting by name without a text for every row.
    std::size_t nameCount() const { return nameEnds_.size(); }
    std::uint32_t nameId(std::size_t at) const { return rows_[at].name; }
    std::string_view nameText(std::uint32_t id) const;
    // The distinct kinds, by id.
    std::uint16_t kindId(std::size_t at) const { return rows_[at].kind; }
    std::size_t kindCount() const { return kinds_.size(); }
    std::string_view kindText(std::uint16_t id) const { return kinds_[id]; }

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = ItemRow;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = ItemRow;
        const_iterator(const ItemRows* rows, std::size_t at) : rows_(rows), at_(at) {}
        ItemRow operator*() const { return (*rows_)[at_]; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }

    private:
        const ItemRows* rows_;
        std::size_t at_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, rows_.size()}; }

private:
    enum Flag : std::uint8_t {
        kHasFacts = 1,
        kItem = 2,
        kCarried = 4,
        kFromRecords = 8,
        kPositionFromHolder = 16,
        kNearestOfAll = 32,
        kNearestOfItems = 64,
        kQuestPerson = 128,
    };
    struct Packed {
        std::uint32_t offsetLow;
        MapPos pos;
        std::uint32_t name;
        std::uint32_t holder;  // a name's id + 1; 0 for none
        std::uint32_t recordId;
        std::uint32_t order;  // of coming
        std::uint16_t kind;
        std::uint8_t questId;
        std::uint8_t offsetHigh;
        std::uint8_t flags;
    };
    // A kept row's place among the nearest: the farthest, and of equals the
    // latest, goes first when a nearer one comes.
    struct Ranked {
        double distance;
        std::uint32_t order;
        std::uint32_t slot;
    };
    static bool Nearer(const Ranked& a, const Ranked& b) {
        return a.distance < b.distance || (a.distance == b.distance && a.order < b.order);
    }
    bool admits(const std::vector<Ranked>& nearest, const Ranked& row) const {
        return nearest.size() < keep_ || Nearer(row, nearest.front());
    }
    void enter(std::vector<Ranked>& nearest, const Ranked& row, Flag mark);
    std::uint32_t place(const ListedItem& row, std::uint32_t order);
    // The names of the kept rows alone, once those of rows let go outnumber them.
    void dropUnusedNames();

    std::uint32_t intern(std::string_view name);
    std::uint16_t internKind(std::string_view kind);

    std::size_t keep_;
    MapPos player_;
    std::vector<Packed> rows_;
    std::vector<std::uint32_t> freeSlots_;               // of rows let go, until finish()
    std::vector<Ranked> nearestOfAll_, nearestOfItems_;  // heaps, the farthest on top
    std::size_t rowsSeen_ = 0;
    std::size_t itemsSeen_ = 0;
    std::string names_;                    // every distinct name, one after another
    std::vector<std::uint32_t> nameEnds_;  // where each ends in names_
    // Open addressing on the names: a name's id + 1, or 0 for an empty slot.
    std::vector<std::uint32_t> nameSlots_;
    std::size_t namesKept_ = 0;  // when the names were last dropped
    // The kinds are views of the core's word table, which lives as long as
    // the program.
    std::vector<std::string_view> kinds_;
    std::unordered_map<std::string_view, std::uint16_t> kindIds_;
};

// The compass's dots of the rows: each thing to find that is not the
// player's own, quest objects and quest people marked, each with its name,
// kind and distance; in a save with records only the names an item record or
// a quest person's record holds.
std::vector<CompassDot> CompassDots(const ItemRows& rows, const MapPos& player, bool hasRecords);

}  // namespace tarnholt
