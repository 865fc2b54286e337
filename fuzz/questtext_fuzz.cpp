#include <string>
#include <vector>

#include "check.h"
#include "gamedata/questtext.h"

using namespace tarnholt;

// Input: a .QRC file. Every id its index names, and a few it does not, read
// as lines or say why not; every line's symbols fill without a raw one left.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    std::string why;
    const auto texts = QuestTexts::Parse(bytes, why);
    fuzz::Check(texts.has_value() != !why.empty(), "a file reads or says why not");
    if (!texts) return 0;
    fuzz::Check(size >= 2 + 6 * texts->size(), "the index fits the file");
    // The ids of the index, read from the bytes here, not from the reader.
    std::vector<std::uint16_t> ids{0, 1000, 0xFFFF};
    for (std::size_t e = 0; e < texts->size(); ++e)
        ids.push_back(static_cast<std::uint16_t>(data[2 + 6 * e] | (data[3 + 6 * e] << 8)));
    for (const std::uint16_t id : ids) {
        const QuestTextLines got = texts->Text(id);
        fuzz::Check(got.problem.has_value() == got.lines.empty(), "a text has lines or a reason, never both");
        for (const std::string& line : got.lines) {
            for (const char c : line) {
                const auto b = static_cast<unsigned char>(c);
                fuzz::Check(b >= 0x20 && b != 0x7F && b < 0xF6, "no control byte is left in a line");
            }
            const std::string filled = FillSymbols(line, nullptr);
            fuzz::Check(filled.size() <= line.size() * 16 + 16, "filling stays in proportion");
        }
    }
    return 0;
}
