// tarnholt-cli's rows as text for a terminal or a screen reader, and as JSON Lines for scripts.

#include "cli/output.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "cli/maptext.h"
#include "directions/mapdots.h"
#include "directions/readout.h"
#include "savegame/cp1252.h"
#include "savegame/journal.h"
#include "savegame/savetree.h"
#include "savegame/searchtext.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace tarnholt::cli {

namespace {

using Json = nlohmann::ordered_json;

// A save name may hold any byte. Control characters would steer the terminal
// rather than show, so text output shows each as '?'; JSON escapes them.
std::string ForTerminal(std::string bytes) {
    for (char& c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // 0x81, 0x8D, 0x8F, 0x90 and 0x9D are the code page's C1 controls.
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) c = '?';
    }
    return Cp1252ToUtf8(bytes);
}

// "Longsword  item in a treasure pile, quest 3": what the name is, after two
// blanks, when the file has records; the bare name alone when it has none.
std::string NameLine(const std::string& name, std::string_view kind, const std::optional<NameFacts>& facts) {
    std::string line = ForTerminal(WithoutItMacro(name));
    if (!kind.empty()) line.append("  ").append(kind);
    if (facts && facts->questId != 0) line += ", quest " + std::to_string(facts->questId);
    return line;
}

// "The Mages Guild", or the faction's id and why its name is missing.
std::string FactionText(const Quest& quest, bool factionsRead) {
    if (quest.factionName) return ForTerminal(*quest.factionName);
    return UnnamedFactionWords(quest.data.factionId, factionsRead);
}

// A record's name, when it has one, as the game spells it; a quest person
// by their faction. UTF-8.
std::optional<std::string> ThingName(const QuestThing& target) {
    if (!target.record) return std::nullopt;
    if (target.record->hasName()) return ShownItemName(target.record->name());
    if (!target.record->factionName().empty()) return Cp1252ToUtf8(target.record->factionName());
    return std::nullopt;
}

// "The Mages Guild, in Castle Wayrest: K0C00Y06, not rewarded": the quest's
// name, then its code unless the name is the code, the faction's number
// when its name is missing, and whether it is rewarded.
std::string QuestHeading(const Quest& quest, const QuestList& list) {
    const std::string title = QuestTitle(quest, list);
    std::string line = Escaped(title) + ": ";
    if (title != "Quest " + QuestCode(quest)) line += Escaped(QuestCode(quest)) + ", ";
    if (!quest.factionName) line += FactionText(quest, list.factionsRead) + ", ";
    return line + (quest.data.rewarded ? "rewarded" : "not rewarded");
}

class TextOutput final : public Output {
public:
    void Slot(const SaveSlot& slot) override {
        // An empty slot with its reason, as JSON gives it.
        std::cout << (slot.name ? ForTerminal(*slot.name) : EmptySlotEntry(slot.slot) + ": " + Escaped(slot.why))
                  << '\n';
    }

    // Labelled one axis a line, in the window's column order, so that a
    // screen reader says which axis each number belongs to.
    void Position(const MapPos& pos) override {
        std::cout << "East-West   " << CoordinateText(pos.X) << '\n'
                  << "Up-Down     " << CoordinateText(pos.U) << '\n'
                  << "North-South " << CoordinateText(pos.Y) << '\n';
    }

    void Item(const ListedItem& row) override {
        std::string text = NameLine(row.item.name, row.kind, row.facts);
        if (row.fromRecords) text += ", found by the records";
        if (row.positionFromHolder) text += ", at its holder's position";
        std::cout << text << '\n';
    }

    // A blank line between matches, so that each stands as a paragraph.
    void Match(const SearchMatch& found, const MapPos& player) override {
        if (matchShown_) std::cout << '\n';
        matchShown_ = true;
        // A thing in a holder is led to: the directions and the position are
        // the holder's, and a line says so.
        const Offsets d = OffsetsBetween(found.directionsTo, player);
        std::cout << NameLine(found.match.name, found.kind, found.facts) << '\n';
        // The player's own thing goes where they go: where they keep it, and no way.
        if (const auto carried = CarriedPlaceOf(found.facts)) {
            std::cout << carried->words << '\n';
            return;
        }
        if (found.positionFromHolder)
            std::cout << "Directions to its holder: " << ForTerminal(HolderLine(found)) << '\n';
        Position(found.directionsTo);
        std::cout << DirectionLine(Axis::EastWest, d.dx) << '\n'
                  << DirectionLine(Axis::NorthSouth, d.dy) << '\n'
                  << DirectionLine(Axis::UpDown, d.du) << '\n';
        // Where two zeros would hide it, the words the window gives.
        if (d.dx == 0 && d.dy == 0) std::cout << BlockDistanceText(found.directionsTo, player) << '\n';
    }

