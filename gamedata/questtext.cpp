// A quest's .QRC texts: the index, the lines of a text, its symbols and the game's date.

#include "gamedata/questtext.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "savegame/bytesource.h"
#include "savegame/littleendian.h"
#include "savegame/slotpaths.h"

namespace tarnholt {

namespace {

// Reads a quest's .QRC file and turns its texts into lines fit to show. ReadQuestTexts loads the
// bytes and hands them to QuestTexts::Parse, which keeps them with an index of ids and offsets.
// Text then finds one entry by its id and passes the bytes up to the end byte to TextLines, which
// splits them and drops the control bytes. Symbols are still raw in those lines; FillSymbols
// replaces them as a separate step, through a callback or PlainSymbol. GameDateText stands apart
// and needs no file.
constexpr std::uint8_t kEndOfText = 0xFE;
constexpr std::uint8_t kVariant = 0xFF;
constexpr std::uint8_t kCentredLine = 0xFD;
constexpr std::uint8_t kLeftLine = 0xFC;
constexpr std::uint8_t kPosition = 0xFB, kColour = 0xFA, kFont = 0xF9;
constexpr std::size_t kIndexEntrySize = 6;

// Plain ASCII ranges, so the result does not hang on the locale, and code-page bytes above 0x7F
// end a name.
bool NameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The symbol starting at `at`, and its length, when one does.
std::optional<std::pair<TextSymbol, std::size_t>> SymbolAt(std::string_view line, std::size_t at) {
    TextSymbol symbol;
    std::size_t i = at;
    if (line[i] == '%') {
        ++i;
        while (i < line.size() && NameChar(line[i])) ++i;
        // A percent sign with no letter or digit after it is ordinary text, as in "100% sure". In
        // "%qdt." the word is "qdt" and the length 4, so the full stop stays in the text.
        if (i == at + 1) return std::nullopt;
        symbol.kind = TextSymbol::Kind::Macro;
        symbol.word = std::string(line.substr(at + 1, i - at - 1));
        return std::pair{symbol, i - at};
    }
    // A name symbol starts a word: after a letter it is part of one.
    if (at > 0 && NameChar(line[at - 1])) return std::nullopt;
    const char lead = line[i];
    if (lead != '_' && lead != '=') return std::nullopt;
    int run = 0;
    while (i < line.size() && line[i] == lead && run < 4) ++i, ++run;
    if (lead == '=' && run > 2) return std::nullopt;
    const std::size_t wordAt = i;
    while (i < line.size() && NameChar(line[i])) ++i;
    // A name needs at least one character and a closing underscore; without them the sign is left
    // as text. For "_name_" at 0 the word starts at 1, i stops at 5 and the length returned is 6,
    // closing underscore included.
    if (i == wordAt || i >= line.size() || line[i] != '_') return std::nullopt;
    symbol.word = std::string(line.substr(wordAt, i - wordAt));
    (lead == '_' ? symbol.underscores : symbol.equals) = run;
    return std::pair{symbol, i + 1 - at};
}

// The macro is held without its percent sign. PlainSymbol compares whole words, so "g" does not
// match "%g1" or "%god", and the order of the table does not matter.
struct MacroWord {
    std::string_view macro, plain;
};
// The macros a quest's journal entries use most, said plainly.
constexpr MacroWord kMacroWords[] = {
    {"qdt", "[the date]"},   {"cn", "[the place]"},   {"pcn", "[your name]"}, {"pcf", "[your name]"},
    {"god", "[the god]"},    {"ra", "[your race]"},   {"g", "[he or she]"},   {"g1", "[he or she]"},
    {"g2", "[him or her]"},  {"g3", "[his or her]"},  {"oth", "[an oath]"},   {"reg", "[the region]"},
    {"crn", "[the region]"}, {"nrn", "[the region]"}, {"qt", "[the time]"},   {"di", "[the direction]"},
};

// In calendar order, since GameDateText indexes it with the day of the year divided by 30, which
// gives 0 to 11.
constexpr std::string_view kMonths[] = {"Morning Star", "Sun's Dawn", "First Seed",   "Rain's Hand",
                                        "Second Seed",  "Midyear",    "Sun's Height", "Last Seed",
                                        "Hearthfire",   "Frostfall",  "Sun's Dusk",   "Evening Star"};

}  // namespace

std::optional<QuestTexts> QuestTexts::Parse(std::vector<std::uint8_t> bytes, std::string& why) {
    if (bytes.size() < 2) {
        why = "too short for its index";
        return std::nullopt;
    }
    const std::size_t length = Le16(bytes.data());
    if (2 + length > bytes.size()) {
        why = "its index (" + std::to_string(length) + " bytes) runs past the end of the file";
        return std::nullopt;
    }
    QuestTexts texts;
    // A length of 18 gives 3 entries and so 2 texts; bytes left over after the last whole entry
    // are ignored. The loop tests e + 1 < entries because entries is unsigned: with an empty
    // index, entries - 1 would wrap to a huge number.
    const std::size_t entries = length / kIndexEntrySize;
    // The last entry is the sentinel, not a text.
    for (std::size_t e = 0; e + 1 < entries; ++e) {
        const std::uint8_t* at = bytes.data() + 2 + kIndexEntrySize * e;
        texts.index_.emplace_back(Le16(at), Le32(at + 2));
    }
    // Moved only after the loop, which reads through pointers into bytes. The offsets are not
    // checked here; Text does that when one is asked for.
    texts.bytes_ = std::move(bytes);
    return texts;
}

QuestTextLines QuestTexts::Text(std::uint16_t id) const {
    // The search runs in file order, so if an id appears twice the first entry wins.
    const auto entry = std::find_if(index_.begin(), index_.end(), [&](const auto& e) { return e.first == id; });
    if (entry == index_.end()) return {{}, "the text file has no text " + std::to_string(id)};
    const std::uint32_t offset = entry->second;
    // This has to come before the iterator is made: an offset past the end would give an invalid
    // one, and the dereference below needs a real byte at begin.
    if (offset >= bytes_.size())
        return {{},
                "text " + std::to_string(id) + " starts at offset " + std::to_string(offset) + ", past the file's end"};
    const auto begin = bytes_.begin() + static_cast<std::ptrdiff_t>(offset);
    const auto end = std::find(begin, bytes_.end(), kEndOfText);
    if (end == bytes_.end()) return {{}, "text " + std::to_string(id) + " has no end byte"};
    return {TextLines(std::span(&*begin, static_cast<std::size_t>(end - begin))), std::nullopt};
}

std::vector<std::string> TextLines(std::span<const std::uint8_t> text) {
    std::vector<std::string> lines;
    std::string line;
    bool ended = false;  // the last byte ended a line
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::uint8_t b = text[i];
        if (b == kEndOfText || b == kVariant) break;
        if (b == kCentredLine || b == kLeftLine) {
            lines.push_back(std::move(line));
            line.clear();
            // Remembers that nothing has been written since the line end. "A", 0xFD, "B", 0xFD
            // gives two lines and not a third empty one; dropped bytes after the last line end do
            // not change that.
            ended = true;
            continue;
        }
        if (b == kPosition || b == kColour || b == kFont) {
            // If the code is the last byte, i passes the end and the loop stops, with nothing read
            // beyond the text.
            ++i;  // its argument
            continue;
        }
        if (b < 0x20 || b == 0x7F || (b >= 0xF6 && b <= 0xF8)) continue;
        line.push_back(static_cast<char>(b));
        ended = false;
    }
    // An empty text still gives one empty line, and the trimming below stops at one, so the result
    // is never an empty list.
    if (!ended || lines.empty()) lines.push_back(std::move(line));
    // Trailing blank lines say nothing.
    while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

std::string PlainSymbol(const TextSymbol& symbol) {
    if (symbol.kind == TextSymbol::Kind::Macro) {
        for (const MacroWord& m : kMacroWords)
            if (m.macro == symbol.word) return std::string(m.plain);
        return "[a detail]";
    }
    // A symbol written with equals signs has 0 underscores and takes the default, so "=name_" and
    // "_name_" both become "[name]".
    switch (symbol.underscores) {
    case 2: return "[the building]";
    case 3: return "[the town]";
    case 4: return "[the region]";
    default: return "[" + symbol.word + "]";
    }
}

std::string FillSymbols(std::string_view line, const SymbolFill& fill) {
    std::string out;
    // The loop has no step of its own: each pass moves i on, by the symbol's whole length or by
    // one character. What is put in goes straight to out and is not searched for symbols again.
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == '%' || line[i] == '_' || line[i] == '=') {
            if (const auto found = SymbolAt(line, i)) {
                // fill may be an empty function; then every symbol gets its plain words.
                const auto filled = fill ? fill(found->first) : std::nullopt;
                out += filled ? *filled : PlainSymbol(found->first);
                i += found->second;
                continue;
            }
        }
        out.push_back(line[i++]);
    }
    return out;
}

