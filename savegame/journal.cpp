// The logbook's entries joined with the quest's texts, and the quest's name.

#include "savegame/journal.h"

#include <algorithm>

#include "savegame/cp1252.h"

namespace tarnholt {

namespace {

// Builds one quest's journal from its logbook slot and its text file, and makes the quest's title
// from that same slot. AddJournals reads the texts quest by quest and hands them to JournalOf,
// which sorts the used messages and passes the symbols of each line to FillFromSave. Names and
// texts stay raw code-page bytes until the symbols of a line are filled; only then is the whole
// line turned into UTF-8. A fill that was already UTF-8 beyond ASCII would be converted twice.
char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// A text variable's name without the marks around it, folded, as the texts
// spell the symbol's word.
std::string Bare(std::string_view name) {
    std::string bare;
    // The marks are dropped wherever they stand, so "_Old_Ring=" becomes "oldring". Both sides of
    // the comparison in FillFromSave pass through here and still match.
    for (const char c : name)
        if (c != '_' && c != '=') bare.push_back(Fold(c));
    return bare;
}

// An unknown section also returns Item, so the result means something only after the caller has
// tested `known`.
QuestRole RoleOfSection(std::uint8_t section, bool& known) {
    known = true;
    switch (section) {
    case 0: return QuestRole::Item;
    case 3: return QuestRole::Person;
    case 4: return QuestRole::Place;
    default: known = false; return QuestRole::Item;
    }
}

std::string_view RolePlain(QuestRole role) {
    switch (role) {
    case QuestRole::Item: return "[the item]";
    case QuestRole::Person: return "[the person]";
    case QuestRole::Place: return "[the place]";
    }
    return {};
}

// Holds references, one of them to the entry still being built, so it must not outlive a single
// pass of the loop in JournalOf.
struct EntryContext {
    const Quest& quest;
    const QuestList& list;
    const JournalEntry& entry;
    std::optional<std::string> rawPlace;  // the entry's place as the save spells it
};

std::string WithoutIt(std::string_view rawName) { return WithoutItMacro(rawName); }

// What the save tells of a symbol, as raw code-page bytes; nothing when it
// does not.
std::optional<std::string> FillFromSave(const TextSymbol& symbol, const EntryContext& c) {
    if (symbol.kind == TextSymbol::Kind::Macro) {
        if (symbol.word == "qdt") return c.entry.date;  // UTF-8 is ASCII here
        // JournalOf sets rawPlace for the newest entry only; in older entries this macro stays
        // unfilled.
        if (symbol.word == "cn" && c.rawPlace) return c.rawPlace;
        if ((symbol.word == "pcn" || symbol.word == "pcf") && c.list.playerName && !c.list.playerName->empty()) {
            if (symbol.word == "pcn") return *c.list.playerName;
            // "Ann Lee" gives "Ann". Without a space, find returns npos and substr takes the whole
            // name.
            return c.list.playerName->substr(0, c.list.playerName->find(' '));
        }
        return std::nullopt;
    }
    const std::string word = Bare(symbol.word);
    const auto var = std::find_if(c.quest.data.textVars.begin(), c.quest.data.textVars.end(),
                                  [&](const QuestTextVar& v) { return Bare(v.name) == word; });
    if (var == c.quest.data.textVars.end()) return std::nullopt;
    bool known = false;
    const QuestRole role = RoleOfSection(var->section, known);
    if (!known) return std::nullopt;
    const auto thing = std::find_if(c.quest.things.begin(), c.quest.things.end(), [&](const QuestThing& t) {
        // The sign is tested before the cast, as -1 would become 65535 and could match a slot of
        // that index.
        return t.slot.role == role && var->index >= 0 && t.slot.index == static_cast<std::uint16_t>(var->index);
    });
    // One underscore or any equals sign asks for the thing's own name, three underscores for its
    // place name. With two underscores and no equals sign nothing is filled.
    const bool wholeName = symbol.underscores == 1 || symbol.equals > 0;
    std::optional<std::string> filled;
    if (thing != c.quest.things.end() && thing->record) {
        const ThingRecord& r = *thing->record;
        if (wholeName && role == QuestRole::Item && r.hasName())
            filled = WithoutIt(r.name());
        else if (wholeName && role == QuestRole::Person && r.hasName())
            filled = std::string(r.name());
        else if (symbol.underscores == 3 && !r.placeName().empty())
            filled = std::string(r.placeName());
    }
    if (filled) return filled;
    // Unfilled, but the quest tells what it stands for.
    if (wholeName) return std::string(RolePlain(role));
    return std::nullopt;
}

}  // namespace

std::string WithoutItMacro(std::string_view rawName) {
    std::string name(rawName);
    // The replacement holds no percent sign, so each pass leaves one macro fewer and the loop
    // ends. "Ring of %it" becomes "Ring of [item]".
    for (std::size_t at; (at = name.find("%it")) != std::string::npos;) name.replace(at, 3, "[item]");
    return name;
}

std::string ShownItemName(std::string_view rawName) { return Cp1252ToUtf8(WithoutIt(rawName)); }

QuestJournal JournalOf(const Quest& quest, const QuestList& list, const QuestTextFile& texts) {
    QuestJournal journal;
    journal.textFile = texts.path;
    journal.textsMissing = texts.problem;
    // textsMissing was copied from texts.problem just above, so it holds a value whenever this
    // branch appends to it.
    if (texts.problem && !texts.opened && quest.data.textFile != 0)
        *journal.textsMissing += "; the quest names its texts by number " + std::to_string(quest.data.textFile) +
                                 ", whose file name the sources do not give";
    const LogbookSlot* slot = list.logbook ? list.logbook->ForQuest(quest.data.id) : nullptr;
    // A quest without a logbook slot still returns its text file and what is wrong with it.
    if (!slot) return journal;
    journal.inLogbook = true;
    std::vector<std::size_t> order;
    // A message number of 0 or less marks an unused place in the slot.
    for (std::size_t m = 0; m < kLogbookMessages; ++m)
        if (slot->messages[m] > 0) order.push_back(m);
    // Newest first; of two logged in the same minute, the later slot.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // Minutes 50, 70, 70 in places 0, 1, 2 give the order 2, 1, 0. Comparing the places on a
        // tie leaves no two equal, so the result does not depend on std::sort being unstable.
        return slot->minutes[a] != slot->minutes[b] ? slot->minutes[a] > slot->minutes[b] : a > b;
    });
    for (const std::size_t m : order) {
        JournalEntry entry;
        entry.messageId = slot->messages[m];
        entry.minute = slot->minutes[m];
        entry.date = GameDateText(entry.minute);
        // True on the first pass only, as each pass ends by adding an entry. The slot has one
        // place, and it is given to the newest message.
        const bool newest = journal.entries.empty();
        if (newest && !slot->place.empty()) entry.place = Cp1252ToUtf8(slot->place);
        if (texts.texts) {
            QuestTextLines text = texts.texts->Text(static_cast<std::uint16_t>(entry.messageId));
            // The context refers to `entry`, so its date must be set before this point, and the
            // entry may be moved into the journal only after its lines are filled.
            const EntryContext context{quest, list, entry,
                                       newest && !slot->place.empty() ? std::optional(slot->place) : std::nullopt};
            for (const std::string& line : text.lines)
                entry.lines.push_back(
                    Cp1252ToUtf8(FillSymbols(line, [&](const TextSymbol& s) { return FillFromSave(s, context); })));
            entry.problem = std::move(text.problem);
        }
        journal.entries.push_back(std::move(entry));
    }
    return journal;
}

void AddJournals(const std::filesystem::path& gameDir, QuestList& list) {
    for (Quest& quest : list.quests) quest.journal = JournalOf(quest, list, ReadQuestTexts(gameDir, quest.data.name));
}

std::string QuestCode(const Quest& quest) {
    return quest.data.name.empty() ? std::string("(no name)") : Cp1252ToUtf8(quest.data.name);
}

std::string QuestTitle(const Quest& quest, const QuestList& list) {
    const LogbookSlot* slot = list.logbook ? list.logbook->ForQuest(quest.data.id) : nullptr;
    // An empty place counts as none, or the title would end in a bare "in ".
    const std::optional<std::string> place =
        slot && !slot->place.empty() ? std::optional(Cp1252ToUtf8(slot->place)) : std::nullopt;
    if (quest.factionName && !quest.factionName->empty()) {
        const std::string faction = Cp1252ToUtf8(*quest.factionName);
        return place ? faction + ", in " + *place : faction;
    }
    if (place) return "A quest in " + *place;
    return "Quest " + QuestCode(quest);
}

}  // namespace tarnholt