    void NotFoundOnce() override { std::cout << "Not found once\n"; }
    void NotFoundAgain() override { std::cout << "\nNot found again\n"; }

    void RecordsHeading() override {
        char heading[128];
        std::snprintf(heading, sizeof heading, "%8s %7s  %-23s%10s %5s %10s %10s %10s %10s  %s", "offset", "length",
                      "type", "id", "quest", "parent", "x", "u", "y", "name");
        std::cout << heading << '\n';
    }

    void Record(const tarnholt::Record& r, std::string_view faction) override {
        const std::string_view word = RecordTypeWord(r.type);
        char head[64];
        std::snprintf(head, sizeof head, "%8lld %7lld  0x%02X %-18s", static_cast<long long>(r.offset),
                      static_cast<long long>(r.length), static_cast<unsigned>(r.type),
                      std::string(word.empty() ? "?" : word).c_str());
        std::string line = head;
        if (r.hasRoot) {
            char root[96];
            std::snprintf(root, sizeof root, "%10lu %5u %10lu %10ld %10ld %10ld", static_cast<unsigned long>(r.id),
                          static_cast<unsigned>(r.questId), static_cast<unsigned long>(r.parentId),
                          static_cast<long>(r.pos.X), static_cast<long>(r.pos.U), static_cast<long>(r.pos.Y));
            line += root;
            if (r.hasName()) line += "  " + ForTerminal(WithoutItMacro(r.name()));
            if (!faction.empty()) line += "  " + ForTerminal(std::string(faction));
        }
        std::cout << line << '\n';
    }

    // "Quest NAME: FACTION, rewarded", then each thing it uses: its role,
    // name and record id, what it is and, unless the player carries it,
    // where it lies and the way there. A blank line between quests.
    void QuestRow(const Quest& quest, const QuestList& list, const MapPos& player) override {
        if (questShown_) std::cout << '\n';
        questShown_ = true;
        std::cout << QuestHeading(quest, list) << '\n';
        for (const QuestThing& t : quest.things) {
            std::string line = "  " + std::string(QuestRoleWord(t.slot.role));
            if (const auto targetName = ThingName(t)) line.append(" ").append(Escaped(*targetName));
            line.append(", record ").append(std::to_string(t.slot.objectId)).append(": ").append(t.kind);
            std::cout << line << '\n';
            if (t.record && t.carried) std::cout << "    " << CarriedPlaceOf(t.container).words << '\n';
            if (!t.record || t.carried) continue;
            std::cout << "    East-West " << t.pos.X << ", Up-Down " << t.pos.U << ", North-South " << t.pos.Y
                      << (t.positionFromHolder ? ", its holder's position" : "") << '\n';
            const Offsets d = OffsetsBetween(t.pos, player);
            std::cout << "    " << BlockDistanceText(t.pos, player) << ": " << WayText(d) << '\n';
        }
        JournalLines(quest.journal);
    }

    // "  journal, newest first:", then each entry's date, minute and place,
    // and its text a line each; what is missing, and why, in its place.
    static void JournalLines(const QuestJournal& journal) {
        if (!journal.inLogbook) {
            std::cout << "  journal: the logbook holds no entries for this quest\n";
            return;
        }
        std::cout << "  journal, newest first:\n";
        if (journal.textsMissing)
            std::cout << "    (no texts: they would be in " << Escaped(journal.textFile) << ": "
                      << Escaped(*journal.textsMissing) << ")\n";
        for (const JournalEntry& e : journal.entries) {
            std::cout << "    " << e.date << " (minute " << e.minute << ")"
                      << (e.place ? ", in " + Escaped(*e.place) : std::string()) << '\n';
            for (const std::string& line : e.lines) std::cout << "      " << Escaped(line) << '\n';
            if (e.problem) std::cout << "      (no text: " << Escaped(*e.problem) << ")\n";
        }
    }

    void NoQuests() override { std::cout << "No quests in this save\n"; }

    void PlaceRow(const tarnholt::Place& place) override {
        std::cout << ForTerminal(PlaceText(place)) << '\n';
        if (!place.missing.empty()) std::cout << place.missing << '\n';
    }

    void MapRows(const DungeonMap& map, const MapMarks& marks) override {
        for (const std::string& line : MapTextLines(map, marks)) std::cout << ForTerminal(line) << '\n';
    }

    void NoMap(std::string_view why) override { std::cout << why << '\n'; }

private:
    bool matchShown_ = false;
    bool questShown_ = false;
};