// Only the first 8 characters of a longer name are used; a shorter one is taken whole.
std::string QuestTextFileName(std::string_view questName) { return std::string(questName.substr(0, 8)) + ".QRC"; }

std::filesystem::path QuestTextPath(const std::filesystem::path& gameDir, std::string_view fileName) {
    return ResolveSlotPath(gameDir, "ARENA2\\" + std::string(fileName));
}

QuestTextFile ReadQuestTexts(const std::filesystem::path& gameDir, std::string_view questName) {
    QuestTextFile read;
    const std::string fileName = QuestTextFileName(questName);
    const auto path = QuestTextPath(gameDir, fileName);
    // Set before any check, so that each early return still has a path to show.
    read.path = PathText(path);
    // A name that could climb out of ARENA2 is no quest's.
    if (questName.empty() || fileName.find_first_of("/\\:") != std::string::npos ||
        questName.find("..") != std::string_view::npos) {
        read.problem = "the quest's name makes no file name";
        return read;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(path.parent_path(), ec)) {
        read.problem = "no ARENA2 folder beside the saves";
        return read;
    }
    auto file = ReadOnlyFile::Open(path, read.path);
    if (!file) {
        read.problem = file.error().reason;
        return read;
    }
    // From here on a problem concerns the file's contents, which is how a caller tells a damaged
    // file from an absent one.
    read.opened = true;
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 16384> block{};
    for (;;) {
        auto got = file->ReadAt(static_cast<std::int64_t>(bytes.size()), block);
        if (!got) {
            read.problem = got.error().reason;
            return read;
        }
        bytes.insert(bytes.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(*got));
        // Checked after each block, so a huge file is given up at most one block of 16384 bytes
        // past the limit. A file of exactly kMaxQuestTextSize still passes.
        if (static_cast<std::int64_t>(bytes.size()) > kMaxQuestTextSize) {
            read.problem = "larger than a quest's texts can be";
            return read;
        }
        // A block that is not filled is taken as the end of the file. When the size is an exact
        // multiple of 16384, one more read returns 0 and ends the loop.
        if (*got < block.size()) break;
    }
    std::string why;
    read.texts = QuestTexts::Parse(std::move(bytes), why);
    if (!read.texts) read.problem = "damaged: " + why;
    return read;
}

std::string GameDateText(std::uint32_t minute) {
    // The year has 360 days, so the remainder drops whole years and day runs from 0 to 359. Minute
    // 565920 is one year of 518400 and 47520 more: day 33, which is date 33 % 30 + 1 = 4 and month
    // 33 / 30 = 1, "4th of Sun's Dawn".
    const std::uint32_t day = (minute % (1440u * 360u)) / 1440u;
    const std::uint32_t date = day % 30 + 1;
    const char* suffix = date == 1 ? "st" : date == 2 ? "nd" : date == 3 ? "rd" : "th";
    return std::to_string(date) + suffix + " of " + std::string(kMonths[day / 30]);
}

}  // namespace tarnholt
