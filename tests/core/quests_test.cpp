// Quests read from their records, each slot found in the save by record id, and named for their factions.

#include "savegame/quests.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "fixture.h"
#include "questfixture.h"
#include "savegame/itemlist.h"

namespace tarnholt {
namespace {

using test::Bytes;
using test::PutShort;
using test::RecordTree;
using test::SaveVars;

constexpr MapPos kPlayer{100000, 200000, 512};
constexpr MapPos kNear{101000, 199000, 256};

// A quest as the layout gives it, named "K0C00Y06" (questfixture.h lays it out).
Bytes QuestBytes(const std::vector<std::uint32_t>& items, const std::vector<std::uint32_t>& people,
                 const std::vector<std::uint32_t>& places, std::int16_t faction = 42, bool rewarded = false) {
    return test::QuestData("K0C00Y06", faction, rewarded, items, people, places);
}

// A dungeon with a quest whose slots point at an item in a chest, a person,
// a marker, the player's own sword and an id the save does not hold.
Bytes QuestTree(std::size_t* questAt = nullptr) {
    RecordTree tree(kPlayer);
    tree.Record({0x04, kPlayer, 2});
    tree.Character({0x03, kPlayer, 1, 0, 2, 0x04}, "Hero");
    test::RecordRoot weapons{0x34, {}, 10, 0, 1, 0x03};
    tree.Record(weapons);
    tree.Item("Sword", {}, 11, 10, 0x34);
    tree.Record({0x34, kNear, 20});
    tree.Item("Silver key", {}, 21, 20, 0x34, 5);
    tree.Character({0x2D, kNear, 30}, "Mirelle");
    tree.Record({0x22, kNear, 40});
    tree.EndTree();
    tree.Record({0x27, {}, 700});
    const std::size_t at = tree.Quest({0x0E, {}, 800, 0, 700, 0x27}, QuestBytes({21, 11}, {30, 9999}, {40}));
    if (questAt) *questAt = at;
    tree.Close(3, 2, 1);
    return tree.bytes();
}

TEST(Quests, EachSlotIsTheRecordWithItsIdOrSaysThereIsNone) {
    const Bytes bytes = QuestTree();
    MemorySource source(bytes);
    FactionTable factions{{{41, "The Fighters Guild"}, {42, "The Mages Guild"}}};
    const auto list = ReadQuests(source, factions);
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->hasRecords());
    ASSERT_EQ(list->quests.size(), 1u);
    EXPECT_TRUE(list->rejected.empty());
    const Quest& q = list->quests[0];
    EXPECT_EQ(q.recordId, 800u);
    EXPECT_EQ(q.data.id, 7);
    EXPECT_EQ(q.data.factionId, 42);
    EXPECT_EQ(q.data.textFile, 1030);
    EXPECT_EQ(q.data.name, "K0C00Y06");
    EXPECT_FALSE(q.data.rewarded);
    EXPECT_EQ(q.factionName, "The Mages Guild");

    struct Want {
        QuestRole role;
        std::uint32_t id;
        std::string_view kind;
        MapPos pos;
        bool fromHolder, carried;
    };
    const Want want[] = {
        {QuestRole::Item, 21, "item in a container", kNear, true, false},
        {QuestRole::Item, 11, "item carried by you", {}, false, true},  // weapons: no position of the player's
        {QuestRole::Person, 30, "person", kNear, false, false},
        {QuestRole::Person, 9999, kNoRecordWithId, {}, false, false},
        {QuestRole::Place, 40, "marker", kNear, false, false},
    };
    ASSERT_EQ(q.things.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        const QuestThing& t = q.things[i];
        EXPECT_EQ(t.slot.role, want[i].role) << i;
        EXPECT_EQ(t.slot.objectId, want[i].id) << i;
        EXPECT_EQ(t.kind, want[i].kind) << i;
        EXPECT_EQ(t.record.has_value(), want[i].kind != kNoRecordWithId) << i;
        EXPECT_EQ(t.pos, want[i].pos) << i;
        EXPECT_EQ(t.positionFromHolder, want[i].fromHolder) << i;
        EXPECT_EQ(t.carried, want[i].carried) << i;
    }