// "name" as shown, `%it` said plainly; where that differs from the bytes a
// search takes, "name_as_saved" holds those too, so that a script can search for it.
void NameJson(Json& line, std::string_view raw) {
    line["name"] = ShownItemName(raw);
    if (raw.find("%it") != std::string_view::npos) line["name_as_saved"] = Cp1252ToUtf8(raw);
}

class JsonOutput final : public Output {
public:
    void Slot(const SaveSlot& slot) override {
        Print(slot.name ? Json{{"slot", slot.slot}, {"name", Cp1252ToUtf8(*slot.name)}}
                        : Json{{"slot", slot.slot}, {"error", slot.why}});
    }

    void Position(const MapPos& pos) override { Print({{"x", pos.X}, {"u", pos.U}, {"y", pos.Y}}); }

    void Item(const ListedItem& row) override {
        const FoundItem& item = row.item;
        Json line;
        NameJson(line, item.name);
        line.update({{"offset", item.offset},
                     {"x", item.pos.X},
                     {"u", item.pos.U},
                     {"y", item.pos.Y},
                     {"record", RecordJson(row.facts)}});
        if (row.fromRecords) line["from_records"] = true;
        if (row.positionFromHolder) line["position_from_holder"] = true;
        Print(line);
    }

    void Match(const SearchMatch& found, const MapPos& player) override {
        const NameMatch& match = found.match;
        // x, u, y: the position stored before the name. For a thing in a
        // holder, "to" is the holder's, which the directions lead to.
        const Offsets d = OffsetsBetween(found.directionsTo, player);
        Json line;
        NameJson(line, match.name);
        line.update({{"search_pos", match.searchPos}, {"x", match.pos.X}, {"u", match.pos.U}, {"y", match.pos.Y}});
        if (const auto carried = CarriedPlaceOf(found.facts)) {
            // Where the player keeps it, in place of a way to it.
            line.update({{"carried", std::string(carried->key)}, {"record", RecordJson(found.facts)}});
            Print(line);
            return;
        }
        if (found.positionFromHolder)
            line["to"] = {{"x", found.directionsTo.X},
                          {"u", found.directionsTo.U},
                          {"y", found.directionsTo.Y},
                          {"holder", true}};
        line.update({{"dx", d.dx}, {"du", d.du}, {"dy", d.dy}, {"record", RecordJson(found.facts)}});
        Print(line);
    }

    void NotFoundOnce() override {}
    void NotFoundAgain() override {}
    void RecordsHeading() override {}

    void Record(const tarnholt::Record& r, std::string_view faction) override {
        const std::string_view word = RecordTypeWord(r.type);
        Json line{{"offset", r.offset}, {"length", r.length}, {"type", r.type}};
        line["type_name"] = word.empty() ? Json(nullptr) : Json(std::string(word));
        if (r.hasRoot) {
            line.update({{"id", r.id},
                         {"quest_id", r.questId},
                         {"parent_id", r.parentId},
                         {"parent_type", r.parentType},
                         {"x", r.pos.X},
                         {"u", r.pos.U},
                         {"y", r.pos.Y}});
            if (r.hasName()) NameJson(line, r.name());
            if (!faction.empty()) line["faction"] = Cp1252ToUtf8(faction);
        }
        Print(line);
    }

    void QuestRow(const Quest& quest, const QuestList& list, const MapPos& player) override {
        Json targets = Json::array();
        for (const QuestThing& t : quest.things) {
            Json target{{"role", std::string(QuestRoleWord(t.slot.role))},
                        {"index", t.slot.index},
                        {"object_id", t.slot.objectId}};
            if (!t.record) {
                target.update({{"record", nullptr}, {"kind", std::string(t.kind)}});
                targets.push_back(target);
                continue;
            }
            const ThingRecord& r = *t.record;
            Json record{{"offset", r.offset}, {"type", r.type}};
            if (r.hasName()) {
                NameJson(record, r.name());
                record["name_offset"] = r.nameOffset();
            }
            if (!r.placeName().empty()) record["place"] = Cp1252ToUtf8(r.placeName());
            if (!r.factionName().empty()) record["faction"] = Cp1252ToUtf8(r.factionName());
            target["record"] = record;
            target["kind"] = std::string(t.kind);
            if (t.carried) {
                target["carried"] = std::string(CarriedPlaceOf(t.container).key);
            } else {
                const Offsets d = OffsetsBetween(t.pos, player);
                target.update({{"x", t.pos.X},
                               {"u", t.pos.U},
                               {"y", t.pos.Y},
                               {"dx", d.dx},
                               {"du", d.du},
                               {"dy", d.dy},
                               {"blocks", BlocksToATenth(t.pos, player)}});
                if (t.positionFromHolder) target["position_from_holder"] = true;
            }
            targets.push_back(target);
        }
        Print({{"record_offset", quest.recordOffset},
               {"record_id", quest.recordId},
               {"id", quest.data.id},
               {"name", Cp1252ToUtf8(quest.data.name)},
               {"faction_id", quest.data.factionId},
               {"faction", quest.factionName ? Json(Cp1252ToUtf8(*quest.factionName)) : Json(nullptr)},
               {"rewarded", quest.data.rewarded},
               {"title", QuestTitle(quest, list)},
               {"targets", targets},
               {"journal", JournalJson(quest.journal)}});
    }

