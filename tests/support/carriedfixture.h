#pragma once

// A dungeon save where the player keeps things: one carried, one in the
// wagon, one on the ship, each at 0,0,0 far from the player, and a ring on
// the floor a block east. Every name starts "Silver", in that order.

#include <string>

#include "fixture.h"

namespace tarnholt::test {

inline constexpr MapPos kCarriedPlayer{.X = 200000, .Y = -300000, .U = 768};

inline Bytes CarriedTree() {
    RecordTree tree(kCarriedPlayer);
    tree.Record({0x04, kCarriedPlayer, 2});
    tree.Character({0x03, kCarriedPlayer, 1, 0, 2, 0x04}, "Hero");
    const auto container = [&](std::uint32_t id, std::uint16_t index) {
        RecordRoot root{0x34, {}, id, 0, 1, 0x03};
        root.picture = index;
        tree.Record(root);
    };
    container(10, 0);  // weapons and armour
    tree.Item("Silver Dagger", {}, 11, 10, 0x34);
    container(20, 4);  // the wagon
    tree.Item("Silver Rope", {}, 21, 20, 0x34);
    container(30, 6);  // the ship
    tree.Item("Silver Chalice", {}, 31, 30, 0x34);
    tree.Item("Silver Ring", {.X = kCarriedPlayer.X + 2048, .Y = kCarriedPlayer.Y, .U = kCarriedPlayer.U}, 40);
    tree.Close();
    return tree.bytes();
}

}  // namespace tarnholt::test