    // The quest-marked key leads to its quest; a record no slot holds, to none.
    MemorySource again(bytes);
    const auto index = ReadRecordIndex(again);
    ASSERT_TRUE(index);
    EXPECT_EQ(QuestUsing(*list, *index->ById(21)), &q);
    EXPECT_EQ(QuestUsing(*list, *index->ById(30)), nullptr);  // a person, not an item slot
    EXPECT_EQ(QuestUsing(*list, *index->ById(20)), nullptr);
}

TEST(Quests, WithoutFactionsOrRecordsThereIsLessToSay) {
    const Bytes bytes = QuestTree();
    MemorySource source(bytes);
    const auto list = ReadQuests(source, std::nullopt);
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->factionsRead);
    ASSERT_EQ(list->quests.size(), 1u);
    EXPECT_FALSE(list->quests[0].factionName);

    MemorySource none(test::SaveTree().bytes());
    const auto empty = ReadQuests(none, std::nullopt);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->hasRecords());
    EXPECT_TRUE(empty->quests.empty());
}

struct Hostile {
    std::string name;
    std::function<void(Bytes&)> spoil;
};
void PrintTo(const Hostile& h, std::ostream* os) { *os << h.name; }
class HostileQuest : public testing::TestWithParam<Hostile> {};

TEST_P(HostileQuest, IsRejectedNotRead) {
    Bytes q = QuestBytes({21}, {30}, {40});
    GetParam().spoil(q);
    EXPECT_FALSE(ParseQuest(q)) << GetParam().name;
    // In a save the record is named as rejected, and the rest still reads.
    RecordTree tree(kPlayer);
    tree.EndTree();
    const std::size_t at = tree.Quest({0x0E, {}, 800}, q);
    tree.Quest({0x0E, {}, 801}, QuestBytes({21}, {}, {}));
    tree.Close(0, 0, 1);
    MemorySource source(tree.bytes());
    const auto list = ReadQuests(source, std::nullopt);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->rejected, std::vector<std::int64_t>{static_cast<std::int64_t>(at)});
    ASSERT_EQ(list->quests.size(), 1u);
    EXPECT_EQ(list->quests[0].recordId, 801u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostileQuest,
    testing::Values(Hostile{"shorter than its header", [](Bytes& q) { q.resize(59); }},
                    Hostile{"a negative count", [](Bytes& q) { PutShort(q, 16 + 2 * 5, -1); }},
                    Hostile{"a section past the end",
                            [](Bytes& q) { PutShort(q, 36 + 6, static_cast<std::int16_t>(q.size() - 19)); }},
                    Hostile{"a section inside the header", [](Bytes& q) { PutShort(q, 36, 40); }},
                    Hostile{"a negative offset", [](Bytes& q) { PutShort(q, 36 + 8, -200); }},
                    Hostile{"two sections sharing bytes", [](Bytes& q) { PutShort(q, 36 + 8, 70); }},
                    Hostile{"a count past the end", [](Bytes& q) { PutShort(q, 16, 3); }},
                    Hostile{"the largest count", [](Bytes& q) { PutShort(q, 16 + 2 * 8, INT16_MAX); }}),
    [](const auto& info) { return test::Identifier(info.param.name); });

TEST(Quests, EmptySectionsMayShareAnOffsetAndTheRewardIsBitOne) {
    Bytes q = QuestBytes({}, {}, {}, 5, true);
    const auto data = ParseQuest(q);
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->rewarded);
    EXPECT_TRUE(data->objectSlots.empty());
    q[15] = 0xFD;
    EXPECT_FALSE(ParseQuest(q)->rewarded);
}

TEST(Factions, ASlotsQuestsNameTheirFactionFromItsSaveVars) {
    test::GameDir game;
    game.SixNames();
    game.Tree(3, QuestTree());
    {
        const auto list = ReadQuests(game.path(), 3);  // no SAVEVARS.DAT
        ASSERT_TRUE(list);
        EXPECT_FALSE(list->factionsRead);
    }
    test::WriteFile(game.SlotDir(3) / "SAVEVARS.DAT", SaveVars({{42, "The Mages Guild"}}));
    const auto list = ReadQuests(game.path(), 3);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->factionsRead);
    ASSERT_EQ(list->quests.size(), 1u);
    EXPECT_EQ(list->quests[0].factionName, "The Mages Guild");
}

}  // namespace
}  // namespace tarnholt

