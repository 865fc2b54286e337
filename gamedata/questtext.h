#pragma once

// A quest's texts, from the game's ARENA2/<quest>.QRC: the index, each text
// as lines, and the symbols in them.
//
// The file (as TEXT.RSC): +0 u16 L, the index's length in bytes; then L / 6
// entries of a u16 id and a u32 offset from the file's start, the last a
// sentinel. A text runs from its offset to 0xFE; 0xFF separates variants;
// 0xFD and 0xFC end a line; 0xFB, 0xFA and 0xF9 take one argument byte.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnholt {

// A quest's texts are a few kilobytes; a file above this is not read.
inline constexpr std::int64_t kMaxQuestTextSize = 1 << 20;

// One text's lines, or why it is not at hand.
struct QuestTextLines {
    std::vector<std::string> lines;  // raw code-page bytes, control bytes read
    std::optional<std::string> problem;
};

class QuestTexts {
public:
    // The texts of `bytes`, or nothing with `why` set when the index does
    // not read (shorter than its length word, an index past the end).
    static std::optional<QuestTexts> Parse(std::vector<std::uint8_t> bytes, std::string& why);

    std::size_t size() const { return index_.size(); }
    // The text with this id, its first variant (the game picks one at random
    // and keeps no note of which); a problem when the file lacks the id, or
    // its offset lies outside the file, or no end byte follows it.
    QuestTextLines Text(std::uint16_t id) const;

private:
    std::vector<std::uint8_t> bytes_;
    std::vector<std::pair<std::uint16_t, std::uint32_t>> index_;  // without the sentinel
};

// A text's first variant as lines: from its first byte to 0xFE, 0xFF or the
// end of `text`. Other bytes below 0x20, and DEL, are left out.
std::vector<std::string> TextLines(std::span<const std::uint8_t> text);

// A symbol in a text: `_name_` (more underscores: the name's building, town,
// region), `=name_` (another form of the name), or a macro such as `%qdt`.
struct TextSymbol {
    enum class Kind : std::uint8_t { Name, Macro };
    Kind kind = Kind::Name;
    std::string word;     // "name", "qdt"
    int underscores = 0;  // 1 to 4 for a name
    int equals = 0;       // 1 or 2 for a name's other form
};

// `line` with each symbol replaced by what `fill` gives, or by the symbol's
// plain words (PlainSymbol) when it gives nothing: a symbol never shows raw.
using SymbolFill = std::function<std::optional<std::string>(const TextSymbol&)>;
std::string FillSymbols(std::string_view line, const SymbolFill& fill);
// "[the date]", "[your name]", "[the town]", "[name]": a symbol said plainly.
std::string PlainSymbol(const TextSymbol& symbol);

// The quest's text file below the game folder: ARENA2/<name>.QRC, each part
// matched case-blind as the slots are, and the path text to show for it.
std::filesystem::path QuestTextPath(const std::filesystem::path& gameDir, std::string_view fileName);
std::string QuestTextFileName(std::string_view questName);  // "K0C00Y06.QRC"

// The quest's texts read once through the read-only file layer, or why not:
// no ARENA2 folder, no such file, a file too large, a damaged index.
struct QuestTextFile {
    std::optional<QuestTexts> texts;
    std::string path;  // as the user would recognise it
    std::optional<std::string> problem;
    bool opened = false;  // the file is there: a problem is in its bytes
};
QuestTextFile ReadQuestTexts(const std::filesystem::path& gameDir, std::string_view questName);

// "4th of Morning Star": the day and month of a game minute (1440 minutes a
// day, 30 days a month, 12 months). The sources differ on the year and the
// weekday, so neither is given.
std::string GameDateText(std::uint32_t minute);

}  // namespace tarnholt
