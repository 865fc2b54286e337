#pragma once

// A quest's text file (.QRC) and the save's logbook record, laid out here
// from the file layouts, with texts written for Tarnholt's tests.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fixture.h"

namespace tarnholt::test {

// Control bytes as the texts hold them, for writing texts here.
inline constexpr char kLineEnd = '\xFC';     // ends a left-aligned line
inline constexpr char kCentredEnd = '\xFD';  // ends a centred line
inline constexpr char kVariantMark = '\xFF';
inline constexpr char kTextEnd = '\xFE';

// A .QRC: +0 u16 the index's length (6 bytes an entry, a sentinel last),
// then the entries (u16 id, u32 offset from the file's start), then the
// texts, each ended here by 0xFE unless it already ends so.
inline Bytes QuestTextFile(const std::vector<std::pair<std::uint16_t, std::string>>& texts) {
    const std::size_t entries = texts.size() + 1;
    Bytes b(2 + 6 * entries, 0);
    b[0] = static_cast<std::uint8_t>(6 * entries);
    b[1] = static_cast<std::uint8_t>((6 * entries) >> 8);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::size_t at = 2 + 6 * i;
        b[at] = static_cast<std::uint8_t>(texts[i].first);
        b[at + 1] = static_cast<std::uint8_t>(texts[i].first >> 8);
        PutLong(b, at + 2, static_cast<std::int32_t>(b.size()));
        b.insert(b.end(), texts[i].second.begin(), texts[i].second.end());
        if (texts[i].second.empty() || texts[i].second.back() != kTextEnd) b.push_back(0xFE);
    }
    const std::size_t sentinel = 2 + 6 * texts.size();
    b[sentinel] = 0xFF;
    b[sentinel + 1] = 0xFF;
    PutLong(b, sentinel + 2, static_cast<std::int32_t>(b.size()));
    return b;
}

// One quest's slot of the logbook: its quest id, its entries (message id and
// game minute, in slot order) and the place of the latest.
struct LogbookQuest {
    std::int16_t questId;
    std::vector<std::pair<std::int16_t, std::uint32_t>> entries;
    std::string place;
};

// The logbook's data after the root, 3008 bytes: 32 quest ids (+0), 32 × 10
// message ids (+64), 32 × 10 minutes (+704), 32 places of 32 bytes (+1984).
inline Bytes LogbookData(const std::vector<LogbookQuest>& quests) {
    Bytes b(3008, 0);
    for (std::size_t s = 0; s < quests.size(); ++s) {
        const LogbookQuest& q = quests[s];
        b[2 * s] = static_cast<std::uint8_t>(q.questId);
        b[2 * s + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(q.questId) >> 8);
        for (std::size_t m = 0; m < q.entries.size(); ++m) {
            const std::size_t id = 64 + 2 * (10 * s + m);
            b[id] = static_cast<std::uint8_t>(q.entries[m].first);
            b[id + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(q.entries[m].first) >> 8);
            PutLong(b, 704 + 4 * (10 * s + m), static_cast<std::int32_t>(q.entries[m].second));
        }
        PutText(b, 1984 + 32 * s, q.place);
    }
    return b;
}

// A quest's text variables (+56 of the quest: their offset), 27 bytes each:
// a name of 20 bytes, the section (+20) and the index in it (+21); a zero
// name ends the list. Appended to `quest`, whose +56 is pointed at them.
inline void AddTextVars(Bytes& quest, const std::vector<std::tuple<std::string, std::uint8_t, std::int16_t>>& vars) {
    const std::size_t at = quest.size();
    PutLong(quest, 56, static_cast<std::int32_t>(at));
    for (const auto& [name, section, index] : vars) {
        const std::size_t v = quest.size();
        quest.resize(v + 27, 0);
        PutText(quest, v, name);
        quest[v + 20] = section;
        quest[v + 21] = static_cast<std::uint8_t>(index);
        quest[v + 22] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(index) >> 8);
    }
    quest.resize(quest.size() + 27, 0);
}

}  // namespace tarnholt::test