namespace tarnholt {
namespace {

// The sample game as the game writes it: every save's walk ends at its last
// byte, and the dungeon's quest finds its records.
TEST(SampleGame, EverySaveReadsToItsLastByteAndTheDungeonsQuestFindsItsRecords) {
    const std::filesystem::path game = TARNHOLT_SAMPLE_GAME;
    for (int slot : {0, 1, 2, 3, 5}) {
        const auto walk = ReadRecords(game, slot);
        ASSERT_TRUE(walk) << slot;
        EXPECT_TRUE(walk->readable()) << slot;
        EXPECT_EQ(walk->tail.state, TreeTail::State::Complete) << slot;
    }
    const auto list = ReadQuests(game, 3);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->quests.size(), 1u);
    const Quest& q = list->quests[0];
    EXPECT_EQ(q.data.name, "K0C00Y06");
    EXPECT_EQ(q.factionName, "The Mages Guild");
    std::vector<std::string> got;
    for (const QuestThing& t : q.things)
        got.push_back(
            std::string(QuestRoleWord(t.slot.role)) + " " + std::to_string(t.slot.objectId) + ": " +
            (t.record ? std::string(t.record->name()) + " (" + std::string(t.kind) + ")" : std::string(t.kind)));
    EXPECT_EQ(
        got, (std::vector<std::string>{"item 101: Totem of Mauloch (item)", "item 61: Silver key (item in a container)",
                                       "person 52: Mirelle Tarn (person)", "person 9999: no record with that id",
                                       "place 55:  (marker)"}));
    // What the player carries reads as such.
    const auto items = ReadRecordIndex(game, 3);
    ASSERT_TRUE(items);
    EXPECT_EQ(KindText(FactsForRecord(*items, *items->ById(11))), "item carried by you");
    EXPECT_EQ(KindText(FactsForRecord(*items, *items->ById(13))), "item in your wagon");
}

}  // namespace
}  // namespace tarnholt

namespace tarnholt {
namespace {

// A tree of quests past the bounds keeps the first and counts the rest, so
// that memory stays flat however many the file holds.
TEST(Quests, ATreeOfMoreQuestsThanAreKeptKeepsTheFirstAndCountsTheRest) {
    test::RecordTree tree(MapPos{});
    tree.EndTree();
    tree.Record({0x27, {}, 700});
    // Two quests of 32,767 item slots each nearly fill the slots kept.
    const std::vector<std::uint32_t> many(32767, 5);
    tree.Quest({0x0E, {}, 800}, test::QuestData("BIG1", 1, false, many, {}, {}));
    tree.Quest({0x0E, {}, 801}, test::QuestData("BIG2", 1, false, many, {}, {}));
    tree.Quest({0x0E, {}, 802}, test::QuestData("BIG3", 1, false, {1, 2, 3}, {}, {}));  // 3 more do not fit
    for (std::uint32_t q = 0; q < kMaxQuestsKept + 4; ++q)
        tree.Quest({0x0E, {}, 900 + q}, test::QuestData("SMALL", 1, false, {}, {}, {}));
    test::Bytes bad = test::QuestData("Bad", 1, false, {}, {}, {});
    test::PutShort(bad, 16, 4);  // four items in no bytes
    for (std::size_t r = 0; r < kMaxRejectedKept + 10; ++r) tree.Quest({0x0E, {}, 5000}, bad);
    tree.Close(0, 0, 1);
    MemorySource source(tree.bytes());
    const auto list = ReadQuests(source, std::nullopt);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->quests.size(), kMaxQuestsKept);
    EXPECT_EQ(list->quests[0].data.name, "BIG1");
    EXPECT_EQ(list->quests[1].things.size(), 32767u);
    EXPECT_EQ(list->quests[2].data.name, "SMALL");  // BIG3 is left out, the small ones after it are not
    EXPECT_EQ(list->questsLeftOut, 1u + 2 + 4);     // BIG3, then the small ones past the bound
    EXPECT_EQ(list->rejected.size(), kMaxRejectedKept);
    EXPECT_EQ(list->rejectedCount, kMaxRejectedKept + 10);
}

}  // namespace
}  // namespace tarnholt
