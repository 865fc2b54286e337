#pragma once

// A small dungeon with a quest, its items, people and places, and the
// SAVEVARS.DAT that names its faction, laid out here from the file layout,
// for the front ends' tests.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fixture.h"

namespace tarnholt::test {

inline void PutShort(Bytes& b, std::size_t at, std::int16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(v) >> 8);
}

// A quest's data after the record root: a 60-byte header (id, faction, text
// file, name, flags with bit 1 rewarded, ten counts, ten offsets), then
// section 0 (items, 19 bytes, the id at +11), section 4 (places, 24 bytes,
// at +16) and section 3 (people, 20 bytes, at +12); the empty sections point
// at the end.
inline Bytes QuestData(std::string_view name, std::int16_t faction, bool rewarded,
                       const std::vector<std::uint32_t>& items, const std::vector<std::uint32_t>& people,
                       const std::vector<std::uint32_t>& places) {
    const std::size_t items0 = 60, places4 = items0 + 19 * items.size(), people3 = places4 + 24 * places.size(),
                      end = people3 + 20 * people.size();
    Bytes q(end, 0);
    PutShort(q, 0, 7);
    PutShort(q, 2, faction);
    PutShort(q, 4, 1030);
    PutText(q, 6, name);
    q[15] = rewarded ? 0x03 : 0x01;
    for (int s = 0; s < 10; ++s) PutShort(q, 36 + 2 * s, static_cast<std::int16_t>(end));
    PutShort(q, 16 + 0, static_cast<std::int16_t>(items.size()));
    PutShort(q, 36 + 0, static_cast<std::int16_t>(items0));
    PutShort(q, 16 + 6, static_cast<std::int16_t>(people.size()));
    PutShort(q, 36 + 6, static_cast<std::int16_t>(people3));
    PutShort(q, 16 + 8, static_cast<std::int16_t>(places.size()));
    PutShort(q, 36 + 8, static_cast<std::int16_t>(places4));
    for (std::size_t i = 0; i < items.size(); ++i)
        PutLong(q, items0 + 19 * i + 11, static_cast<std::int32_t>(items[i]));
    for (std::size_t i = 0; i < places.size(); ++i)
        PutLong(q, places4 + 24 * i + 16, static_cast<std::int32_t>(places[i]));
    for (std::size_t i = 0; i < people.size(); ++i)
        PutLong(q, people3 + 20 * i + 12, static_cast<std::int32_t>(people[i]));
    return q;
}

// SAVEVARS.DAT: 6092 fixed bytes, a count, then 92 bytes a faction with the
// name at +3 and the id at +33.
inline Bytes SaveVars(const std::vector<std::pair<std::uint16_t, std::string>>& factions) {
    Bytes b(6092, 0xAA);
    PutLong(b, 6092, static_cast<std::int32_t>(factions.size()));
    for (const auto& [id, name] : factions) {
        const std::size_t at = b.size();
        b.resize(at + 92, 0);
        PutText(b, at + 3, name);
        b[at + 33] = static_cast<std::uint8_t>(id);
        b[at + 34] = static_cast<std::uint8_t>(id >> 8);
    }
    return b;
}

// The player at 1000, 512 down, -2000, with a sword of their own (record 11);
// a chest (20) one block east holding a silver key (21) with no position of
// its own; a person, Mirelle (30), three blocks north and 256 up; a marker
// (40) 2.5 blocks away to the south-west and 256 down. Quest "K0C00Y06" of
// faction 42 uses the key and the sword, Mirelle and an id the save lacks
// (9999), and the marker; quest "Q1" of faction 5, rewarded, uses a second
// key (22) west of the player.
struct QuestDungeon {
    Bytes tree;
    std::size_t keyName = 0, secondKeyName = 0, swordName = 0;  // offsets of the names
};

inline constexpr MapPos kQuestPlayer{.X = 1000, .Y = -2000, .U = 512};

inline QuestDungeon MakeQuestDungeon() {
    RecordTree tree(kQuestPlayer);
    QuestDungeon d;
    tree.Record({0x04, kQuestPlayer, 2});
    tree.Character({0x03, kQuestPlayer, 1, 0, 2, 0x04}, "Hero");
    tree.Record({0x34, {}, 10, 0, 1, 0x03});
    d.swordName = RecordTree::NameAt(tree.Item("Sword", {}, 11, 10, 0x34));
    tree.Record({0x34, {.X = 3048, .Y = -2000, .U = 512}, 20});
    d.keyName = RecordTree::NameAt(tree.Item("Silver key", {}, 21, 20, 0x34, 5));
    d.secondKeyName = RecordTree::NameAt(tree.Item("Silver key", {.X = -1048, .Y = -2000, .U = 512}, 22, 0, 0, 6));
    tree.Character({0x2D, {.X = 1000, .Y = 4144, .U = 256}, 30}, "Mirelle");
    tree.Record({0x22, {.X = -3096, .Y = -5072, .U = 768}, 40});
    tree.EndTree();
    tree.Record({0x27, {}, 700});
    tree.Quest({0x0E, {}, 800, 0, 700, 0x27}, QuestData("K0C00Y06", 42, false, {21, 11}, {30, 9999}, {40}));
    tree.Quest({0x0E, {}, 801, 0, 700, 0x27}, QuestData("Q1", 5, true, {22}, {}, {}));
    tree.Close(3, 2, 1);
    d.tree = tree.bytes();
    return d;
}

inline const std::vector<std::pair<std::uint16_t, std::string>> kQuestFactions = {{41, "The Fighters Guild"},
                                                                                  {42, "The Mages Guild"}};

}  // namespace tarnholt::test