    static Json JournalJson(const QuestJournal& journal) {
        Json entries = Json::array();
        for (const JournalEntry& e : journal.entries) {
            std::string text;
            for (const std::string& line : e.lines) text += (text.empty() ? "" : "\n") + line;
            Json entry{{"message", e.messageId},
                       {"date", e.date},
                       {"minute", e.minute},
                       {"place", e.place ? Json(*e.place) : Json(nullptr)},
                       {"text", e.problem || journal.textsMissing ? Json(nullptr) : Json(text)}};
            if (e.problem) entry["text_missing"] = *e.problem;
            entries.push_back(entry);
        }
        return {{"in_logbook", journal.inLogbook},
                {"text_file", journal.textFile},
                {"texts_missing", journal.textsMissing ? Json(*journal.textsMissing) : Json(nullptr)},
                {"entries", entries}};
    }

    void NoQuests() override {}

    void PlaceRow(const tarnholt::Place& place) override { std::cout << PlaceJson(place) << '\n'; }
    void MapRows(const DungeonMap& map, const MapMarks& marks) override { std::cout << MapJson(map, marks) << '\n'; }
    void NoMap(std::string_view) override {}

private:
    static void Print(const Json& object) {
        // Names are decoded to valid UTF-8 already; replacing is a last guard only.
        std::cout << object.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    }

    // The record that holds a name; null when none does.
    static Json RecordJson(const std::optional<NameFacts>& facts) {
        if (!facts) return nullptr;
        return {{"type", facts->type},
                {"id", facts->id},
                {"quest_id", facts->questId},
                {"parent_id", facts->parentId},
                {"parent_type", facts->parentType}};
    }
};

}  // namespace

std::unique_ptr<Output> MakeOutput(bool json) {
    if (json) return std::make_unique<JsonOutput>();
    return std::make_unique<TextOutput>();
}

namespace {

// The length of the UTF-8 sequence at the start of `s`, or 0 when it is none
// (cut, overlong, a surrogate or past U+10FFFF).
std::size_t Utf8Length(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = b(0);
    std::size_t n = lead < 0x80                   ? 1
                    : lead >= 0xC2 && lead < 0xE0 ? 2
                    : lead >= 0xE0 && lead < 0xF0 ? 3
                    : lead >= 0xF0 && lead < 0xF5 ? 4
                                                  : 0;
    if (n == 0 || s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((b(i) & 0xC0) != 0x80) return 0;
    if (n == 3 && ((lead == 0xE0 && b(1) < 0xA0) || (lead == 0xED && b(1) >= 0xA0))) return 0;
    if (n == 4 && ((lead == 0xF0 && b(1) < 0x90) || (lead == 0xF4 && b(1) >= 0x90))) return 0;
    return n;
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto hex = [&](unsigned char c) {
        constexpr char digits[] = "0123456789ABCDEF";
        out += "\\x";
        out += digits[c >> 4];
        out += digits[c & 15];
    };
    while (!text.empty()) {
        const std::size_t n = Utf8Length(text);
        if (n == 0 || StartsWithControlCharacter(text)) {
            for (std::size_t i = 0; i < std::max<std::size_t>(n, 1); ++i) hex(static_cast<unsigned char>(text[i]));
            text.remove_prefix(std::max<std::size_t>(n, 1));
            continue;
        }
        out.append(text.substr(0, n));
        text.remove_prefix(n);
    }
    return out;
}

// Built whole and written at once, so that it never interleaves with other output.
void ErrorLine(std::string_view message) {
    std::string line(kProgram);
    line += ": ";
    line += Escaped(message);
    line += '\n';
    std::cerr.flush();
#ifdef _WIN32
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
#else
    for (std::size_t done = 0; done < line.size();) {
        const ssize_t n = ::write(2, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
#endif
}

int CannotRead(const ReadError& error) {
    ErrorLine(error.path + ": " + error.reason);
    return kTrouble;
}

int FlushOutput(int status) {
    std::cout.flush();
    if (!std::cout) {
        ErrorLine("standard output: write error");
        return kTrouble;
    }
    return status;
}

}  // namespace tarnholt::cli
