#pragma once

// The dungeon the name-facts and item-list tests read: an item of every kind, and rows only the records find.

#include <gtest/gtest.h>

#include "fixture.h"
#include "savegame/bytesource.h"
#include "savegame/recordindex.h"
#include "savegame/records.h"

namespace tarnholt::test {

inline constexpr MapPos kPlayer{100000, 200000, 512};
inline constexpr MapPos kNear{101000, 199000, 256};
inline constexpr MapPos kFar{150000, 200000, 0};
inline constexpr MapPos kNowhere{};

struct Dungeon {
    Bytes bytes;
    std::size_t hero, sword, skeleton, dagger, gold, letter, building;
};

// A dungeon with an item of every kind; the player is far from 0,0,0, so an
// item judged there is never near.
inline const Dungeon& TheDungeon() {
    static const Dungeon d = [] {
        RecordTree tree(kPlayer, 0x126, 4);
        Dungeon d;
        // Text in the building block, with a near group before it: no record's.
        d.building = 23 + 80;
        test::PutGroup(tree.bytes(), d.building - 64, kNear);
        test::PutText(tree.bytes(), d.building, "Stone wall");
        d.hero = RecordTree::NameAt(tree.Record({0x03, kPlayer, 1}, "Hero"));
        d.sword = RecordTree::NameAt(tree.Item("Longsword", kNear, 10, 0, 0, 3));
        d.skeleton = RecordTree::NameAt(tree.Record({0x12, kNear, 20}, "Skeleton"));
        d.dagger = RecordTree::NameAt(tree.Item("Dagger", kNear, 21, 20, 0x12));
        tree.Record({0x21, {102000, 201000, 0}, 30});
        d.gold = RecordTree::NameAt(tree.Item("Gold pieces", kNear, 31, 30, 0x21));
        const std::size_t quest = tree.Record({0x0E, {}, 50}, {}, 200);
        d.letter = quest + 4 + 140;
        tree.TextInRecord(quest, 140, "Letter of credit", kNear);
        tree.Item("Iron helm", kFar, 60);
        // Rows only the records find, in file order.
        tree.Record({0x34, {99000, 201000, 0}, 40});
        tree.Item("Rusty key", kNowhere, 41, 40, 0x34);
        tree.Item("Map", kNear, 42);
        tree.Item(
            "\xC9p\xE9"
            "e",
            kNear, 43);
        tree.Record({0x34, kNowhere, 44, 0, 30, 0x21});  // a chest in the pile
        tree.Item("Gem", kNowhere, 45, 44, 0x34);
        // None of these: far, in a far chest, or in holders that lead in a circle.
        tree.Item("Far", kFar, 46);
        tree.Record({0x34, kFar, 47});
        tree.Item("Lost key", kNowhere, 48, 47, 0x34);
        tree.Record({0x34, kNowhere, 80, 0, 81, 0x34});
        tree.Record({0x34, kNowhere, 81, 0, 80, 0x34});
        tree.Item("Loop", kNowhere, 49, 80, 0x34);
        tree.Close(3, 2);
        d.bytes = tree.bytes();
        return d;
    }();
    return d;
}

inline RecordIndex Index(const Bytes& bytes) {
    MemorySource source(bytes);
    auto index = ReadRecordIndex(source);
    EXPECT_TRUE(index);
    return index ? std::move(*index) : RecordIndex();
}

}  // namespace tarnholt::test
